#pragma once

// The end of a scenario: its analytics, the arrows and quest path its active phase turned off.
// The situational tutorials' reporter lives here, beside the scenarios that call it.

#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"
#include "platform/di/Injection.h"
#include "ui/guidance/pointing/UiPathPointing.h"

#include <string>

class DuderoContext;
class SharedContext;
namespace Shared {
class SharedContextProvider;
}
namespace Zelk::Analytics {
class IAnalytics;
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

// What ScenarioFinishHandler keeps.
struct ScenarioFinishHandlerNeeds {
    DuderoContext& _dudero;
    ::Shared::SharedContextProvider& _shared;
    SituationalTutorialAnalytics& _analytics;
    Duderos::QuestUiPathProcessor& _questUiPathProcessor;
};

// Called once a brain has its ScenarioComplete: the active phase ends, a situational tutorial
// reports "Completed" or "Aborted", and a scenario that turned the arrows off turns them back on.
class ScenarioFinishHandler : private Platform::Di::Keeps<ScenarioFinishHandlerNeeds> {
public:
    using Keeps::Keeps;

    void OnFinish(ScenarioFsmEntity& brain);
};

} // namespace Ecs::Scenario
