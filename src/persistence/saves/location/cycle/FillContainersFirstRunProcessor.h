#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/presets/LocationContainersDatabase.h"

#include <cstdint>

namespace Platform {
class IRandom;
}

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Ecs::Umpire {
class Character;
}

namespace Ecs::Structures {
class ILocationContainerPresetProvider;
}

namespace Saves {

// What FillContainersFirstRunProcessor keeps.
struct FillContainersFirstRunProcessorNeeds {
    StorekeeperContext& _storekeeper;
    UmpireContext& _umpire;
    Ecs::Structures::ILocationContainerPresetProvider& _presets;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Platform::IRandom& _random;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// On a first visit the containers named by the location's container preset are filled, once the
// player's character exists; its luck decides the counts.
class FillContainersFirstRunProcessor final : public Ecs::Structures::ILocationFirstRunProcessor,
                                              private Platform::Di::Keeps<FillContainersFirstRunProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Structures::ILocationFirstRunProcessor>;

    using Keeps::Keeps;
    FillContainersFirstRunProcessor(const FillContainersFirstRunProcessor&) = delete;
    FillContainersFirstRunProcessor& operator=(const FillContainersFirstRunProcessor&) = delete;

    // Returns at once; the filling waits frame by frame for the player, and never outlives the scene.
    void Build() override;

private:
    Platform::Tasks::Task<> FillWhenPlayerExists();
    void Fill();
    void FillContainer(StorekeeperEntity& container, const Plan::LocationContainersDatabase::Container& row,
                       const Ecs::Umpire::Character& sheet);
    std::int32_t Quantity(const Plan::LocationContainersDatabase::Item& item, Ecs::Storekeeper::EContainerType type,
                          const Ecs::Umpire::Character& sheet);

    Platform::Tasks::CancellationSource _lifetime; // last: a wait still pending ends with the scene
};

} // namespace Saves
