#pragma once

// The planner that puts the agent at a turret: it walks up, checks that the turret is built, takes
// its seat behind the turret camera with its hands on the grips, and steps away again.

#include "commands/planners/structures/StructureWork.h"
#include "platform/di/Injection.h"

namespace Ecs::Handlers {

// At a turret whose action ignores rotation the agent takes its seat as it stands: there is no
// angle to turn to a second time.
class ActivateTurretPlanner final : public AStructurePlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    static constexpr const char* TurretCamera = "Outdoor.TurretCamera";
    static constexpr float CameraDelay = 0.5f;

    explicit ActivateTurretPlanner(CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

} // namespace Ecs::Handlers
