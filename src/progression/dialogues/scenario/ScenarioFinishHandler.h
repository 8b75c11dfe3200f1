#pragma once

// The end of a scenario: its analytics, the arrows and quest path its active phase turned off.
// Two services it needs are kept small here until their owners build them: the situational
// tutorials' analytics and the quest path's return.

#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"
#include "platform/di/Injection.h"

#include <string>

class DuderoContext;
class SharedContext;
namespace Shared {
class SharedContextProvider;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Ecs::Quests {
class QuestContextProvider;
}

namespace Ecs::Scenario {

// What SituationalTutorialAnalytics keeps.
struct SituationalTutorialAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// Least stand-in of the analytics reporters: the event "SituationalTutorial", the scenario id as
// sub-event and one parameter named and valued by the word, sent at once.
class SituationalTutorialAnalytics : private Platform::Di::Keeps<SituationalTutorialAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    void OnTutorialStarted(const std::string& scenarioId) { Send(scenarioId, "Started"); }
    void OnTutorialCompleted(const std::string& scenarioId) { Send(scenarioId, "Completed"); }
    void OnTutorialAborted(const std::string& scenarioId) { Send(scenarioId, "Aborted"); }

private:
    void Send(const std::string& scenarioId, const std::string& word);
};

// What QuestUiPathProcessor keeps.
struct QuestUiPathProcessorNeeds {
    DuderoContext& _dudero;
    Quests::QuestContextProvider& _quests;
};

// Least stand-in of the quest guidance's interface path: while the path is not blocked, it clears
// the guidance path and points it at the interface targets of the on-screen quest's first
// unfinished condition that has targets.
class QuestUiPathProcessor : private Platform::Di::Keeps<QuestUiPathProcessorNeeds> {
public:
    using Keeps::Keeps;

    void ActivatePath();
};

// What ScenarioFinishHandler keeps.
struct ScenarioFinishHandlerNeeds {
    DuderoContext& _dudero;
    ::Shared::SharedContextProvider& _shared;
    SituationalTutorialAnalytics& _analytics;
    QuestUiPathProcessor& _questUiPathProcessor;
};

// Called once a brain has its ScenarioComplete: the active phase ends, a situational tutorial
// reports "Completed" or "Aborted", and a scenario that turned the arrows off turns them back on.
class ScenarioFinishHandler : private Platform::Di::Keeps<ScenarioFinishHandlerNeeds> {
public:
    using Keeps::Keeps;

    void OnFinish(ScenarioFsmEntity& brain);
};

} // namespace Ecs::Scenario
