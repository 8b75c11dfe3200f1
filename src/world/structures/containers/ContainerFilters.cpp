/*
 * Decides which cell moves are blocked for protected containers, and dismantles container entities
 * marked as destroyed. Both filters look containers up by id in their own ProtectedContainers
 * list, so registering with one does not affect the other. The teardown works on the storekeeper
 * entities and the containers store and does not touch those lists.
 */
#include "world/structures/containers/ContainerFilters.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/storekeeper/ICell.h"

#include <algorithm>

namespace Ecs::Structures {

void ProtectedContainers::Unregister(Zelk::Storekeeper::ContainerId id) {
    // Only the first match goes, so an id registered twice stays protected until it is
    // unregistered twice.
    if (const auto found = std::find(_containers.begin(), _containers.end(), id); found != _containers.end())
        _containers.erase(found);
}

bool ProtectedContainers::IsProtected(Zelk::Storekeeper::ContainerId id) const {
    return std::find(_containers.begin(), _containers.end(), id) != _containers.end();
}

bool StationBuildContainerFilter::IsBlocked(const Zelk::Storekeeper::ICell& departure,
                                            const Zelk::Storekeeper::ICell& destination) const {
    // Tested before the destination, so even a move between two cells of the same protected
    // container is blocked, whatever the mask says.
    if (IsProtected(departure.Container())) return true;
    if (!IsProtected(destination.Container())) return false;
    // A protected container without a mask entry for the cell takes nothing.
    StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, destination.Container());
    if (container == nullptr || !container->hasCellsMask() || !container->cellsMask().List) return true;
    const auto& mask = *container->cellsMask().List;
    const std::int32_t index = destination.Index();
    // The sign is checked before the cast, as a negative index would turn into a huge unsigned
    // one. With a mask of 3 entries, indices 0 to 2 go on to the comparison, while -1 and 3 are
    // blocked.
    if (index < 0 || static_cast<std::size_t>(index) >= mask.size()) return true;
    return departure.Item().Target != mask[static_cast<std::size_t>(index)].Item;
}

bool StationResultContainerFilter::IsBlocked(const Zelk::Storekeeper::ICell&,
                                             const Zelk::Storekeeper::ICell& destination) const {
    // The departure is ignored, so items may still be taken out of a protected container into an
    // unprotected one.
    return IsProtected(destination.Container());
}

ContainersDestroyedSystem::ContainersDestroyedSystem(const ContainersDestroyedSystemNeeds& needs,
                                                     StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Destroyed())), Keeps(needs) {}

bool ContainersDestroyedSystem::Filter(StorekeeperEntity* entity) { return entity->isDestroyed(); }

void ContainersDestroyedSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // Must come first: the id is gone once the components are removed.
        if (container->hasContainer()) _containers.Remove(container->container().Id);
        if (container->hasCells()) {
            container->cells().Array = nullptr;
            container->RemoveCells();
        }
        // Pooled components come back to the next container: they must not carry these lists over.
        // The lists are let go rather than emptied, as a loaded record may still share them.
        if (container->hasCellSettings()) container->cellSettings().List = nullptr;
        if (container->hasCellsMask()) {
            container->cellsMask().List = nullptr;
            container->RemoveCellsMask();
        }
        if (container->hasCellsPool()) {
            container->cellsPool().Array = nullptr;
            container->RemoveCellsPool();
        }
        if (container->hasCompound()) {
            container->compound().Children = nullptr;
            container->RemoveCompound();
        }
        if (container->hasSlots()) container->slots().List = nullptr;
        // Also takes off the cell settings and slots, whose lists were only let go above, along
        // with the name, owner and other remaining components.
        container->RemoveAllComponents();
        // Nothing else would release the emptied entity.
        if (container->isEnabled()) container->Destroy();
    }
}

} // namespace Ecs::Structures
