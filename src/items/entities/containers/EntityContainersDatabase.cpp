/*
 * Shows container entities to the library through small cached wrappers, which look their entity
 * up again at each read of the cells.
 */
#include "items/entities/containers/EntityContainersDatabase.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/StoreErrors.h"
#include "platform/core/Exception.h"

#include <memory>

namespace Zelk::Storekeeper {

const CellList& EntityContainer::Cells() const {
    // One lasting empty list, so a reference can be returned even when the entity or its cells are
    // gone.
    static const CellList none;
    const StorekeeperEntity* entity = GetEntityWithContainer(_storekeeper, _id);
    if (entity == nullptr || !entity->hasCells() || !entity->cells().Array) return none;
    return *entity->cells().Array;
}

const ContainerPtr& EntityContainersDatabase::Get(ContainerId id) const {
    // A cached wrapper is returned without checking that its entity still exists.
    if (auto found = _containers.find(id); found != _containers.end()) return found->second;
    if (GetEntityWithContainer(_storekeeper, id) == nullptr) StoreErrors::KeyNotFound(id.ToString());
    // The returned reference survives later insertions, as unordered_map does not move its
    // elements; Remove and Dispose end it.
    return _containers.emplace(id, std::make_shared<EntityContainer>(_storekeeper, id)).first->second;
}

void EntityContainersDatabase::Add(ContainerPtr /*container*/) {
    throw Platform::Exception("You can't add any container here! Create StorekeeperEntity instead!");
}

} // namespace Zelk::Storekeeper
