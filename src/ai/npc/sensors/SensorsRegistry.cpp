// The sensor runner, hearing, the noise-source systems and the visibility and push systems, as the

#include "ai/npc/sensors/NoiseSourceSystems.h"
#include "ai/npc/sensors/NpcCompanionSystems.h"
#include "ai/npc/sensors/NpcExecuteSensorSystem.h"
#include "ai/npc/sensors/NpcHearingGizmoSystem.h"
#include "ai/npc/sensors/NpcHearingSystem.h"
#include "ai/npc/sensors/NpcHideSystems.h"
#include "ai/npc/sensors/NpcPushAwaySystems.h"
#include "ai/npc/sensors/NpcViewSystems.h"
#include "ai/npc/sensors/NpcVisibleSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Pairs each class with a string that spells its unqualified name. The string is a plain literal,
// so renaming a class does not change it. Names that also occur in SensorsInstallables.h are spelt
// the same there, so a rename has to touch both lists.
void RegisterSensors(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::NpcExecuteSensorSystem>("NpcExecuteSensorSystem");
    registry.Add<Ecs::Npc::NpcHearingSystem>("NpcHearingSystem");
    // The gizmo system is in this list but not in SensorsInstallables.h, and the same goes for the
    // entries from PlayerTriggerNpcSystem down.
    registry.Add<Ecs::Npc::NpcHearingGizmoSystem>("NpcHearingGizmoSystem");
    registry.Add<Ecs::Npc::CheckNoiseSourceLifetimeSystem>("CheckNoiseSourceLifetimeSystem");
    registry.Add<Ecs::Npc::HearingGameCommand>("HearingGameCommand");
    // NpcNearestSystem and NpcInCameraSystem each hold a reference to INpcVisibleProcessor, the
    // interface this class names in its Injection alias. Neither can be constructed without an
    // implementation of it, so this entry belongs with those two.
    registry.Add<Ecs::Npc::NpcVisibleProcessor>("NpcVisibleProcessor");
    registry.Add<Ecs::Npc::NpcStructurePushAwayPlayerSystem>("NpcStructurePushAwayPlayerSystem");
    registry.Add<Ecs::Npc::NpcPushAwaySystem>("NpcPushAwaySystem");
    registry.Add<Ecs::Npc::NpcNearestSystem>("NpcNearestSystem");
    registry.Add<Ecs::Npc::NpcInCameraSystem>("NpcInCameraSystem");
    // Unlike the systems around it, this entry and HearingGameCommand do not carry the System
    // suffix; the string still follows the class name exactly.
    registry.Add<Ecs::Npc::NpcHearingStrategy>("NpcHearingStrategy");
    registry.Add<Ecs::Npc::NoiseSourceDestroyedCleanUpSystem>("NoiseSourceDestroyedCleanUpSystem");
    registry.Add<Ecs::Npc::PlayerTriggerNpcSystem>("PlayerTriggerNpcSystem");
    registry.Add<Ecs::Npc::SetGameInCameraFrustumSystem>("SetGameInCameraFrustumSystem");
    registry.Add<Ecs::Npc::HideCorpsesProvider>("HideCorpsesProvider");
    registry.Add<Ecs::Npc::NpcHideSystem>("NpcHideSystem");
    registry.Add<Ecs::Npc::ScoutWorkingSystem>("ScoutWorkingSystem");
    registry.Add<Ecs::Npc::NpcSceneObjectHideSystem>("NpcSceneObjectHideSystem");
    registry.Add<Ecs::Npc::NpcActivateEnemyOnStartSystem>("NpcActivateEnemyOnStartSystem");
    registry.Add<Ecs::Npc::NpcActivateByFloorSystem>("NpcActivateByFloorSystem");
    registry.Add<Ecs::Npc::NpcFollowSystem>("NpcFollowSystem");
    registry.Add<Ecs::Npc::SubordinateNpcStateChangedSystem>("SubordinateNpcStateChangedSystem");
    registry.Add<Ecs::Npc::PetStayNpcStateChangedListener>("PetStayNpcStateChangedListener");
    registry.Add<Ecs::Npc::PetFollowNpcStateChangedListener>("PetFollowNpcStateChangedListener");
    registry.Add<Ecs::Npc::PetNpcGoToBaseOnExitController>("PetNpcGoToBaseOnExitController");
}

} // namespace Registries
