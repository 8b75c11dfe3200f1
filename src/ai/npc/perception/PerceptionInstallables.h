#pragma once

// The sight, wariness and hostility systems, as the gameplay scene binds them. The composition
// includes this file into its registry (composition/InstallableClasses.h).

#include "ai/npc/perception/HostilitySystems.h"
#include "ai/npc/perception/NpcVisionSystem.h"
#include "ai/npc/perception/PerceptionGizmos.h"
#include "ai/npc/perception/WarinessSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AddHostileTeamSystem", Ecs::Npc::AddHostileTeamSystem);
VARNHOLT_INSTALLABLE("NpcVisionSystem", Ecs::Npc::NpcVisionSystem);
VARNHOLT_INSTALLABLE("NpcVisionGizmoSystem", Ecs::Npc::NpcVisionGizmoSystem);
VARNHOLT_INSTALLABLE("NpcVisionWarinessSystem", Ecs::Npc::NpcVisionWarinessSystem);
VARNHOLT_INSTALLABLE("NpcHearingWarinessSystem", Ecs::Npc::NpcHearingWarinessSystem);
VARNHOLT_INSTALLABLE("ResetWarinessStealthBuffSystem", Ecs::Npc::ResetWarinessStealthBuffSystem);
VARNHOLT_INSTALLABLE("NpcFoundPlayerSystem", Ecs::Npc::NpcFoundPlayerSystem);
VARNHOLT_INSTALLABLE("NpcChangePursueWeightSystem", Ecs::Npc::NpcChangePursueWeightSystem);
