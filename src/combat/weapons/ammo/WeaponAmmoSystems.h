#pragma once

// The weapon item's ammunition kept consistent with what the player carries and wields: the extra
// magazine sized from the ammunition buff, a reload when rounds arrive for an empty weapon, the
// switch away from a weapon with nothing left, the HUD's and the character panel's readouts, and
// the weapon in hand following the weapon cells, with its effects on its wielder.

#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
class WeaponEquippedSyncAnimationListener;
} // namespace Ecs::Games::Weapons
namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Storekeeper::Tools {
class InstrumentsChangeModificators;
}
namespace Ui::Hud {
class ActionHudPanelPresenter;
}
namespace Ui::Organizers {
class CharacterPanel;
class CharacterPanelPresenter;
} // namespace Ui::Organizers

namespace Storekeeper::Weapons::Modifications {

// What WeaponsBuffsChangeSystem keeps.
struct WeaponsBuffsChangeSystemNeeds {
    ItemsContext& _items;
    Tools::InstrumentsChangeModificators& _modificators;
};

// A new weapon in hand: the effects of the one held before come off its wielder and the new one's
// go on, in that order and in the same frame. Taking up the same weapon again changes nothing.
class WeaponsBuffsChangeSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<WeaponsBuffsChangeSystemNeeds> {
public:
    WeaponsBuffsChangeSystem(const WeaponsBuffsChangeSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What WeaponContainerChangedSystem keeps.
struct WeaponContainerChangedSystemNeeds {
    StorekeeperContext& _storekeeper;
    Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener& _listener;
};

// A weapon moved or broke: one put unbroken into a weapon cell asks to be taken in hand, one in hand
// that left its cell or broke gives way to the fists.
class WeaponContainerChangedSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                           private Platform::Di::Keeps<WeaponContainerChangedSystemNeeds> {
public:
    WeaponContainerChangedSystem(const WeaponContainerChangedSystemNeeds& needs, ItemsContext& items);

    // The fists cell and the two weapon cells.
    static bool HasWeaponContainer(Ecs::Storekeeper::EContainerType kind);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Storekeeper::Weapons::Modifications

namespace Storekeeper::Weapons {

// What ReloadWeaponAfterChangeContainerSystem keeps.
struct ReloadWeaponAfterChangeContainerSystemNeeds {
    GameContext& _game;
    ItemsContext& _items;
    CommandContext& _commands;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// Ammunition came into the player's pockets or backpack while the weapon in hand is empty, extra
// magazine too: the player reloads. The request is a bare interaction, outside any batch.
class ReloadWeaponAfterChangeContainerSystem final
    : public Ecs::AReactiveSystem<StorekeeperEntity>,
      private Platform::Di::Keeps<ReloadWeaponAfterChangeContainerSystemNeeds> {
public:
    ReloadWeaponAfterChangeContainerSystem(const ReloadWeaponAfterChangeContainerSystemNeeds& needs,
                                           StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What UpdateAmmoCountSystem keeps.
struct UpdateAmmoCountSystemNeeds {
    GameContext& _game;
    ItemsContext& _items;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ui::Hud::ActionHudPanelPresenter& _presenter;
};

// The player's carried goods changed: the HUD shows the rounds of the weapon in hand (the extra
// magazine while the weapon's buffs are active) and the matching ammunition carried.
class UpdateAmmoCountSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                    private Platform::Di::Keeps<UpdateAmmoCountSystemNeeds> {
public:
    UpdateAmmoCountSystem(const UpdateAmmoCountSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What UpdateAttackSystem keeps.
struct UpdateAttackSystemNeeds {
    GameContext& _game;
    Ui::Organizers::CharacterPanelPresenter& _presenter;
};

// A weapon cell of the player changed: the character panel redraws.
class UpdateAttackSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                 private Platform::Di::Keeps<UpdateAttackSystemNeeds> {
public:
    UpdateAttackSystem(const UpdateAttackSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What ChangeWeaponAdditionalAmmoSystem keeps.
struct ChangeWeaponAdditionalAmmoSystemNeeds {
    ItemsContext& _items;
};

// The player's ammunition buff changed: every weapon that takes ammunition, wherever it lies and
// broken or not, gets its extra magazine resized at once. Rounds already spent from it stay spent.
class ChangeWeaponAdditionalAmmoSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                               private Platform::Di::Keeps<ChangeWeaponAdditionalAmmoSystemNeeds> {
public:
    ChangeWeaponAdditionalAmmoSystem(const ChangeWeaponAdditionalAmmoSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    Platform::Ecs::Group<ItemsEntity>& _weapons;
    std::vector<ItemsEntity*> _buffer;
};

// What ChangeWeaponIfNotEnoughAmmoAfterAttackSystem keeps.
struct ChangeWeaponIfNotEnoughAmmoAfterAttackSystemNeeds {
    GameContext& _game;
    ItemsContext& _items;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ecs::Games::Weapons::IWeaponChangeHelper& _helper;
};

// An attack ended with the weapon empty, extra magazine too, and no ammunition for it carried: its
// wielder takes up another weapon kind, else the fists.
class ChangeWeaponIfNotEnoughAmmoAfterAttackSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<ChangeWeaponIfNotEnoughAmmoAfterAttackSystemNeeds> {
public:
    explicit ChangeWeaponIfNotEnoughAmmoAfterAttackSystem(
        const ChangeWeaponIfNotEnoughAmmoAfterAttackSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Storekeeper::Weapons

namespace Ecs::Storekeeper {

// What UpdateAmmoIconsSystem keeps.
struct UpdateAmmoIconsSystemNeeds {
    GameContext& _game;
    ItemsContext& _items;
    Ui::Organizers::CharacterPanel& _panel;
};

// The player's ranged cell changed or was emptied: the character panel's ammunition view shows the
// weapon in it, or none.
class UpdateAmmoIconsSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                    private Platform::Di::Keeps<UpdateAmmoIconsSystemNeeds> {
public:
    UpdateAmmoIconsSystem(const UpdateAmmoIconsSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ecs::Storekeeper
