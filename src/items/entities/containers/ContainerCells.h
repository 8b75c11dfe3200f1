#pragma once

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/ICell.h"
#include "platform/core/Exception.h"

#include <memory>
#include <span>
#include <vector>

namespace Zelk::Storekeeper::ContainerCells {

using CellArray = std::shared_ptr<std::vector<CellPtr>>;

// The container's visible cells; none without the component.
inline std::span<const CellPtr> Visible(const StorekeeperEntity& container) {
    if (!container.hasCells() || !container.cells().Array) return {};
    return *container.cells().Array;
}

// Appends the visible cells of the given containers, in their order: the very cell objects, so a
// compound shares them. A missing container is the caller's fault and throws.
inline void Gather(StorekeeperContext& storekeeper, std::span<const ContainerId> children, std::vector<CellPtr>& into) {
    for (const ContainerId& child : children) {
        const StorekeeperEntity* entity = GetEntityWithContainer(storekeeper, child);
        if (entity == nullptr) {
            throw Platform::Exception("[ContainerCells] No container " + child.ToString() + " to join");
        }
        const auto cells = Visible(*entity);
        into.insert(into.end(), cells.begin(), cells.end());
    }
}

// A new array of the list's cells; the list is left empty for its next use.
inline CellArray TakeArray(std::vector<CellPtr>& list) {
    auto array = std::make_shared<std::vector<CellPtr>>(list.begin(), list.end());
    list.clear();
    return array;
}

} // namespace Zelk::Storekeeper::ContainerCells
