#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/Container.h"
#include "platform/core/Hash.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <unordered_map>

namespace Zelk::Storekeeper {

// A container entity as the library sees it. It keeps the id, not the entity: the cells are read
// through the Container index at every call, so a resize shows at once and a destroyed container
// reads as having no cells.
class EntityContainer final : public IContainer {
public:
    EntityContainer(StorekeeperContext& storekeeper, ContainerId id) : _storekeeper(storekeeper), _id(id) {}

    ContainerId Id() const override { return _id; }
    const CellList& Cells() const override;

private:
    StorekeeperContext& _storekeeper;
    ContainerId _id;
};

// What EntityContainersDatabase keeps.
struct EntityContainersDatabaseNeeds {
    StorekeeperContext& _storekeeper;
};

// The library's container store over the Storekeeper entities: a wrapper per container id, made
// on first request.
class EntityContainersDatabase final : public IContainersDatabase,
                                       public Platform::Di::IDisposable,
                                       private Platform::Di::Keeps<EntityContainersDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IContainersDatabase, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    // Fails as the library's store does, and caches nothing, when no container entity has the id.
    const ContainerPtr& Get(ContainerId id) const override;
    // Always throws: containers are made as entities.
    void Add(ContainerPtr container) override;
    void Remove(ContainerId id) override { _containers.erase(id); }
    void Dispose() override { _containers.clear(); }

private:
    mutable std::unordered_map<ContainerId, ContainerPtr, Platform::Hash<ContainerId>> _containers;
};

} // namespace Zelk::Storekeeper
