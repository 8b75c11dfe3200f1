/*
 * Turns a wish for a weapon type into an ActivateWeapon component on the agent, going from type to
 * container, first cell and item. A check that fails on the way leaves the agent as it was.
 */
#include "creatures/IWeaponChangeHelper.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"

#include <optional>

namespace Ecs::Games {

namespace {

// No value for a type without a container, which ends the switch before the search.
std::optional<Storekeeper::EContainerType> SlotOf(Shared::EWeaponType type) {
    switch (type) {
    case Shared::EWeaponType::Fists:
        return Storekeeper::EContainerType::Fists;
    case Shared::EWeaponType::Melee:
        return Storekeeper::EContainerType::MeleeWeapon;
    case Shared::EWeaponType::Ranged:
        return Storekeeper::EContainerType::RangedWeapon;
    default:
        return std::nullopt;
    }
}

} // namespace

void WeaponChangeHelper::SwitchToOther(GameEntity& agent, Shared::EWeaponType type) {
    const auto slot = SlotOf(type);
    if (!slot || !agent.hasId()) return;
    for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, agent.id().Value)) {
        // The first container of the right type decides: if its cell or item fails, no other is
        // tried.
        if (!container->hasContainerType() || container->containerType().Value != *slot) continue;
        if (!container->hasCells() || !container->cells().Array || container->cells().Array->empty()) return;
        const auto& cell = container->cells().Array->front();
        if (!cell || cell->IsEmpty()) return;
        const ItemsEntity* item = GetEntityWithItemInstanceId(_items, cell->Item());
        if (item == nullptr || item->isBroken() || item->isDestroyed()) return;
        // Written as not greater than zero, so NaN counts as worn out too; an item without
        // durability passes.
        if (item->hasDurability() && !(item->durability().Value > 0.0F)) return;
        agent.ReplaceActivateWeapon(cell->Item().Id, cell->Item().Target, type);
        return;
    }
}

} // namespace Ecs::Games
