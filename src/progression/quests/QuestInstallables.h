/*
 * Pairs each bindable quest class with a string name through VARNHOLT_INSTALLABLE, from quest
 * building through evaluation and completion to notification and failure. The types are written
 * with their full namespace but the names are bare class names, so a name doesn't show whether its
 * class is in Ecs::Quests, Ecs or Ecs::Incidents. RegisterQuest in QuestRegistry.cpp holds the
 * same thirty names in the same order, and an edit here needs its match there to keep the lists
 * alike.
 */
#pragma once

// The quests' bindable classes, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "core/strategies/GenericStrategies.h"
#include "progression/quests/IncidentCompleteCommand.h"
#include "progression/quests/QuestAutotrackedSystem.h"
#include "progression/quests/QuestCleanerSystem.h"
#include "progression/quests/QuestCompletionSystems.h"
#include "progression/quests/QuestConditionCreateProcessor.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEvaluationSystems.h"
#include "progression/quests/QuestEventTest.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestFailedSystems.h"
#include "progression/quests/QuestNotificationSystems.h"
#include "progression/quests/QuestPriorityComparer.h"
#include "progression/quests/QuestRequiredConditionsChecker.h"
#include "progression/quests/QuestReturnToGiverCompleteSystem.h"
#include "progression/quests/QuestSubFactories.h"
#include "progression/quests/QuestsDatabase.h"

VARNHOLT_INSTALLABLE("QuestContextProvider", Ecs::Quests::QuestContextProvider);
VARNHOLT_INSTALLABLE("EnsureThatThereOnlyOneTrackedQuestPostFactory",
                     Ecs::Quests::EnsureThatThereOnlyOneTrackedQuestPostFactory);
// QuestFactory takes its sub-factories as a list in binding order and runs them in that order, so
// the order of binding decides what a quest already has when the next one looks at it.
VARNHOLT_INSTALLABLE("ConditionsQuestSubFactory", Ecs::Quests::ConditionsQuestSubFactory);
VARNHOLT_INSTALLABLE("RewardsQuestSubFactory", Ecs::Quests::RewardsQuestSubFactory);
VARNHOLT_INSTALLABLE("RadioQuestSubFactory", Ecs::Quests::RadioQuestSubFactory);
VARNHOLT_INSTALLABLE("QuestFactory", Ecs::Quests::QuestFactory);
VARNHOLT_INSTALLABLE("QuestConditionCreateProcessor", Ecs::Quests::QuestConditionCreateProcessor);
// Has no fields, so one shared instance and several separate ones sort alike.
VARNHOLT_INSTALLABLE("QuestPriorityComparer", Ecs::Quests::QuestPriorityComparer);
VARNHOLT_INSTALLABLE("QuestsDatabase", Ecs::Quests::QuestsDatabase);
VARNHOLT_INSTALLABLE("QuestConditionChangedSystem", Ecs::Quests::QuestConditionChangedSystem);
// The link between the systems on either side: without it a condition would still get its
// Progress, but its Refreshed would not be handed on to the quest.
VARNHOLT_INSTALLABLE("QuestConditionRefreshedSystem", Ecs::Quests::QuestConditionRefreshedSystem);
VARNHOLT_INSTALLABLE("QuestRefreshedSystem", Ecs::Quests::QuestRefreshedSystem);
VARNHOLT_INSTALLABLE("QuestCreateNextSystem", Ecs::Quests::QuestCreateNextSystem);
VARNHOLT_INSTALLABLE("DecisiveConditionIsCompleteSystem", Ecs::Quests::DecisiveConditionIsCompleteSystem);
VARNHOLT_INSTALLABLE("QuestAutoCompleteSystem", Ecs::Quests::QuestAutoCompleteSystem);
VARNHOLT_INSTALLABLE("QuestCompleteSystem", Ecs::Quests::QuestCompleteSystem);
VARNHOLT_INSTALLABLE("QuestDelayedSystem", Ecs::Quests::QuestDelayedSystem);
VARNHOLT_INSTALLABLE("QuestRequiredConditionsChecker", Ecs::Quests::QuestRequiredConditionsChecker);
VARNHOLT_INSTALLABLE("QuestEventTest", Ecs::Quests::QuestEventTest);
VARNHOLT_INSTALLABLE("QuestCompletedStrategy", Ecs::QuestCompletedStrategy);
// QuestFailedSystem holds this by reference, so it can't be built where no strategy is available.
VARNHOLT_INSTALLABLE("QuestFailedStrategy", Ecs::QuestFailedStrategy);
VARNHOLT_INSTALLABLE("IncidentCompleteCommand", Ecs::Incidents::IncidentCompleteCommand);
VARNHOLT_INSTALLABLE("QuestReturnToGiverCompleteSystem", Ecs::Quests::QuestReturnToGiverCompleteSystem);
VARNHOLT_INSTALLABLE("QuestAutotrackedSystem", Ecs::Quests::QuestAutotrackedSystem);
VARNHOLT_INSTALLABLE("QuestCleanerSystem", Ecs::Quests::QuestCleanerSystem);
VARNHOLT_INSTALLABLE("QuestAddedSystem", Ecs::Quests::QuestAddedSystem);
// Only gathers quests; the listeners hear of them from QuestChangedCleanupSystem, so a scene that
// binds one needs the other.
VARNHOLT_INSTALLABLE("QuestChangedSystem", Ecs::Quests::QuestChangedSystem);
VARNHOLT_INSTALLABLE("QuestChangedCleanupSystem", Ecs::Quests::QuestChangedCleanupSystem);
VARNHOLT_INSTALLABLE("QuestFailedSystem", Ecs::Quests::QuestFailedSystem);
// Independent of QuestFailedSystem: it has its own collector on Fail and needs only the context
// provider.
VARNHOLT_INSTALLABLE("QuestFailedConditionsSystem", Ecs::Quests::QuestFailedConditionsSystem);
// The failure system runs it; its command list may be empty.
