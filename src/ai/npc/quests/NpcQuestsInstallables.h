#pragma once

// The quest givers' state processor, its quest-completed command and the systems that keep states,
// Quest bits and actions in step, as the gameplay and world-map scenes bind them. The composition
// includes this file into its registry (composition/InstallableClasses.h).

#include "ai/npc/quests/QuestNpcStates.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("UpdateQuestClaimerStateProcessor", Ecs::Npc::UpdateQuestClaimerStateProcessor);
VARNHOLT_INSTALLABLE("QuestCompleteUpdateNpcStateCommand", Ecs::Npc::QuestCompleteUpdateNpcStateCommand);
VARNHOLT_INSTALLABLE("SetQuestDoneStateOnConditionSystem", Ecs::Npc::SetQuestDoneStateOnConditionSystem);
VARNHOLT_INSTALLABLE("SetQuestDoneStateSystem", Ecs::Npc::SetQuestDoneStateSystem);
VARNHOLT_INSTALLABLE("SetQuestInProgressStateSystem", Ecs::Npc::SetQuestInProgressStateSystem);
VARNHOLT_INSTALLABLE("NpcChangeActionByQuestCompleteSystem", Ecs::Npc::NpcChangeActionByQuestCompleteSystem);
VARNHOLT_INSTALLABLE("NpcActionsVisibilitySystem", Ecs::Npc::NpcActionsVisibilitySystem);
VARNHOLT_INSTALLABLE("NpcActionsAddedProcessNpcSystem", Ecs::Npc::NpcActionsAddedProcessNpcSystem);
VARNHOLT_INSTALLABLE("NpcChangeActionSystem", Ecs::Npc::NpcChangeActionSystem);
VARNHOLT_INSTALLABLE("SetStateIfCreateQuestSystem", Ecs::Npc::SetStateIfCreateQuestSystem);
VARNHOLT_INSTALLABLE("NpcBehaviourAddedProcessSystem", Ecs::Npc::NpcBehaviourAddedProcessSystem);
