/*
 * Reactive systems turn changes of containers, items, agents and the ammunition buff into weapon
 * effects, reload commands, weapon switches and refreshed readouts. In each, a collector gathers
 * changed entities, Filter drops those that no longer qualify, and React works on the rest,
 * looking up related entities by id at that moment. The systems that start from a storekeeper
 * container go through PlayerOwnerOf, so containers of other owners have no effect there. Magazine
 * counts are read through MainMagazine and ExtraMagazine, which make a missing magazine look like
 * an empty one.
 */
#include "combat/weapons/ammo/WeaponAmmoSystems.h"

#include "character/Character.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "combat/weapons/ammo/AmmoReadout.h"
#include "combat/weapons/ammo/WeaponMagazines.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/inventory/character/CharacterPanel.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using Ecs::Storekeeper::EContainerType;
using Platform::Ecs::GroupEvent;

// A container without a type matches no kind. The presence test has to come first, since the next
// line reads the component.
bool IsKind(const StorekeeperEntity& container, std::initializer_list<EContainerType> kinds) {
    if (!container.hasContainerType()) return false;
    return std::find(kinds.begin(), kinds.end(), container.containerType().Value) != kinds.end();
}

// The Game entity that owns the container; none when it has no owner or the owner is gone.
GameEntity* OwnerOf(GameContext& game, const StorekeeperEntity& container) {
    return container.hasOwner() ? GetEntityWithId(game, container.owner().Id) : nullptr;
}

// An owner who is not the player gives null just like a missing owner, so callers need a single
// null test.
GameEntity* PlayerOwnerOf(GameContext& game, const StorekeeperEntity& container) {
    GameEntity* owner = OwnerOf(game, container);
    return owner != nullptr && owner->isPlayer() ? owner : nullptr;
}

// Null covers two cases: the agent has no active weapon, or its id no longer finds an item.
ItemsEntity* ActiveWeaponOf(ItemsContext& items, const GameEntity& agent) {
    return agent.hasWeaponActive() ? GetEntityWithItemInstanceId(items, agent.weaponActive().Id) : nullptr;
}

} // namespace

namespace Storekeeper::Weapons::Modifications {

WeaponsBuffsChangeSystem::WeaponsBuffsChangeSystem(const WeaponsBuffsChangeSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponActive())), Keeps(needs) {}

// The component may have gone since the entity was collected, so it is tested again before being
// read. An agent without WeaponPrevious passes, which lets the first weapon taken in hand receive
// its effects.
bool WeaponsBuffsChangeSystem::Filter(GameEntity* entity) {
    if (!entity->hasWeaponActive()) return false;
    return !entity->hasWeaponPrevious() || !(entity->weaponActive().Id == entity->weaponPrevious().Id);
}

void WeaponsBuffsChangeSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        // Copies: the replace below hands the component back to its pool.
        const Zelk::Storekeeper::ItemInstanceId id = agent->weaponActive().Id;
        const Ecs::Shared::EWeaponType type = agent->weaponActive().Type;
        // Add and Remove only hand the items over here; the call after the loop processes them.
        // That is why the new weapon may be named before the old one although removals are carried
        // out first.
        if (ItemsEntity* item = GetEntityWithItemInstanceId(_items, id)) _modificators.Add(*item);
        if (agent->hasWeaponPrevious()) {
            if (ItemsEntity* previous = GetEntityWithItemInstanceId(_items, agent->weaponPrevious().Id))
                _modificators.Remove(*previous);
        }
        // Remembering the current weapon as the previous one is what makes Filter reject the same
        // weapon next time. With A previous and B active, A is removed, B is added, and B becomes
        // the previous one.
        agent->ReplaceWeaponPrevious(id.Id, id.Target, type);
    }
    // Runs once after all agents have been gathered, so the whole set is processed together.
    _modificators.ProcessRemoveAndAddItemsOrderly();
}

// Items are collected when ContainerId or Broken is added; the second group catches a weapon that
// breaks without leaving its cell.
WeaponContainerChangedSystem::WeaponContainerChangedSystem(const WeaponContainerChangedSystemNeeds& needs,
                                                           ItemsContext& items)
    : AReactiveSystem(std::make_unique<Platform::Ecs::Collector<ItemsEntity>>(
          std::vector<Platform::Ecs::GroupBase*>{&items.GetGroup(ItemsMatcher::ContainerId()),
                                                 &items.GetGroup(ItemsMatcher::Broken())},
          std::vector<GroupEvent>{GroupEvent::Added, GroupEvent::Added})),
      Keeps(needs) {}

bool WeaponContainerChangedSystem::HasWeaponContainer(EContainerType kind) {
    return kind == EContainerType::Fists || kind == EContainerType::MeleeWeapon || kind == EContainerType::RangedWeapon;
}

