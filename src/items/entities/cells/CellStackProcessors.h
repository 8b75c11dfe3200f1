#pragma once

// The listeners that move stacks between two cells: the swap, with the rules of blocked cells and
// masked containers, and the split.

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/InventorySignals.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What EntitySwapCellProcessor keeps.
struct EntitySwapCellProcessorNeeds {
    Zelk::Storekeeper::ICellsDatabase& _cells;
    Zelk::Storekeeper::ICellsManipulator& _manipulator;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::IItemsFactory& _factory;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    Ui::InventoryUi::ITemporaryMessagePanel& _messages;
};

// Nothing enters a blocked cell; a stack leaves one only into an empty cell or onto a stack of the
// same item that takes all of it. Both refusals tell the player. Into a masked container a cell
// takes only its mask's item, up to the mask's quantity.
class EntitySwapCellProcessor final : public Zelk::Storekeeper::IOnSwapListener,
                                      private Platform::Di::Keeps<EntitySwapCellProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnSwapListener>;

    using Keeps::Keeps;

    void OnSwap(Zelk::Storekeeper::CellId self, Zelk::Storekeeper::CellId other) override;

private:
    bool IsRefused(const Zelk::Storekeeper::ICell& self, const Zelk::Storekeeper::ICell& other) const;
    void PutMasked(Zelk::Storekeeper::ICell& self, Zelk::Storekeeper::ICell& other, const StorekeeperEntity& container);
};

// What EntitySplitCellProcessor keeps.
struct EntitySplitCellProcessorNeeds {
    Zelk::Storekeeper::ICellsManipulator& _manipulator;
    Zelk::Storekeeper::ICellsDatabase& _cells;
    Zelk::Storekeeper::CellFiltersSelect& _select;
    StorekeeperContext& _storekeeper;
    UmpireContext& _umpire;
    Zelk::Storekeeper::IContainerManipulator& _containers;
    Ui::InventoryUi::ITemporaryMessagePanel& _messages;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

// Halves a stack into the first free cell of its own container, or else of the other half of the
// player's inventory (pockets and backpack). A stack elsewhere with no free cell beside it is
// refused with a message. The moved half is never more than the free cell takes, so nothing is
// dropped and a refused put leaves the source whole.
class EntitySplitCellProcessor final : public Zelk::Storekeeper::IOnSplitListener,
                                       private Platform::Di::Keeps<EntitySplitCellProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnSplitListener>;

    using Keeps::Keeps;

    void OnSplit(Zelk::Storekeeper::CellId cell) override;

private:
    // False when the container has no free cell or the cell is blocked.
    bool TrySplit(Zelk::Storekeeper::ICell& cell, Zelk::Storekeeper::ContainerId container);
};

// What the player sees when a move is refused.
Ui::InventoryUi::TemporaryMessageEntry ImpossibleActionMessage();

} // namespace Ecs::Storekeeper
