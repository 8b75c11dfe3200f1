/*
 * Fills the composition registry with the movement classes, pairing each type with the text name
 * it is registered under. RegisterMotion keeps no state and creates no system itself; it makes one
 * Add call per class on the registry it is given.
 */
#include "creatures/motion/PlayerFootstepSystem.h"
#include "creatures/motion/RootMotionSystems.h"
#include "creatures/motion/SpeedSystems.h"
#include "creatures/motion/TransformSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterMotion(Composition::Registry& registry) {
    registry.Add<Ecs::Games::Agents::AgentTranslateByRootMotionSystem>("AgentTranslateByRootMotionSystem");
    registry.Add<Ecs::Games::Agents::SpeedModificationSystem>("SpeedModificationSystem");
    registry.Add<Ecs::Games::Agents::PlayerMovementJoystickExecuteSystem>("PlayerMovementJoystickExecuteSystem");
    registry.Add<Ecs::Games::Agents::AgentRotateByRootMotionSystem>("AgentRotateByRootMotionSystem");
    // PlayerFootstepsSoundSystem, a close neighbour in name and in the same header, is not
    // registered here.
    registry.Add<Ecs::Games::Agents::PlayerFootstepSystem>("PlayerFootstepSystem");
    // A data class, not a system: the rotation system and the footstep systems hold it by
    // reference, so they share one set of tuning values.
    registry.Add<Ecs::Games::Agents::AgentRotateByRootMotionSystem::Settings>(
        "Ecs.Games.Agents.AgentRotateByRootMotionSystem.Settings");
    registry.Add<Ecs::Games::Agents::PositionTransformSystem>("PositionTransformSystem");
    registry.Add<Ecs::Games::Agents::RotationTransformSystem>("RotationTransformSystem");
    registry.Add<Ecs::Games::Agents::CoordinateActivationSystem>("CoordinateActivationSystem");
    registry.Add<Ecs::Games::Agents::AgentChangeSpeedSystem>("AgentChangeSpeedSystem");
    registry.Add<Ecs::Games::Agents::PatrolSpeedSystem>("PatrolSpeedSystem");
    registry.Add<Ecs::Games::Agents::LookAtSystem>("LookAtSystem");
}

} // namespace Registries
