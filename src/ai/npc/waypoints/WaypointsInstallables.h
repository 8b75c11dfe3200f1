#pragma once

// The patrol-route setter, as the gameplay scene binds it. The composition includes this file into
// its registry (composition/InstallableClasses.h).

#include "ai/npc/waypoints/WaypointsSetter.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("WaypointsSetter", Ecs::Npc::Behaviours::WaypointsSetter);
