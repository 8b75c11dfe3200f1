// The quests' bindable classes, as the installers bind them.

#include "core/strategies/GenericStrategies.h"
#include "platform/di/catalog/Registration.h"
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

namespace Registries {

// Adds each class to the registry under its bare class name. The type is a template argument and
// the name a separate string, so the compiler won't notice when the two drift apart: after
// renaming a class, the string has to be changed by hand. The names and their order are those of
// QuestInstallables.h.
void RegisterQuest(Composition::Registry& registry) {
    // Has a second constructor, marked with the ByHand tag, for callers that already hold a
    // QuestContext; the plain one takes the quest context out of Contexts.
    registry.Add<Ecs::Quests::QuestContextProvider>("QuestContextProvider");
    registry.Add<Ecs::Quests::EnsureThatThereOnlyOneTrackedQuestPostFactory>(
        "EnsureThatThereOnlyOneTrackedQuestPostFactory");
    registry.Add<Ecs::Quests::ConditionsQuestSubFactory>("ConditionsQuestSubFactory");
    registry.Add<Ecs::Quests::RewardsQuestSubFactory>("RewardsQuestSubFactory");
    registry.Add<Ecs::Quests::RadioQuestSubFactory>("RadioQuestSubFactory");
    // Serves both as the IQuestFactory that takes requests and as the execute system that builds
    // them. Both roles must reach the same object: requests queued in one instance are never built
    // by the Execute of another.
    registry.Add<Ecs::Quests::QuestFactory>("QuestFactory");
    registry.Add<Ecs::Quests::QuestConditionCreateProcessor>("QuestConditionCreateProcessor");
    registry.Add<Ecs::Quests::QuestPriorityComparer>("QuestPriorityComparer");
    registry.Add<Ecs::Quests::QuestsDatabase>("QuestsDatabase");
    registry.Add<Ecs::Quests::QuestConditionChangedSystem>("QuestConditionChangedSystem");
    registry.Add<Ecs::Quests::QuestConditionRefreshedSystem>("QuestConditionRefreshedSystem");
    registry.Add<Ecs::Quests::QuestRefreshedSystem>("QuestRefreshedSystem");
    // Depends on IQuestFactory as well as the context provider, unlike the three evaluation
    // systems above it.
    registry.Add<Ecs::Quests::QuestCreateNextSystem>("QuestCreateNextSystem");
    registry.Add<Ecs::Quests::DecisiveConditionIsCompleteSystem>("DecisiveConditionIsCompleteSystem");
    registry.Add<Ecs::Quests::QuestAutoCompleteSystem>("QuestAutoCompleteSystem");
    registry.Add<Ecs::Quests::QuestCompleteSystem>("QuestCompleteSystem");
    registry.Add<Ecs::Quests::QuestDelayedSystem>("QuestDelayedSystem");
    registry.Add<Ecs::Quests::QuestRequiredConditionsChecker>("QuestRequiredConditionsChecker");
    // Holds a single state that one side sets and another reads, so both have to be given the same
    // instance within a scene.
    registry.Add<Ecs::Quests::QuestEventTest>("QuestEventTest");
    registry.Add<Ecs::QuestCompletedStrategy>("QuestCompletedStrategy");
    registry.Add<Ecs::QuestFailedStrategy>("QuestFailedStrategy");
    registry.Add<Ecs::Incidents::IncidentCompleteCommand>("IncidentCompleteCommand");
    registry.Add<Ecs::Quests::QuestReturnToGiverCompleteSystem>("QuestReturnToGiverCompleteSystem");
    registry.Add<Ecs::Quests::QuestAutotrackedSystem>("QuestAutotrackedSystem");
    registry.Add<Ecs::Quests::QuestCleanerSystem>("QuestCleanerSystem");
    registry.Add<Ecs::Quests::QuestAddedSystem>("QuestAddedSystem");
    // Shares its QuestChangedPendingQuests with the clean-up system on the next line; with
    // separate sets, the quests gathered here would never be announced.
    registry.Add<Ecs::Quests::QuestChangedSystem>("QuestChangedSystem");
    registry.Add<Ecs::Quests::QuestChangedCleanupSystem>("QuestChangedCleanupSystem");
    registry.Add<Ecs::Quests::QuestFailedSystem>("QuestFailedSystem");
    registry.Add<Ecs::Quests::QuestFailedConditionsSystem>("QuestFailedConditionsSystem");
}

} // namespace Registries
