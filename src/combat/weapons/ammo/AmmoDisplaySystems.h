#pragma once

// Weapons with magazines kept usable and their rounds visible: an empty magazine makes its holder
// reload, the HUD and the turret window show the rounds, and the weapon button refreshes when a
// weapon cell of the player changes.

#include "ecs/Command/CommandContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Ui::Hud {
class ActionHudPanelPresenter;
class ChangeWeaponPresenter;
} // namespace Ui::Hud
namespace Ui::TurretHud {
class TurretHudPanelPresenter;
}

namespace Ecs::Systems {

// Asks the holder to reload: a reload interaction that joins the holder's running batch, if any.
void RequestReload(CommandContext& commands, const InstanceId& holder);

// What AgentReloadWeaponSystem keeps.
struct AgentReloadWeaponSystemNeeds {
    ItemsContext& _items;
    CommandContext& _commands;
};

// A weapon taken in hand with both magazines at 0: its holder reloads. Weapons without a magazine
// are left alone.
class AgentReloadWeaponSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                      private Platform::Di::Keeps<AgentReloadWeaponSystemNeeds> {
public:
    AgentReloadWeaponSystem(const AgentReloadWeaponSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What WeaponIsEmptyMagazineSystem keeps.
struct WeaponIsEmptyMagazineSystemNeeds {
    CommandContext& _commands;
};

// A held weapon's magazine ran dry with no extra rounds left: its holder reloads.
class WeaponIsEmptyMagazineSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                          private Platform::Di::Keeps<WeaponIsEmptyMagazineSystemNeeds> {
public:
    WeaponIsEmptyMagazineSystem(const WeaponIsEmptyMagazineSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What UpdateWeaponIconsSystem keeps.
struct UpdateWeaponIconsSystemNeeds {
    GameContext& _game;
    Ui::Hud::ChangeWeaponPresenter& _presenter;
};

// A weapon cell of the player changed while a weapon is in hand: the weapon button refreshes.
class UpdateWeaponIconsSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                      private Platform::Di::Keeps<UpdateWeaponIconsSystemNeeds> {
public:
    UpdateWeaponIconsSystem(const UpdateWeaponIconsSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What WeaponChangeAmmoSystem keeps.
struct WeaponChangeAmmoSystemNeeds {
    GameContext& _game;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ui::Hud::ActionHudPanelPresenter& _presenter;
};

// The rounds of a magazine weapon the player holds changed: the HUD shows them (the extra magazine
// while the weapon's buffs are active) and the matching ammunition carried. Any of the player's
// magazine weapons counts, not only the one in hand: the last one changed is what shows.
class WeaponChangeAmmoSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                     private Platform::Di::Keeps<WeaponChangeAmmoSystemNeeds> {
public:
    WeaponChangeAmmoSystem(const WeaponChangeAmmoSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What AmmoVisibilitySystem keeps.
struct AmmoVisibilitySystemNeeds {
    ItemsContext& _items;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ui::Hud::ActionHudPanelPresenter& _presenter;
};

// The player took a weapon in hand: the HUD shows its rounds when it has a magazine (the extra
// magazine while the weapon's buffs are active) and the matching ammunition carried; a weapon
// without a magazine hides the counter and leaves the counts as they were.
class AmmoVisibilitySystem final : public Ecs::AReactiveSystem<GameEntity>,
                                   private Platform::Di::Keeps<AmmoVisibilitySystemNeeds> {
public:
    AmmoVisibilitySystem(const AmmoVisibilitySystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    // An active weapon without its item entity is broken data: it fails naming the weapon.
    void React(std::vector<GameEntity*>& entities) override;
};

// What TurretWeaponChangeAmmoSystem keeps.
struct TurretWeaponChangeAmmoSystemNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
    Ui::TurretHud::TurretHudPanelPresenter& _presenter;
};

// The rounds of a turret's weapon changed: the turret window, while it is linked to that turret,
// shows both magazines. The pass stops at the first turret the window is not linked to.
class TurretWeaponChangeAmmoSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                           private Platform::Di::Keeps<TurretWeaponChangeAmmoSystemNeeds> {
public:
    // The turret window's element.
    static constexpr const char* WindowName = "Root.TurretWindow";

    TurretWeaponChangeAmmoSystem(const TurretWeaponChangeAmmoSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Ecs::Systems
