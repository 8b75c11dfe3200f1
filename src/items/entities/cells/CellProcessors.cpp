/*
 * Selects, drops, removes and swaps item cells on request. The gesture handlers fetch the cell by
 * id, turn away an empty or select-blocked one, and pass the real change to the swap, split,
 * remove or drop-to-earth handlers; only the selection flag is changed here directly. Where a
 * change is completed here, the container is marked through SetChanged last, once the cells are in
 * their final state.
 */
#include "items/entities/cells/CellProcessors.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/entities/cells/EntityCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

namespace Zelk::Storekeeper {

using Ecs::Storekeeper::StorekeeperContextExtension;

void SelectCellProcessor::OnSelect(CellId cellId) {
    ICell& cell = *_cells.Get(cellId);
    // Returns before the old selection is touched, so tapping an empty or blocked cell leaves the
    // selected one as it was.
    if (cell.IsEmpty() || _select.IsBlocked(cell)) return;
    // Also for the tapped cell itself: it is selected again just below.
    if (CellPtr last; _lastSelected != CellId::None() && _cells.TryGet(_lastSelected, last) && !last->IsEmpty() &&
                      last->IsSelected()) {
        last->IsSelected(false);
        StorekeeperContextExtension::SetChanged(_storekeeper, last->Container());
    }
    // With A remembered and selected, tapping A clears it above and this toggle sets it again. A
    // cell selected in another way, and not remembered, is toggled off here and _lastSelected
    // stays as it was.
    cell.IsSelected(!cell.IsSelected());
    if (cell.IsSelected()) _lastSelected = cellId;
    StorekeeperContextExtension::SetChanged(_storekeeper, cell.Container());
}

} // namespace Zelk::Storekeeper

namespace Ecs::Storekeeper {

using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ICell;

void EntityDropCellProcessor::OnDrop(CellId cellId, Platform::Vector2 /*position*/,
                                     std::optional<CellId> destinationId) {
    if (!destinationId || cellId == CellId::None() || *destinationId == CellId::None()) return;
    ICell& cell = *_cells.Get(cellId);
    if (_select.IsBlocked(cell) || cell.IsEmpty()) return;
    // Drop and Split stand for areas, so both are compared before the destination is looked up as
    // a cell.
    if (*destinationId == CellId::Drop()) {
        _remove.Process(cellId, false);
        return;
    }
    if (*destinationId == CellId::Split()) {
        _split.Process(cellId);
        return;
    }
    ICell& destination = *_cells.Get(*destinationId);
    if (_put.IsBlocked(cell, destination)) return;
    _swap.Process(cellId, *destinationId);
    cell.IsSelected(false);
    destination.IsSelected(false);
    StorekeeperContextExtension::SetChanged(_storekeeper, cell.Container());
    // A move within one container marks it once.
    if (destination.Container() != cell.Container())
        StorekeeperContextExtension::SetChanged(_storekeeper, destination.Container());
}

void EntityRemoveCellProcessor::OnRemove(CellId cellId, bool drop) {
    ICell& cell = *_cells.Get(cellId);
    if (cell.IsEmpty() || _select.IsBlocked(cell)) return;
    if (const ItemsEntity* item = Cells::ItemOf(cell); item != nullptr && item->hasOwner()) return;
    // A copy: the cell forgets its instance when it is cleared.
    const Zelk::Storekeeper::ItemInstanceId instance = cell.Item();
    const Zelk::Storekeeper::ContainerId container = cell.Container();
    _applicator.OnRemoved(instance);
    _earth.Drop(cellId, drop);
    StorekeeperContextExtension::SetChanged(_storekeeper, container);
}

void SwapCellsProcessor::Swap(CellId departureId, CellId destinationId, bool silent) {
    _swap.Process(departureId, destinationId);
    ICell& departure = *_cells.Get(departureId);
    ICell& destination = *_cells.Get(destinationId);
    departure.IsSelected(false);
    destination.IsSelected(false);
    // A silent swap has already unselected both cells by this point; it skips only the marks.
    if (silent) return;
    StorekeeperContextExtension::SetChanged(_storekeeper, departure.Container());
    StorekeeperContextExtension::SetChanged(_storekeeper, destination.Container());
}

} // namespace Ecs::Storekeeper
