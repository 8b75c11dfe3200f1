#pragma once

// The quest rewards', reward dialogue's and scripted events' bindable classes, as the scene
// installers bind them. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/quests/rewards/QuestCommandWorker.h"
#include "progression/quests/rewards/QuestCompleteOpenDialogueWindowSystem.h"
#include "progression/quests/rewards/QuestRewardProcessor.h"

VARNHOLT_INSTALLABLE("QuestRewardProcessor", Ecs::Quests::QuestRewardProcessor);
VARNHOLT_INSTALLABLE("QuestAutoRewardSystem", Ecs::Quests::QuestAutoRewardSystem);
VARNHOLT_INSTALLABLE("QuestCompleteOpenDialogueWindowSystem", Ecs::Quests::QuestCompleteOpenDialogueWindowSystem);
VARNHOLT_INSTALLABLE("QuestCommandWorker", Ecs::Quests::QuestCommandWorker);
VARNHOLT_INSTALLABLE("QuestCommandsExecuteSystem", Ecs::Quests::QuestCommandsExecuteSystem);
