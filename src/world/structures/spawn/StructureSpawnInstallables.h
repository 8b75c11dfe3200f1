#pragma once

// The systems of spawn structures, as the gameplay scene binds them. The composition includes this
// file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/structures/spawn/SpawnSystems.h"

VARNHOLT_INSTALLABLE("AddStartLongAnimationFromSpawnPointSystem",
                     Ecs::Structures::AddStartLongAnimationFromSpawnPointSystem);
VARNHOLT_INSTALLABLE("SpawnNpcFromStructureSystem", Ecs::Structures::SpawnNpcFromStructureSystem);
VARNHOLT_INSTALLABLE("SpawnPointAngryTargetSetAngrySystem", Ecs::Structures::SpawnPointAngryTargetSetAngrySystem);
