/*
 * Walks a container's cells in index order to close gaps, find a cell or test for emptiness. Each
 * method holds its own ContainerPtr during the walk, so the container outlives its removal from
 * the store. Compact keeps its queue between calls, so a guard covers it against being entered
 * again while it runs.
 */
#include "items/storekeeper/ContainerManipulator.h"

#include "items/storekeeper/ReentryGuard.h"
#include "items/storekeeper/StackMath.h"

#include <algorithm>

namespace Zelk::Storekeeper {

std::int32_t ContainerManipulator::Compact(ContainerId id) {
    ReentryGuard guard(_busy, "ContainerManipulator");
    const ContainerPtr container = _containers.Get(id);
    _queue.clear();
    std::size_t front = 0;
    std::int32_t moved = 0;
    for (const CellPtr& cell : container->Cells()) {
        if (cell->IsEmpty()) {
            _queue.push_back(cell.get());
            continue;
        }
        // No unfilled gap lies before this stack, so it stays.
        if (front == _queue.size()) continue;
        cell->Swap(*_queue[front++]);
        // The vacated cell becomes a gap for later stacks. For empty, A, B: A goes to index 0, B
        // to index 1, and 2 is returned.
        _queue.push_back(cell.get());
        ++moved;
    }
    _queue.clear();
    return moved;
}

ICell* ContainerManipulator::FindEmpty(ContainerId id) {
    const ContainerPtr container = _containers.Get(id);
    for (const CellPtr& cell : container->Cells()) {
        if (StackMath::IsFree(*cell)) return cell.get();
    }
    return nullptr;
}

ICell* ContainerManipulator::FindItem(ContainerId id, const ItemId& kind) {
    const ContainerPtr container = _containers.Get(id);
    for (const CellPtr& cell : container->Cells()) {
        if (cell->Contains(kind)) return cell.get();
    }
    return nullptr;
}

bool ContainerManipulator::IsEmpty(ContainerId id) {
    const ContainerPtr container = _containers.Get(id);
    const CellList& cells = container->Cells();
    return std::all_of(cells.begin(), cells.end(), [](const CellPtr& cell) { return cell->IsEmpty(); });
}

} // namespace Zelk::Storekeeper
