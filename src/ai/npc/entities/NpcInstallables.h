#pragma once

// The NPC population's bindable classes, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/entities/NpcHealthBarSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("NpcContextProvider", Ecs::Npc::NpcContextProvider);
VARNHOLT_INSTALLABLE("NpcDatabase", Ecs::Npc::NpcDatabase);
VARNHOLT_INSTALLABLE("NpcShowHealthBarInHostileSystem", Ecs::Npc::NpcShowHealthBarInHostileSystem);
VARNHOLT_INSTALLABLE("NpcShowHealthBarHostileTeamSystem", Ecs::Npc::NpcShowHealthBarHostileTeamSystem);
VARNHOLT_INSTALLABLE("NpcShowHealthBarAfterTackingDamageSystem", Ecs::Npc::NpcShowHealthBarAfterTackingDamageSystem);
