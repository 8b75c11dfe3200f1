#pragma once

// The quests' bindable classes, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/quests/QuestConditionCreateProcessor.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestPriorityComparer.h"
#include "progression/quests/QuestSubFactories.h"
#include "progression/quests/QuestsDatabase.h"

VARNHOLT_INSTALLABLE("QuestContextProvider", Ecs::Quests::QuestContextProvider);
VARNHOLT_INSTALLABLE("EnsureThatThereOnlyOneTrackedQuestPostFactory",
                     Ecs::Quests::EnsureThatThereOnlyOneTrackedQuestPostFactory);
VARNHOLT_INSTALLABLE("ConditionsQuestSubFactory", Ecs::Quests::ConditionsQuestSubFactory);
VARNHOLT_INSTALLABLE("RewardsQuestSubFactory", Ecs::Quests::RewardsQuestSubFactory);
VARNHOLT_INSTALLABLE("RadioQuestSubFactory", Ecs::Quests::RadioQuestSubFactory);
VARNHOLT_INSTALLABLE("QuestFactory", Ecs::Quests::QuestFactory);
VARNHOLT_INSTALLABLE("QuestConditionCreateProcessor", Ecs::Quests::QuestConditionCreateProcessor);
VARNHOLT_INSTALLABLE("QuestPriorityComparer", Ecs::Quests::QuestPriorityComparer);
VARNHOLT_INSTALLABLE("QuestsDatabase", Ecs::Quests::QuestsDatabase);
