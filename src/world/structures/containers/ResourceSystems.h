#pragma once

// A worked-on structure from picked up to hidden: its state is mirrored, it turns Used when its
// end clip is over (or at once without one), a used one is hidden, and a gathered resource counts
// in the statistics.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Structures {

// A new StructureState becomes the CurrentStructureState of a structure with a behaviour.
class ResourceChangeAnimationSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit ResourceChangeAnimationSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// A structure whose work succeeded turns Used when its state clip ends; a state-animated one with
// nothing playing turns Used at once, and one with neither stays as it is.
class ResourceChangeToUsedStateSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit ResourceChangeToUsedStateSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// A used structure is no longer visible; its visible listener switches the object off.
class ResourceHideSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit ResourceHideSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What ResourcePickUpStatisticsSystem keeps.
struct ResourcePickUpStatisticsSystemNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// "Resource.{0}.Gathered" by the resource's name, once per successful gathering.
class ResourcePickUpStatisticsSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                             private Platform::Di::Keeps<ResourcePickUpStatisticsSystemNeeds> {
public:
    ResourcePickUpStatisticsSystem(const ResourcePickUpStatisticsSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
