/*
 * Reacts to changes of the weapon in hand, of magazines and of weapon containers, and turns them
 * into reload commands or display updates. Two systems end in RequestReload, one when a weapon is
 * taken in hand and one when a main magazine changes. The others push values to presenters: the
 * weapon button, the player's HUD and the turret window. In each system the constructor picks what
 * wakes it, Filter drops entities lacking the components that React reads unchecked, and React
 * looks up the related item or owner.
 */
#include "combat/weapons/ammo/AmmoDisplaySystems.h"

#include "combat/weapons/ammo/AmmoReadout.h"
#include "combat/weapons/ammo/WeaponMagazines.h"
#include "commands/CommandContextExtensions.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/TurretHudPanelPresenter.h"

#include <memory>

namespace Ecs::Systems {

namespace {

using Platform::Ecs::GroupEvent;
using ::Storekeeper::Weapons::AddRounds;
using ::Storekeeper::Weapons::ExtraMagazine;
using ::Storekeeper::Weapons::MainMagazine;
using ::Storekeeper::Weapons::ShowRounds;

// Watches both magazine components, with one Added event listed for each group in the same order.
// Every call builds a new collector, so the HUD system and the turret system each own theirs and
// neither uses up the other's changes.
std::unique_ptr<Platform::Ecs::Collector<ItemsEntity>> MagazineChanges(ItemsContext& items) {
    return std::make_unique<Platform::Ecs::Collector<ItemsEntity>>(
        std::vector<Platform::Ecs::GroupBase*>{&items.GetGroup(ItemsMatcher::WeaponMagazine()),
                                               &items.GetGroup(ItemsMatcher::AdditionalWeaponMagazine())},
        std::vector<GroupEvent>{GroupEvent::Added, GroupEvent::Added});
}

// An item with only the additional magazine is turned down, although the collector watches that
// component too. The owner check lets React call owner() directly.
bool IsHeldMagazineWeapon(const ItemsEntity& item) {
    return item.hasWeaponMagazine() && item.hasWeaponAmmo() && item.hasOwner();
}

} // namespace

void RequestReload(CommandContext& commands, const InstanceId& holder) {
    using Ecs::Handlers::CommandContextExtensions;
    // The command is created first because the batch step takes it by reference; the same holder
    // is given to both calls.
    CommandEntity& command =
        CommandContextExtensions::CreateCommand(commands, holder, ::Plan::EActionType::WeaponReload);
    CommandContextExtensions::TryAddCommandToBatch(commands, command, holder);
}

AgentReloadWeaponSystem::AgentReloadWeaponSystem(const AgentReloadWeaponSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponActive())), Keeps(needs) {}

// The id is required because React names the agent as the holder of the reload command.
bool AgentReloadWeaponSystem::Filter(GameEntity* entity) { return entity->hasWeaponActive() && entity->hasId(); }

void AgentReloadWeaponSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        const ItemsEntity* weapon = GetEntityWithItemInstanceId(_items, agent->weaponActive().Id);
        // An active weapon without an item entity is skipped here, whereas AmmoVisibilitySystem
        // throws for it.
        if (weapon == nullptr || !weapon->hasWeaponMagazine()) continue;
        // Both counts have to be 0: with 0 in the main magazine and 5 in the extra one, no reload
        // is requested.
        if (MainMagazine(*weapon).Value == 0 && ExtraMagazine(*weapon).Value == 0)
            RequestReload(_commands, agent->id().Value);
    }
}

// Only the main magazine wakes this system; a change to the additional one alone does not.
WeaponIsEmptyMagazineSystem::WeaponIsEmptyMagazineSystem(const WeaponIsEmptyMagazineSystemNeeds& needs,
                                                         ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::WeaponMagazine())), Keeps(needs) {}

bool WeaponIsEmptyMagazineSystem::Filter(ItemsEntity* entity) {
    return entity->hasWeaponMagazine() && entity->hasOwner();
}

void WeaponIsEmptyMagazineSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* weapon : entities) {
        // Counts below 0 are treated as empty too: -1 and 0 request a reload, 0 and 3 do not. The
        // holder is the weapon's owner, and whether the weapon is in hand is not asked.
        if (MainMagazine(*weapon).Value <= 0 && ExtraMagazine(*weapon).Value <= 0)
            RequestReload(_commands, weapon->owner().Id);
    }
}

