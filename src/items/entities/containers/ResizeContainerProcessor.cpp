/*
 * Changes how many cells of a container are shown by swapping its cells array for a prefix of its
 * pool. The pool array keeps all its cells, so one that drops out of view can return with a later,
 * larger size. Compounds of the same owner that contain the container then have their cells
 * gathered again.
 */
#include "items/entities/containers/ResizeContainerProcessor.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <memory>
#include <string>

namespace Zelk::Storekeeper {

void ResizeContainerProcessor::Resize(StorekeeperEntity& container, std::int32_t newSize) {
    if (!container.hasCellsPool() || !container.cellsPool().Array) {
        D::Error("[ResizeContainerProcessor]", container.ToString() + " has no cells pool to resize");
        return;
    }
    const auto& pool = *container.cellsPool().Array;
    if (newSize < 0 || static_cast<std::size_t>(newSize) > pool.size()) {
        D::Error("[ResizeContainerProcessor]", "Can't show " + std::to_string(newSize) + " of the " +
                                                   std::to_string(pool.size()) + " cells of " + container.ToString());
        return;
    }
    if (static_cast<std::size_t>(newSize) == ContainerCells::Visible(container).size()) return;

    _manipulator.Compact(container.container().Id);
    // The new array holds the same cell pointers as the pool: with a pool of 30, size 12 shows
    // cells 0 to 11, and size 0 shows none.
    container.ReplaceCells(std::make_shared<std::vector<CellPtr>>(pool.begin(), pool.begin() + newSize));
    container.isChanged(true);
    RefreshCompounds(container);
}

void ResizeContainerProcessor::RefreshCompounds(StorekeeperEntity& container) {
    if (!container.hasOwner()) return;
    const auto& siblings = GetEntitiesWithOwner(_storekeeper, container.owner().Id);
    // The container is listed under its owner too, so a count of 1 means it has no siblings.
    if (siblings.Count() < 2) return;
    const ContainerId id = container.container().Id;
    for (StorekeeperEntity* sibling : siblings) {
        if (sibling == &container || !sibling->hasCompound() || !sibling->compound().Contains(id)) continue;
        ContainerCells::Gather(_storekeeper, *sibling->compound().Children, _buffer);
        sibling->ReplaceCells(ContainerCells::TakeArray(_buffer));
    }
}

} // namespace Zelk::Storekeeper