// A tool counts only when it also has a weapon type. React reads containerId without testing it
// again, so the first check must stay.
bool WeaponContainerChangedSystem::Filter(ItemsEntity* entity) {
    if (!entity->hasContainerId() || !entity->hasItemType()) return false;
    const Zelk::Storekeeper::EItemType type = entity->itemType().Value;
    return type == Zelk::Storekeeper::EItemType::Weapon ||
           (type == Zelk::Storekeeper::EItemType::Tool && entity->hasWeaponType());
}

void WeaponContainerChangedSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, item->containerId().Id);
        // A container that cannot be found, or has no type, counts as no weapon cell, so an owned
        // item pointing to it is taken off its owner.
        const bool inWeaponCell = container != nullptr && container->hasContainerType() &&
                                  HasWeaponContainer(container->containerType().Value);
        if (inWeaponCell && !item->isBroken()) {
            // A weapon already on its wielder stays as it is; one in a cell nobody owns has no one
            // to take it up.
            if (!item->hasOwner() && container->hasOwner()) _listener.Add(*item, container->owner().Id);
        } else if (item->hasOwner()) {
            // Reached by a weapon outside the weapon cells and by a broken one still inside. An
            // item without an owner needs no removal and is left alone.
            _listener.Remove(*item, item->owner().Id);
        }
    }
}

} // namespace Storekeeper::Weapons::Modifications

namespace Storekeeper::Weapons {

ReloadWeaponAfterChangeContainerSystem::ReloadWeaponAfterChangeContainerSystem(
    const ReloadWeaponAfterChangeContainerSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

// Weapon cells are left out: only the places that count as carried goods can bring in rounds for a
// reload.
bool ReloadWeaponAfterChangeContainerSystem::Filter(StorekeeperEntity* entity) {
    return entity->isChanged() && IsKind(*entity, {EContainerType::Backpack, EContainerType::Pockets});
}

void ReloadWeaponAfterChangeContainerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        GameEntity* agent = PlayerOwnerOf(_game, *container);
        if (agent == nullptr || !agent->hasWeaponActive()) continue;
        const ItemsEntity* weapon = ActiveWeaponOf(_items, *agent);
        // A missing main magazine reads as 0 and so counts as empty here; a single round left is
        // enough to skip the reload.
        if (weapon == nullptr || !weapon->hasWeaponAmmo() || MainMagazine(*weapon).Value >= 1) continue;
        // Extra rounds hold the reload back: with 0 in the main magazine and 3 in the extra one,
        // no command is created.
        if (_inventory.Has(weapon->weaponAmmo().Item) && ExtraMagazine(*weapon).Value <= 0)
            Ecs::Handlers::CommandContextExtensions::CreateCommand(_commands, agent->id().Value,
                                                                   ::Plan::EActionType::WeaponReload);
    }
}

UpdateAmmoCountSystem::UpdateAmmoCountSystem(const UpdateAmmoCountSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

// Compound containers refresh the count too, although they do not trigger the reload above.
bool UpdateAmmoCountSystem::Filter(StorekeeperEntity* entity) {
    return entity->isChanged() &&
           IsKind(*entity, {EContainerType::Backpack, EContainerType::Pockets, EContainerType::Compound});
}

void UpdateAmmoCountSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        const GameEntity* agent = PlayerOwnerOf(_game, *container);
        if (agent == nullptr || !agent->hasWeaponActive()) continue;
        const ItemsEntity* weapon = ActiveWeaponOf(_items, *agent);
        // A weapon that names no ammunition leaves the HUD untouched from here.
        if (weapon == nullptr || !weapon->hasWeaponAmmo()) continue;
        ShowRounds(_presenter, *weapon, _inventory);
    }
}

UpdateAttackSystem::UpdateAttackSystem(const UpdateAttackSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool UpdateAttackSystem::Filter(StorekeeperEntity* entity) {
    return entity->isChanged() && IsKind(*entity, {EContainerType::MeleeWeapon, EContainerType::RangedWeapon});
}

void UpdateAttackSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // The signal fires once per changed container, so a change in both weapon cells within one
        // pass refreshes the panel twice.
        if (PlayerOwnerOf(_game, *container) != nullptr) _presenter.OnRefresh.Fire();
    }
}

// The group selects items that have both Weapon and WeaponAmmo. It is held by reference, so each
// React walks its current members instead of a list fixed at construction.
ChangeWeaponAdditionalAmmoSystem::ChangeWeaponAdditionalAmmoSystem(const ChangeWeaponAdditionalAmmoSystemNeeds& needs,
                                                                   UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::WeaponMaxMagazine())), Keeps(needs),
      _weapons(needs._items.GetGroup(
          Platform::Ecs::Matcher().AllOf({ItemsComponentsLookup::Weapon, ItemsComponentsLookup::WeaponAmmo}))) {}

bool ChangeWeaponAdditionalAmmoSystem::Filter(UmpireEntity* entity) { return entity->isPlayer(); }

void ChangeWeaponAdditionalAmmoSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* player : entities) {
        // Without a buffed sheet there is no buff to size the magazines from; they keep what they have.
        if (!player->hasBuffedCharacter() || !player->buffedCharacter().Reference) continue;
        const Ecs::Umpire::Operation& operation = player->buffedCharacter().Reference->AdditionalAmmo;
        // A copy, so the replaces below leave the walk alone.
        for (ItemsEntity* item : _weapons) _buffer.push_back(item);
        for (ItemsEntity* item : _buffer) {
            // The full size of the extra magazine is the main magazine's maximum combined with the
            // buff operation. If that gives 12.5 and the old extra magazine held 7 of 10, then 3
            // rounds are spent, 9.5 remain, and truncation stores 9 of 12.
            const float addition = static_cast<float>(MainMagazine(*item).Max) + operation;
            const MagazineRounds old = ExtraMagazine(*item);
            // The subtraction is done in 64 bits because a large maximum minus a negative value
            // could overflow 32 bits.
            const auto spent = static_cast<float>(static_cast<std::int64_t>(old.Max) - old.Value);
            // A shrinking buff can leave less room than was already spent: a size of 2 with 3
            // spent gives 0, not -1.
            const float value = std::max(addition - spent, 0.0F);
            item->ReplaceAdditionalWeaponMagazine(TruncateRounds(value), TruncateRounds(addition));
        }
        // The buffer is a member that is appended to, so it must be emptied before the next
        // player; otherwise the same items would be resized again.
        _buffer.clear();
    }
}

// Collects agents at the moment Attacks is removed, when the last shot's effect on the magazine
// can be judged.
ChangeWeaponIfNotEnoughAmmoAfterAttackSystem::ChangeWeaponIfNotEnoughAmmoAfterAttackSystem(
    const ChangeWeaponIfNotEnoughAmmoAfterAttackSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Attacks(), GroupEvent::Removed)), Keeps(needs) {}

// An agent that has started attacking again since it was collected is skipped, so the weapon is
// not changed in the middle of the new attack.
bool ChangeWeaponIfNotEnoughAmmoAfterAttackSystem::Filter(GameEntity* entity) {
    return !entity->isAttacks() && entity->hasWeaponActive();
}

void ChangeWeaponIfNotEnoughAmmoAfterAttackSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        const ItemsEntity* weapon = ActiveWeaponOf(_items, *agent);
        // The magazine must really exist here. MainMagazine would report a missing one as 0, and a
        // weapon without a magazine would then pass for an empty one.
        if (weapon == nullptr || !weapon->hasWeaponMagazine() || !weapon->hasOwner() || !weapon->hasWeaponAmmo())
            continue;
        // A round in any of the three places keeps the weapon in hand: carried goods, main
        // magazine or extra magazine.
        if (_inventory.Count(weapon->weaponAmmo().Item) > 0 || MainMagazine(*weapon).Value > 0 ||
            ExtraMagazine(*weapon).Value > 0)
            continue;
        // The agent to switch is found through the item's owner, and nothing happens if that
        // entity is gone.
        if (GameEntity* wielder = GetEntityWithId(_game, weapon->owner().Id)) _helper.SwitchToAny(*wielder);
    }
}

} // namespace Storekeeper::Weapons

namespace Ecs::Storekeeper {

// Empty is watched in both directions, so filling the cell refreshes the view as well as clearing
// it.
UpdateAmmoIconsSystem::UpdateAmmoIconsSystem(const UpdateAmmoIconsSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(std::make_unique<Platform::Ecs::Collector<StorekeeperEntity>>(
          std::vector<Platform::Ecs::GroupBase*>{&storekeeper.GetGroup(StorekeeperMatcher::Changed()),
                                                 &storekeeper.GetGroup(StorekeeperMatcher::Empty())},
          std::vector<GroupEvent>{GroupEvent::Added, GroupEvent::AddedOrRemoved})),
      Keeps(needs) {}

// Changed is not tested here, because an entity may have been collected for its Empty flag alone.
bool UpdateAmmoIconsSystem::Filter(StorekeeperEntity* entity) {
    return IsKind(*entity, {EContainerType::RangedWeapon});
}

void UpdateAmmoIconsSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        if (PlayerOwnerOf(_game, *container) == nullptr) continue;
        const ItemsEntity* weapon = nullptr;
        // These tests run in order, each guarding the next, so that front() is reached only on an
        // existing array with at least one cell.
        if (!container->isEmpty() && container->hasCells() && container->cells().Array &&
            !container->cells().Array->empty()) {
            const auto& cell = container->cells().Array->front();
            if (cell && !cell->IsEmpty()) weapon = GetEntityWithItemInstanceId(_items, cell->Item());
        }
        // Also called with null, which clears the weapon from the view when the cell is empty or
        // its item cannot be found.
        _panel.RefreshAmmoPanel(weapon);
    }
}

} // namespace Ecs::Storekeeper
