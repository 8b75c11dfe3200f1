#pragma once

// The listeners that turn cell gestures into inventory changes: selecting, dropping and removing a
// stack, and the direct swap of two cells.

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/DropItemToEarthHandler.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <optional>

namespace Zelk::Storekeeper {

// What SelectCellProcessor keeps.
struct SelectCellProcessorNeeds {
    ICellsDatabase& _cells;
    CellFiltersSelect& _select;
    StorekeeperContext& _storekeeper;
};

// One selected cell at a time. Tapping the selected cell keeps it selected; tapping another moves
// the selection there. Empty and select-blocked cells can't be selected.
class SelectCellProcessor final : public IOnSelectListener, private Platform::Di::Keeps<SelectCellProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnSelectListener>;

    using Keeps::Keeps;

    void OnSelect(CellId cell) override;

private:
    // Not cleared when the cell loses its selection in another way.
    CellId _lastSelected = CellId::None();
};

} // namespace Zelk::Storekeeper

namespace Ecs::Storekeeper {

// What EntityDropCellProcessor keeps.
struct EntityDropCellProcessorNeeds {
    Zelk::Storekeeper::ICellsDatabase& _cells;
    Zelk::Storekeeper::CellFiltersPut& _put;
    Zelk::Storekeeper::CellFiltersSelect& _select;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::CellSwapHandler& _swap;
    Zelk::Storekeeper::CellSplitHandler& _split;
    Zelk::Storekeeper::CellRemoveHandler& _remove;
};

// The end of a drag: onto the drop area the stack is removed, onto the split area it is split, onto
// another cell the two are swapped unless a put filter refuses (silently). The drop position
// plays no part.
class EntityDropCellProcessor final : public Zelk::Storekeeper::IOnDropListener,
                                      private Platform::Di::Keeps<EntityDropCellProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnDropListener>;

    using Keeps::Keeps;

    void OnDrop(Zelk::Storekeeper::CellId cell, Platform::Vector2 position,
                std::optional<Zelk::Storekeeper::CellId> destination) override;
};

// What EntityRemoveCellProcessor keeps.
struct EntityRemoveCellProcessorNeeds {
    Zelk::Storekeeper::ICellsDatabase& _cells;
    Zelk::Storekeeper::CellFiltersSelect& _select;
    Zelk::Storekeeper::IItemApplicatorProvider& _applicator;
    Zelk::Storekeeper::IDropItemToEarthHandler& _earth;
    StorekeeperContext& _storekeeper;
};

// Takes a stack out of the inventory through the drop-to-earth handler. Items worn or applied by a
// creature (those with an Owner) are never removed this way.
class EntityRemoveCellProcessor final : public Zelk::Storekeeper::IOnRemoveListener,
                                        private Platform::Di::Keeps<EntityRemoveCellProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnRemoveListener>;

    using Keeps::Keeps;

    void OnRemove(Zelk::Storekeeper::CellId cell, bool drop) override;
};

// What SwapCellsProcessor keeps.
struct SwapCellsProcessorNeeds {
    Zelk::Storekeeper::ICellsDatabase& _cells;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::CellSwapHandler& _swap;
};

// Swaps two cells through the swap listeners without the drop's checks, then unselects both.
class SwapCellsProcessor final : private Platform::Di::Keeps<SwapCellsProcessorNeeds> {
public:
    using Keeps::Keeps;

    // Silent leaves both containers unmarked.
    void Swap(Zelk::Storekeeper::CellId departure, Zelk::Storekeeper::CellId destination, bool silent);
};

} // namespace Ecs::Storekeeper
