/*
 * Destroys flagged items in two passes: the group is copied first, then each entry still valid is
 * taken down. An item without a cell is simply destroyed; one in a cell passes through its
 * destructors, the cell's reset and its own end before the container is marked.
 */
#include "items/entities/cells/ItemsCleanerSystem.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

#include <optional>
#include <utility>

namespace Ecs::Storekeeper {

ItemsCleanerSystem::ItemsCleanerSystem(const ItemsCleanerSystemNeeds& needs)
    : Keeps(needs), _destroyed(needs._items.GetGroup(ItemsMatcher::Destroyed())) {}

void ItemsCleanerSystem::Cleanup() {
    // Emptied first as well: a failing destructor leaves the run half done.
    _buffer.clear();
    for (ItemsEntity* entity : _destroyed) _buffer.push_back({entity, entity->creationIndex()});
    for (const auto& [entity, creationIndex] : _buffer) {
        // A reused entity is enabled again but has a new creation index, so both are checked.
        if (!entity->isEnabled() || entity->creationIndex() != creationIndex) continue;
        if (!entity->hasCellId()) {
            entity->Destroy();
            continue;
        }
        _accepted.clear();
        for (IItemDestructor* destructor : _destructors) {
            if (!destructor->Accepts(*entity)) continue;
            _accepted.push_back(destructor);
            destructor->ProcessBeforeDestroy(*entity);
        }
        // Read now, because the entity's components are gone after Destroy.
        std::optional<Zelk::Storekeeper::ContainerId> container;
        if (entity->hasContainerId()) container = entity->containerId().Id;
        if (Zelk::Storekeeper::CellPtr cell; _cells.TryGet(entity->cellId().Id, cell)) cell->Reset();
        entity->Destroy();
        for (IItemDestructor* destructor : _accepted) destructor->ProcessAfterDestroy();
        _accepted.clear();
        if (container) StorekeeperContextExtension::SetChanged(_storekeeper, *container);
    }
    _buffer.clear();
}

} // namespace Ecs::Storekeeper
