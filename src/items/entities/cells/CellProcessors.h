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

// One selected cell at a time. Tapping the selected cell keeps it selected; tapping another moves
// the selection there. Empty and select-blocked cells can't be selected.
class SelectCellProcessor final : public IOnSelectListener {
public:
    using Injection = Platform::Di::Interfaces<IOnSelectListener>;

    SelectCellProcessor(ICellsDatabase& cells, CellFiltersSelect& select, StorekeeperContext& storekeeper)
        : _cells(cells), _select(select), _storekeeper(storekeeper) {}

    void OnSelect(CellId cell) override;

private:
    ICellsDatabase& _cells;
    CellFiltersSelect& _select;
    StorekeeperContext& _storekeeper;
    // Not cleared when the cell loses its selection in another way.
    CellId _lastSelected = CellId::None();
};

} // namespace Zelk::Storekeeper

namespace Ecs::Storekeeper {

// The end of a drag: onto the drop area the stack is removed, onto the split area it is split, onto
// another cell the two are swapped unless a put filter refuses (silently). The drop position
// plays no part.
class EntityDropCellProcessor final : public Zelk::Storekeeper::IOnDropListener {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnDropListener>;

    EntityDropCellProcessor(Zelk::Storekeeper::ICellsDatabase& cells, Zelk::Storekeeper::CellFiltersPut& put,
                            Zelk::Storekeeper::CellFiltersSelect& select, StorekeeperContext& storekeeper,
                            Zelk::Storekeeper::CellSwapHandler& swap, Zelk::Storekeeper::CellSplitHandler& split,
                            Zelk::Storekeeper::CellRemoveHandler& remove)
        : _cells(cells), _put(put), _select(select), _storekeeper(storekeeper), _swap(swap), _split(split),
          _remove(remove) {}

    void OnDrop(Zelk::Storekeeper::CellId cell, Platform::Vector2 position,
                std::optional<Zelk::Storekeeper::CellId> destination) override;

private:
    Zelk::Storekeeper::ICellsDatabase& _cells;
    Zelk::Storekeeper::CellFiltersPut& _put;
    Zelk::Storekeeper::CellFiltersSelect& _select;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::CellSwapHandler& _swap;
    Zelk::Storekeeper::CellSplitHandler& _split;
    Zelk::Storekeeper::CellRemoveHandler& _remove;
};

// Takes a stack out of the inventory through the drop-to-earth handler. Items worn or applied by a
// creature (those with an Owner) are never removed this way.
class EntityRemoveCellProcessor final : public Zelk::Storekeeper::IOnRemoveListener {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnRemoveListener>;

    EntityRemoveCellProcessor(Zelk::Storekeeper::ICellsDatabase& cells, Zelk::Storekeeper::CellFiltersSelect& select,
                              Zelk::Storekeeper::IItemApplicatorProvider& applicator,
                              Zelk::Storekeeper::IDropItemToEarthHandler& earth, StorekeeperContext& storekeeper)
        : _cells(cells), _select(select), _applicator(applicator), _earth(earth), _storekeeper(storekeeper) {}

    void OnRemove(Zelk::Storekeeper::CellId cell, bool drop) override;

private:
    Zelk::Storekeeper::ICellsDatabase& _cells;
    Zelk::Storekeeper::CellFiltersSelect& _select;
    Zelk::Storekeeper::IItemApplicatorProvider& _applicator;
    Zelk::Storekeeper::IDropItemToEarthHandler& _earth;
    StorekeeperContext& _storekeeper;
};

// Swaps two cells through the swap listeners without the drop's checks, then unselects both.
class SwapCellsProcessor final {
public:
    SwapCellsProcessor(Zelk::Storekeeper::ICellsDatabase& cells, StorekeeperContext& storekeeper,
                       Zelk::Storekeeper::CellSwapHandler& swap)
        : _cells(cells), _storekeeper(storekeeper), _swap(swap) {}

    // Silent leaves both containers unmarked.
    void Swap(Zelk::Storekeeper::CellId departure, Zelk::Storekeeper::CellId destination, bool silent);

private:
    Zelk::Storekeeper::ICellsDatabase& _cells;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::CellSwapHandler& _swap;
};

} // namespace Ecs::Storekeeper
