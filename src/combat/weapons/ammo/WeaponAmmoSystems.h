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

using ReactiveInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

// A new weapon in hand: the effects of the one held before come off its wielder and the new one's
// go on, in that order and in the same frame. Taking up the same weapon again changes nothing.
class WeaponsBuffsChangeSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    WeaponsBuffsChangeSystem(GameContext& game, ItemsContext& items,
                             Tools::InstrumentsChangeModificators& modificators);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    ItemsContext& _items;
    Tools::InstrumentsChangeModificators& _modificators;
};

// A weapon moved or broke: one put unbroken into a weapon cell asks to be taken in hand, one in hand
// that left its cell or broke gives way to the fists.
class WeaponContainerChangedSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    WeaponContainerChangedSystem(ItemsContext& items, StorekeeperContext& storekeeper,
                                 Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener& listener);

    // The fists cell and the two weapon cells.
    static bool HasWeaponContainer(Ecs::Storekeeper::EContainerType kind);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    StorekeeperContext& _storekeeper;
    Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener& _listener;
};

} // namespace Storekeeper::Weapons::Modifications

namespace Storekeeper::Weapons {

using ReactiveInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

// Ammunition came into the player's pockets or backpack while the weapon in hand is empty, extra
// magazine too: the player reloads. The request is a bare interaction, outside any batch.
class ReloadWeaponAfterChangeContainerSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    ReloadWeaponAfterChangeContainerSystem(StorekeeperContext& storekeeper, GameContext& game, ItemsContext& items,
                                           CommandContext& commands, Ecs::Storekeeper::IPlayerInventory& inventory);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    GameContext& _game;
    ItemsContext& _items;
    CommandContext& _commands;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// The player's carried goods changed: the HUD shows the rounds of the weapon in hand (the extra
// magazine while the weapon's buffs are active) and the matching ammunition carried.
class UpdateAmmoCountSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    UpdateAmmoCountSystem(StorekeeperContext& storekeeper, GameContext& game, ItemsContext& items,
                          Ecs::Storekeeper::IPlayerInventory& inventory, Ui::Hud::ActionHudPanelPresenter& presenter);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    GameContext& _game;
    ItemsContext& _items;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ui::Hud::ActionHudPanelPresenter& _presenter;
};

// A weapon cell of the player changed: the character panel redraws.
class UpdateAttackSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    UpdateAttackSystem(StorekeeperContext& storekeeper, GameContext& game,
                       Ui::Organizers::CharacterPanelPresenter& presenter);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    GameContext& _game;
    Ui::Organizers::CharacterPanelPresenter& _presenter;
};

// The player's ammunition buff changed: every weapon that takes ammunition, wherever it lies and
// broken or not, gets its extra magazine resized at once. Rounds already spent from it stay spent.
class ChangeWeaponAdditionalAmmoSystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    ChangeWeaponAdditionalAmmoSystem(UmpireContext& umpire, ItemsContext& items);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    Platform::Ecs::Group<ItemsEntity>& _weapons;
    std::vector<ItemsEntity*> _buffer;
};

// An attack ended with the weapon empty, extra magazine too, and no ammunition for it carried: its
// wielder takes up another weapon kind, else the fists.
class ChangeWeaponIfNotEnoughAmmoAfterAttackSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    ChangeWeaponIfNotEnoughAmmoAfterAttackSystem(GameContext& game, ItemsContext& items,
                                                 Ecs::Storekeeper::IPlayerInventory& inventory,
                                                 Ecs::Games::Weapons::IWeaponChangeHelper& helper);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
    ItemsContext& _items;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ecs::Games::Weapons::IWeaponChangeHelper& _helper;
};

} // namespace Storekeeper::Weapons

namespace Ecs::Storekeeper {

// The player's ranged cell changed or was emptied: the character panel's ammunition view shows the
// weapon in it, or none.
class UpdateAmmoIconsSystem final : public Platform::Ecs::ReactiveSystem<StorekeeperEntity> {
public:
    using Injection = ::Storekeeper::Weapons::ReactiveInterfaces;
    UpdateAmmoIconsSystem(StorekeeperContext& storekeeper, GameContext& game, ItemsContext& items,
                          Ui::Organizers::CharacterPanel& panel);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    GameContext& _game;
    ItemsContext& _items;
    Ui::Organizers::CharacterPanel& _panel;
};

} // namespace Ecs::Storekeeper
