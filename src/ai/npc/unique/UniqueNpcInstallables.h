#pragma once

// The named characters' load and save steps, as the project's NPC installer and the gameplay scene
// bind them. The composition includes this file into its registry (composition/InstallableClasses.h).

#include "ai/npc/unique/NpcSaveProcessors.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("NpcContextLoadProcessor", Ecs::Npc::NpcContextLoadProcessor);
VARNHOLT_INSTALLABLE("NpcContextSaveProcessor", Ecs::Npc::NpcContextSaveProcessor);
VARNHOLT_INSTALLABLE("NpcCharacterSaveProcessor", Ecs::Npc::NpcCharacterSaveProcessor);
