#pragma once

// What the location's plan gives the building world: the built-in pieces of the authored layout,
// the building area and camera rectangle, and, once the location has loaded, the base preset laid
// out on the first visit or its new pieces handed to the player after an update.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/PlanObjectInitializers.h"

#include <cstdint>

namespace Platform::Nav {
class ActiveNavigation;
}
namespace Trade {
class IInventory;
}
namespace Ecs::Structures {
class ILocationBuilderPresetProvider;
}

namespace Ecs::Building {

class IBuildingFactory;

struct BuildingBehaviourPlanObjectInitializerNeeds {
    IBuildingFactory& _factory;
    BuildingContext& _building;
};

// Every authored piece under the active root becomes a built-in piece, placed without checks.
class BuildingBehaviourPlanObjectInitializer final
    : public ::Ecs::Structures::IPlanObjectInitializer,
      private Platform::Di::Keeps<BuildingBehaviourPlanObjectInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Structures::IPlanObjectInitializer>;

    explicit BuildingBehaviourPlanObjectInitializer(const BuildingBehaviourPlanObjectInitializerNeeds& needs)
        : Keeps(needs) {}

    void Initialize(const ::Ecs::Structures::IActiveObjectsContainer& container, StructureEntity& parent) override;
};

struct BuildingInitializerNeeds {
    BuildingContext& _building;
};

// The plan's building settings on the octree entity: whether building is on, the area, and the
// camera rectangle of the plan's camera-limit object (all zero when off or without one).
class BuildingInitializer final : public ::Ecs::Structures::IOnPlanLoadedListener,
                                  private Platform::Di::Keeps<BuildingInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Structures::IOnPlanLoadedListener>;

    explicit BuildingInitializer(const BuildingInitializerNeeds& needs) : Keeps(needs) {}

    void OnPlanLoaded(::Ecs::Structures::PlanBehaviour& plan) override;
};

struct PlanBuildingInitializerNeeds {
    BuildingContext& _building;
    IBuildingFactory& _factory;
    ::Shared::MapContextProvider& _map;
    ::Trade::IInventory& _trade;
    ::Ecs::Structures::ILocationBuilderPresetProvider& _presets;
    ::Shared::SharedContextProvider& _shared;
    Platform::Nav::ActiveNavigation& _navigation;
};

class PlanBuildingInitializer final : public ::Ui::IOnLocationLoadedListener,
                                      private Platform::Di::Keeps<PlanBuildingInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ui::IOnLocationLoadedListener>;

    // The location record keeps the version in one byte: this is its "never laid out".
    static constexpr std::int32_t StoredNever = 255;

    explicit PlanBuildingInitializer(const PlanBuildingInitializerNeeds& needs) : Keeps(needs) {}

    void OnLocationLoaded() override;
};

} // namespace Ecs::Building
