#pragma once

// The sensor runner, hearing, the noise-source systems and the visibility and push systems, as the
// gameplay scene binds them. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "ai/npc/sensors/NoiseSourceSystems.h"
#include "ai/npc/sensors/NpcExecuteSensorSystem.h"
#include "ai/npc/sensors/NpcHearingSystem.h"
#include "ai/npc/sensors/NpcPushAwaySystems.h"
#include "ai/npc/sensors/NpcVisibleSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("NpcExecuteSensorSystem", Ecs::Npc::NpcExecuteSensorSystem);
VARNHOLT_INSTALLABLE("NpcHearingSystem", Ecs::Npc::NpcHearingSystem);
VARNHOLT_INSTALLABLE("CheckNoiseSourceLifetimeSystem", Ecs::Npc::CheckNoiseSourceLifetimeSystem);
VARNHOLT_INSTALLABLE("HearingGameCommand", Ecs::Npc::HearingGameCommand);
VARNHOLT_INSTALLABLE("NpcVisibleProcessor", Ecs::Npc::NpcVisibleProcessor);
VARNHOLT_INSTALLABLE("NpcStructurePushAwayPlayerSystem", Ecs::Npc::NpcStructurePushAwayPlayerSystem);
VARNHOLT_INSTALLABLE("NpcPushAwaySystem", Ecs::Npc::NpcPushAwaySystem);
VARNHOLT_INSTALLABLE("NpcNearestSystem", Ecs::Npc::NpcNearestSystem);
VARNHOLT_INSTALLABLE("NpcInCameraSystem", Ecs::Npc::NpcInCameraSystem);
VARNHOLT_INSTALLABLE("NpcHearingStrategy", Ecs::Npc::NpcHearingStrategy);
VARNHOLT_INSTALLABLE("NoiseSourceDestroyedCleanUpSystem", Ecs::Npc::NoiseSourceDestroyedCleanUpSystem);