UpdateWeaponIconsSystem::UpdateWeaponIconsSystem(const UpdateWeaponIconsSystemNeeds& needs,
                                                 StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool UpdateWeaponIconsSystem::Filter(StorekeeperEntity* entity) {
    // Has to come before containerType() is read, since a changed container may have no type.
    if (!entity->hasContainerType()) return false;
    const Ecs::Storekeeper::EContainerType kind = entity->containerType().Value;
    return kind == Ecs::Storekeeper::EContainerType::MeleeWeapon ||
           kind == Ecs::Storekeeper::EContainerType::RangedWeapon;
}

void UpdateWeaponIconsSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // Filter does not look at the owner, so containers without one are dropped here, before
        // owner() is read.
        if (!container->hasOwner()) continue;
        const GameEntity* owner = GetEntityWithId(_game, container->owner().Id);
        if (owner == nullptr || !owner->isPlayer() || !owner->hasWeaponActive()) continue;
        // Sent once per matching container: two changed weapon cells of the player refresh the
        // button twice in one pass.
        _presenter.Refresh.Value(false);
    }
}

WeaponChangeAmmoSystem::WeaponChangeAmmoSystem(const WeaponChangeAmmoSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(MagazineChanges(items)), Keeps(needs) {}

bool WeaponChangeAmmoSystem::Filter(ItemsEntity* entity) { return IsHeldMagazineWeapon(*entity); }

void WeaponChangeAmmoSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* weapon : entities) {
        // An owner without a Game entity (gone meanwhile) is nobody's HUD.
        const GameEntity* owner = GetEntityWithId(_game, weapon->owner().Id);
        // Magazine weapons of other owners, turrets among them, also pass Filter; this check keeps
        // their rounds off the player's HUD.
        if (owner == nullptr || !owner->isPlayer()) continue;
        ShowRounds(_presenter, *weapon, _inventory);
    }
}

AmmoVisibilitySystem::AmmoVisibilitySystem(const AmmoVisibilitySystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponActive())), Keeps(needs) {}

bool AmmoVisibilitySystem::Filter(GameEntity* entity) { return entity->hasWeaponActive() && entity->isPlayer(); }

void AmmoVisibilitySystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        const auto& active = player->weaponActive().Id;
        const ItemsEntity* weapon = GetEntityWithItemInstanceId(_items, active);
        if (weapon == nullptr) {
            // The throw leaves the loop, so entities after this one are not handled in this pass.
            throw Platform::Exception("[AmmoVisibilitySystem] The active weapon " + active.ToString() +
                                      " has no item entity");
        }
        // Sent before the magazine check so that a weapon without a magazine still sends false;
        // after the check, the counter would stay visible from the previous weapon.
        _presenter.ShowAmmo.Value(weapon->hasWeaponMagazine());
        if (!weapon->hasWeaponMagazine()) continue;
        ShowRounds(_presenter, *weapon, _inventory);
    }
}

TurretWeaponChangeAmmoSystem::TurretWeaponChangeAmmoSystem(const TurretWeaponChangeAmmoSystemNeeds& needs,
                                                           ItemsContext& items)
    : AReactiveSystem(MagazineChanges(items)), Keeps(needs) {}

bool TurretWeaponChangeAmmoSystem::Filter(ItemsEntity* entity) { return IsHeldMagazineWeapon(*entity); }

void TurretWeaponChangeAmmoSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* weapon : entities) {
        const InstanceId owner = weapon->owner().Id;
        const GameEntity* turret = GetEntityWithId(_game, owner);
        // Weapons whose owner is gone or is not a structure are only skipped, so a player's weapon
        // early in the list does not keep a turret's weapon behind it from being shown.
        if (turret == nullptr || !turret->isStructure()) continue;
        const DuderoEntity* window = Duderos::DuderoContextExtensions::Find(_dudero, WindowName);
        // A window that shows no turret, or another one, ends the pass: later turrets wait for
        // their next change.
        if (window == nullptr || !window->hasLinkStructure() || !(window->linkStructure().Id == owner)) return;
        // Both magazines go through AddRounds into one figure. No inventory is involved, so
        // ammunition carried elsewhere does not count.
        _presenter.AmmoCount.Value(AddRounds(MainMagazine(*weapon).Value, ExtraMagazine(*weapon).Value));
    }
}

} // namespace Ecs::Systems
