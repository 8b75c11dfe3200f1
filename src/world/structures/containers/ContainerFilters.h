#pragma once

// What guards and tears down structure containers: the put filters meant for station containers and
// the clean-up of destroyed containers.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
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

// What StationBuildContainerFilter keeps.
struct StationBuildContainerFilterNeeds {
    StorekeeperContext& _storekeeper;
};

// Nothing leaves a protected container; into one only the item its cell mask names for that cell.
class StationBuildContainerFilter final : public Zelk::Storekeeper::ICellFilterPut,
                                          public ProtectedContainers,
                                          private Platform::Di::Keeps<StationBuildContainerFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::ICellFilterPut>;
    using Keeps::Keeps;
    bool IsBlocked(const Zelk::Storekeeper::ICell& departure,
                   const Zelk::Storekeeper::ICell& destination) const override;
};

// Nothing goes into a protected container.
class StationResultContainerFilter final : public Zelk::Storekeeper::ICellFilterPut, public ProtectedContainers {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::ICellFilterPut>;
    bool IsBlocked(const Zelk::Storekeeper::ICell& departure,
                   const Zelk::Storekeeper::ICell& destination) const override;
};

// What ContainersDestroyedSystem keeps.
struct ContainersDestroyedSystemNeeds {
    Zelk::Storekeeper::IContainersDatabase& _containers;
};

// A destroyed container leaves the containers store, gives its lists back empty, loses every
// component and is destroyed.
class ContainersDestroyedSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                        private Platform::Di::Keeps<ContainersDestroyedSystemNeeds> {
public:
    ContainersDestroyedSystem(const ContainersDestroyedSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ecs::Structures
