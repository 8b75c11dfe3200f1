/*
 * Works out which items a lost defence takes from the shared chests, and separately takes a given
 * list of items out of the shared containers. Collecting only counts: the cells are read and the
 * result goes into a map the collector reuses. Nothing leaves a container until RemoveChestItems
 * is called with a list. Both paths walk the same group of shared containers, so its order decides
 * which stacks are counted first.
 */
#include "ui/events/mutants/ChestItemsCollector.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/IStackManipulators.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ui::MutantAttack {

namespace {

using Ecs::Storekeeper::EContainerType;

bool IsChest(const StorekeeperEntity& container) {
    return container.hasContainerType() && container.containerType().Value == EContainerType::Chest;
}

// Null when the container has no cells component or its array is unset; callers must test it
// before walking the cells.
const Zelk::Storekeeper::CellList* CellsOf(const StorekeeperEntity& container) {
    return container.hasCells() ? container.cells().Array.get() : nullptr;
}

// The share of a stack, in single precision and truncated toward zero. A share that is not a
// number or not positive takes nothing; one beyond the 32-bit range takes the most it can.
std::int32_t ShareOf(std::int32_t quantity, float percentToRemove) {
    // For example, 7 units at 0.5 give 3.5, truncated to 3; 3 units at 0.25 give 0.75, truncated
    // to 0.
    const float share = std::trunc(static_cast<float>(quantity) * percentToRemove);
    // Written as a negated comparison because every comparison with NaN is false, so NaN also ends
    // here.
    if (!(share > 0.0f)) return 0;
    // The 32-bit maximum rounds up to 2147483648 as a float, hence the >= test: whatever passes it
    // fits the cast below, which would otherwise be undefined.
    if (share >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(share);
}

} // namespace

ChestItemsCollector::ChestItemsCollector(const ChestItemsCollectorNeeds& needs, StorekeeperContext& storekeeper)
    : Keeps(needs), _shared(storekeeper.GetGroup(StorekeeperMatcher::SharedContainer())) {
    // Room for the usual list without reallocating; more cells than this still fit, as the vector
    // grows.
    _cells.reserve(CellsCapacity);
}

// Walks the chests cell by cell with one running total, which CollectCell advances, and returns as
// soon as the total reaches the limit, so later cells are not looked at.
const ChestItems& ChestItemsCollector::CollectChestItems(float percentToRemove, std::int32_t itemCountLimit) {
    _items.Clear();
    const std::int32_t limit = std::max(itemCountLimit, 0);
    std::int32_t total = 0;
    for (StorekeeperEntity* container : _shared) {
        if (container->isEmpty() || !IsChest(*container) || CellsOf(*container) == nullptr) continue;
        for (const Zelk::Storekeeper::CellPtr& cell : *CellsOf(*container)) {
            if (cell != nullptr) CollectCell(*cell, total, percentToRemove, limit);
            if (total >= limit) return _items;
        }
    }
    return _items;
}

void ChestItemsCollector::CollectCell(const Zelk::Storekeeper::ICell& cell, std::int32_t& totalQuantity,
                                      float percentToRemove, std::int32_t itemCountLimit) {
    if (cell.Quantity() < 2) return;
    const std::int32_t share = ShareOf(cell.Quantity(), percentToRemove);
    if (share == 0) return;
    // In 64 bits: a large share must not wrap past the limit.
    std::int32_t units = share;
    // The share that crosses the limit is cut to what is left. With a limit of 10, a total of 8
    // and a share of 5, the sum 13 is too much, so 2 units are taken and the total becomes 10,
    // which ends the walk.
    if (static_cast<std::int64_t>(totalQuantity) + share > itemCountLimit) {
        units = std::max(itemCountLimit - totalQuantity, 0);
        totalQuantity = std::max(itemCountLimit, totalQuantity);
    } else {
        totalQuantity += share;
    }
    const Zelk::Storekeeper::ItemId& item = cell.Item().Target;
    // An item met again in another cell adds to its existing entry, so it keeps the place of its
    // first stack.
    std::int32_t* entry = _items.Find(item);
    if (entry == nullptr) {
        _items.Set(item, units);
    } else {
        *entry += units;
    }
}

const Zelk::Storekeeper::CellList& ChestItemsCollector::CollectAllNotEmptyChestCells() {
    _cells.clear();
    for (StorekeeperEntity* container : _shared) {
        if (container->isEmpty() || CellsOf(*container) == nullptr) continue;
        for (const Zelk::Storekeeper::CellPtr& cell : *CellsOf(*container))
            if (cell != nullptr && !cell->IsEmpty()) _cells.push_back(cell);
    }
    return _cells;
}

// The cells are gathered once and serve all the items, so the list may still hold cells that an
// earlier item has emptied. The reference points at the collector's own list: gathering again
// inside the loop would rebuild it underneath.
void ChestItemsCollector::RemoveChestItems(std::span<const Blueprints::Ingredient> items) {
    const Zelk::Storekeeper::CellList& cells = CollectAllNotEmptyChestCells();
    for (const Blueprints::Ingredient& item : items) _manipulator.Remove(cells, item.Item, item.Quantity);
}

} // namespace Ui::MutantAttack
