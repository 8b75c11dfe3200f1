#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <vector>

namespace Ecs::Structures {

// Turns one kind of scene object under an area's active root into entities under the area's entity.
class IPlanObjectInitializer {
public:
    virtual ~IPlanObjectInitializer() = default;
    virtual void Initialize(const IActiveObjectsContainer& container, StructureEntity& parent) = 0;
};

class IPlanActiveObjectInitializerFacade {
public:
    virtual ~IPlanActiveObjectInitializerFacade() = default;
    virtual void Initialize(const IActiveObjectsContainer& container, StructureEntity& parent) = 0;
};

// What PlanObjectInitializerFacade keeps.
struct PlanObjectInitializerFacadeNeeds {
    std::vector<IPlanObjectInitializer*> _initializers;
};

// Every object initializer in binding order, for an area that has an active root.
class PlanObjectInitializerFacade final : public IPlanActiveObjectInitializerFacade,
                                          private Platform::Di::Keeps<PlanObjectInitializerFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanActiveObjectInitializerFacade>;

    explicit PlanObjectInitializerFacade(const PlanObjectInitializerFacadeNeeds& needs) : Keeps(needs) {}

    void Initialize(const IActiveObjectsContainer& container, StructureEntity& parent) override;
};

// What StructureBehaviourPlanObjectInitializer keeps.
struct StructureBehaviourPlanObjectInitializerNeeds {
    StructureContext& _context;
};

// Every structure behaviour on the active objects under the root, in hierarchy order.
class StructureBehaviourPlanObjectInitializer final
    : public IPlanObjectInitializer,
      private Platform::Di::Keeps<StructureBehaviourPlanObjectInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanObjectInitializer>;

    using Keeps::Keeps;

    void Initialize(const IActiveObjectsContainer& container, StructureEntity& parent) override;
};

} // namespace Ecs::Structures
