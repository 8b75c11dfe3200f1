#pragma once

// The end of a scenario: its analytics, the arrows and quest path its active phase turned off.
// The situational tutorials' reporter lives here, beside the scenarios that call it; the quest
// path's return is kept small here until the guidance builds it.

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

// The situational tutorials' reporter: "SituationalTutorial" / the scenario id with one parameter
// named and valued "Started", "Completed" or "Aborted".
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
