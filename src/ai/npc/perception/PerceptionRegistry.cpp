// The sight, wariness and hostility systems, as the gameplay scene binds them. The composition

#include "ai/npc/perception/HostilitySystems.h"
#include "ai/npc/perception/NpcVisionSystem.h"
#include "ai/npc/perception/PerceptionGizmos.h"
#include "ai/npc/perception/WarinessSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Enters the perception systems in the registry, each under its class name without the namespace.
// The names are plain text, not derived from the types, so renaming a class leaves its key
// unchanged. WarinessGizmoSystem is not entered here, although its header is included for
// NpcVisionGizmoSystem.
void RegisterPerception(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::AddHostileTeamSystem>("AddHostileTeamSystem");
    registry.Add<Ecs::Npc::NpcVisionSystem>("NpcVisionSystem");
    registry.Add<Ecs::Npc::NpcVisionGizmoSystem>("NpcVisionGizmoSystem");
    registry.Add<Ecs::Npc::NpcVisionWarinessSystem>("NpcVisionWarinessSystem");
    registry.Add<Ecs::Npc::NpcHearingWarinessSystem>("NpcHearingWarinessSystem");
    registry.Add<Ecs::Npc::ResetWarinessStealthBuffSystem>("ResetWarinessStealthBuffSystem");
    registry.Add<Ecs::Npc::NpcFoundPlayerSystem>("NpcFoundPlayerSystem");
    registry.Add<Ecs::Npc::NpcChangePursueWeightSystem>("NpcChangePursueWeightSystem");
}

} // namespace Registries
