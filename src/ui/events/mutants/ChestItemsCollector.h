#pragma once

// What a lost defence costs the base's chests: a share of every stack of two or more, the first
// chests paying first, never more than a limit over all chests together.

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Zelk::Storekeeper {
class IStackCellsManipulator;
}

namespace Ui::MutantAttack {

// The units to take, per item, in the order the chests gave them.
using ChestItems = Platform::InsertionOrderedMap<Zelk::Storekeeper::ItemId, std::int32_t>;

// What ChestItemsCollector keeps.
struct ChestItemsCollectorNeeds {
    Zelk::Storekeeper::IStackCellsManipulator& _manipulator;
};

class ChestItemsCollector : private Platform::Di::Keeps<ChestItemsCollectorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr std::size_t CellsCapacity = 50;

    ChestItemsCollector(const ChestItemsCollectorNeeds& needs, StorekeeperContext& storekeeper);

    // The collector's own map, valid until the next call. A negative limit counts as 0.
    const ChestItems& CollectChestItems(float percentToRemove, std::int32_t itemCountLimit);
    // Takes the items from every shared container's cells, chests or not.
    void RemoveChestItems(std::span<const Blueprints::Ingredient> items);
    // Every non-empty cell of every non-empty shared container, in group order and cell order; built
    // afresh on every call into the collector's own list.
    const Zelk::Storekeeper::CellList& CollectAllNotEmptyChestCells();
    // One cell's share: a cell of fewer than 2 units, or whose share truncates to 0, gives nothing.
    void CollectCell(const Zelk::Storekeeper::ICell& cell, std::int32_t& totalQuantity, float percentToRemove,
                     std::int32_t itemCountLimit);

private:
    Platform::Ecs::Group<StorekeeperEntity>& _shared;
    Zelk::Storekeeper::CellList _cells;
    ChestItems _items;
};

} // namespace Ui::MutantAttack
