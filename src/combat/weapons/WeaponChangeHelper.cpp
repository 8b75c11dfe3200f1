/*
 * Finds the weapon an agent carries for a type and asks for it to be taken in hand. The path runs
 * from the type to a container, to its first cell, to the item instance id and then to the item's
 * entity. TrySwitchTo is the one place that writes the ActivateWeapon request; the other lookups
 * change nothing.
 */
#include "combat/weapons/WeaponChangeHelper.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <array>
#include <optional>

namespace Ecs::Games::Weapons {

using Shared::EWeaponType;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

namespace {

std::optional<Storekeeper::EContainerType> ContainerOf(EWeaponType type) {
    switch (type) {
    case EWeaponType::Fists:
        return Storekeeper::EContainerType::Fists;
    case EWeaponType::Melee:
        return Storekeeper::EContainerType::MeleeWeapon;
    case EWeaponType::Ranged:
        return Storekeeper::EContainerType::RangedWeapon;
    case EWeaponType::None:
        break;
    }
    return std::nullopt;
}

// An item without durability does not wear out; one that has it is used up at exactly 0.
bool IsIntact(const ItemsEntity& item) {
    if (item.isBroken() || item.isDestroyed()) return false;
    return !item.hasDurability() || item.durability().Value > 0.0f;
}

// Fists come last, so GetNextWeaponItem offers them only when no other weapon is left. With melee
// active it gives the ranged item if there is one, otherwise the fists.
constexpr std::array<EWeaponType, 3> SwitchOrder{EWeaponType::Melee, EWeaponType::Ranged, EWeaponType::Fists};

} // namespace

ItemInstanceId WeaponCellItem(StorekeeperContext& storekeeper, const GameEntity& agent, EWeaponType type) {
    const auto container = ContainerOf(type);
    if (!container || !agent.hasId()) return ItemInstanceId::None();
    for (StorekeeperEntity* owned : GetEntitiesWithOwner(storekeeper, agent.id().Value)) {
        if (!owned->hasContainerType() || owned->containerType().Value != *container) continue;
        // The first container of the right type decides: if its first cell holds nothing, the
        // search ends with None and no further container is tried.
        if (!owned->hasCells() || !owned->cells().Array || owned->cells().Array->empty()) break;
        const auto& cell = owned->cells().Array->front();
        if (!cell || cell->IsEmpty()) break;
        return cell->Item();
    }
    return ItemInstanceId::None();
}

bool WeaponChangeHelper::TrySwitchTo(GameEntity& agent, EWeaponType type) {
    const ItemInstanceId held = WeaponCellItem(_storekeeper, agent, type);
    if (held == ItemInstanceId::None()) return false;
    const ItemsEntity* item = GetEntityWithItemInstanceId(_items, held);
    // An item that is not there is no more usable than a destroyed one.
    if (item == nullptr || !IsIntact(*item)) return false;
    agent.ReplaceActivateWeapon(held.Id, held.Target, type);
    return true;
}

void WeaponChangeHelper::SwitchToAny(GameEntity& agent) {
    // Without an active weapon the type is None, which differs from melee and ranged, so both are
    // tried in turn. With ranged active and a broken melee weapon, the agent ends up with its
    // fists.
    const EWeaponType active = agent.hasWeaponActive() ? agent.weaponActive().Type : EWeaponType::None;
    bool switched = false;
    if (active != EWeaponType::Melee) switched = TrySwitchTo(agent, EWeaponType::Melee);
    if (!switched && active != EWeaponType::Ranged) switched = TrySwitchTo(agent, EWeaponType::Ranged);
    // The last resort: without fists too the agent keeps what it holds.
    if (!switched) (void)TrySwitchTo(agent, EWeaponType::Fists);
}

// Asks less than TrySwitchTo: a weapon at durability 0 that is not flagged as broken still counts,
// so true does not promise that a switch will go through.
bool WeaponChangeHelper::Has(const GameEntity& agent, EWeaponType type) {
    const ItemInstanceId held = WeaponCellItem(_storekeeper, agent, type);
    if (held == ItemInstanceId::None()) return false;
    const ItemsEntity* item = GetEntityWithItemInstanceId(_items, held);
    return item != nullptr && !item->isBroken();
}

ItemId WeaponChangeHelper::GetNextWeaponItem(const GameEntity& agent) {
    if (!agent.hasWeaponActive()) return ::Trade::ItemIdKeys::None;
    const EWeaponType active = agent.weaponActive().Type;
    for (const EWeaponType type : SwitchOrder) {
        if (type != active && Has(agent, type)) return GetWeaponItem(agent, type);
    }
    return ::Trade::ItemIdKeys::None;
}

ItemId WeaponChangeHelper::GetWeaponItem(const GameEntity& agent, EWeaponType type) {
    // Only the cell is read, so a broken weapon's id is returned too.
    return WeaponCellItem(_storekeeper, agent, type).Target;
}

} // namespace Ecs::Games::Weapons
