#pragma once

// What guards and tears down structure containers: the put filters meant for station containers and
// the clean-up of destroyed containers.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

// The containers a put filter protects. Nothing registers any yet, so the filters block nothing.
class ProtectedContainers {
public:
    void Register(Zelk::Storekeeper::ContainerId id) { _containers.push_back(id); }
    // One occurrence.
    void Unregister(Zelk::Storekeeper::ContainerId id);
    void Clear() { _containers.clear(); }
    bool IsProtected(Zelk::Storekeeper::ContainerId id) const;

private:
    std::vector<Zelk::Storekeeper::ContainerId> _containers;
};

// Nothing leaves a protected container; into one only the item its cell mask names for that cell.
class StationBuildContainerFilter final : public Zelk::Storekeeper::ICellFilterPut, public ProtectedContainers {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::ICellFilterPut>;
    explicit StationBuildContainerFilter(StorekeeperContext& storekeeper) : _storekeeper(storekeeper) {}
    bool IsBlocked(const Zelk::Storekeeper::ICell& departure,
                   const Zelk::Storekeeper::ICell& destination) const override;

private:
    StorekeeperContext& _storekeeper;
};

// Nothing goes into a protected container.
class StationResultContainerFilter final : public Zelk::Storekeeper::ICellFilterPut, public ProtectedContainers {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::ICellFilterPut>;
    bool IsBlocked(const Zelk::Storekeeper::ICell& departure,
                   const Zelk::Storekeeper::ICell& destination) const override;
};

// A destroyed container leaves the containers store, gives its lists back empty, loses every
// component and is destroyed.
class ContainersDestroyedSystem final : public Platform::Ecs::ReactiveSystem<StorekeeperEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;
    ContainersDestroyedSystem(StorekeeperContext& storekeeper, Zelk::Storekeeper::IContainersDatabase& containers);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void Execute(std::vector<StorekeeperEntity*>& entities) override;

private:
    Zelk::Storekeeper::IContainersDatabase& _containers;
};

} // namespace Ecs::Structures
