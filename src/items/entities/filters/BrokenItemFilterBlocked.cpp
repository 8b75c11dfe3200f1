/*
 * Blocks a swap that would put a broken item into a melee, ranged or clothes container, by
 * checking both cells' items against the container each would land in.
 */
#include "items/entities/filters/BrokenItemFilterBlocked.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"

#include <algorithm>
#include <array>

namespace Ecs::Storekeeper {

namespace {

// The slots whose effects a broken item must not give.
constexpr std::array<EContainerType, 3> GuardedTypes{EContainerType::MeleeWeapon, EContainerType::Cloth,
                                                     EContainerType::RangedWeapon};

} // namespace

bool BrokenItemFilterBlocked::IsBrokenFor(const Zelk::Storekeeper::ICell& cell,
                                          const Zelk::Storekeeper::ICell& target) const {
    const ItemsEntity* item = GetEntityWithCellId(_items, cell.Id());
    // An empty cell has no item entity and so never blocks.
    if (item == nullptr || !item->isBroken()) return false;
    const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, target.Container());
    if (container == nullptr || !container->hasContainerType()) return false;
    return std::find(GuardedTypes.begin(), GuardedTypes.end(), container->containerType().Value) != GuardedTypes.end();
}

bool BrokenItemFilterBlocked::IsBlocked(const Zelk::Storekeeper::ICell& departure,
                                        const Zelk::Storekeeper::ICell& destination) const {
    // Swapping an intact sword in MeleeWeapon with a broken one in a pocket passes the first
    // check; the second finds the broken one heading for MeleeWeapon and blocks.
    return IsBrokenFor(departure, destination) || IsBrokenFor(destination, departure);
}

} // namespace Ecs::Storekeeper
