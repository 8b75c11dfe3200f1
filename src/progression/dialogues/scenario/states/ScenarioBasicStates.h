#pragma once

#include "progression/dialogues/scenario/ScenarioFinishHandler.h"
#include "progression/dialogues/scenario/states/ScenarioStateSupport.h"

#include <string_view>

class SharedContext;
namespace Shared {
class SharedContextProvider;
}
class DuderoContext;

namespace Zelk::Statistics {
class IStatistics;
}

namespace Saves {
class ISaveBridge;
}

namespace Ecs::Scenario {

// Does nothing: the brain waits here for a transition.
class IdleScenarioState final : public AScenarioState<EScenarioFsmState::Idle> {};

// Writes a line at entry, every update and exit: "[Name.Enter]" and the message at the settings'
// level, or "[EnterLOG]" and the state's name without settings.
class LogScenarioState final : public AScenarioState<EScenarioFsmState::Log> {
public:
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;

private:
    static void Write(const ScenarioFsmStateEntity& state, std::string_view word);
};

// Runs the settings' actions at entry, each update and exit as its flags say; an action that fails
// stops the rest of the list.
class ExecuteActionsState final : public AScenarioState<EScenarioFsmState::ExecuteActions> {
public:
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// What the two ending states keep.
struct ScenarioEndNeeds {
    ScenarioFinishHandler& _finishHandler;
};

// Ends the scenario with success, then hands it to the finish handler.
class ScenarioCompleteState final : public AScenarioState<EScenarioFsmState::ScenarioComplete>,
                                    private Platform::Di::Keeps<ScenarioEndNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// Ends the scenario without success, then hands it to the finish handler.
class ScenarioTerminatedState final : public AScenarioState<EScenarioFsmState::ScenarioTerminated>,
                                      private Platform::Di::Keeps<ScenarioEndNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// Gives the brain the settings' required items. A second entry replaces the list: the later state
// decides.
class SetRequiredItemsScenarioState final : public AScenarioState<EScenarioFsmState::SetRequiredItems> {
public:
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// What the statistics states keep.
struct ScenarioStatisticsNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts the settings' key up by one at entry.
class IncrementStatisticsState final : public AScenarioState<EScenarioFsmState::IncrementStatistics>,
                                       private Platform::Di::Keeps<ScenarioStatisticsNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// Stores the total of the settings' counter in the blackboard under the counter's key.
class SaveStatisticsState final : public AScenarioState<EScenarioFsmState::SaveStatistics>,
                                  private Platform::Di::Keeps<ScenarioStatisticsNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// What ActiveOneTimeScenarioState keeps.
struct ActiveOneTimeScenarioNeeds {
    // The project's Shared context: the completed list outlives the scene and reaches the save.
    ::Shared::SharedContextProvider& _shared;
    DuderoContext& _dudero;
    Saves::ISaveBridge& _saveBridge;
};

// Starts the scenario's active phase: marks the brain, remembers the scenario as completed, turns the
// arrows off when the scenario asks, and asks for a save.
class ActiveOneTimeScenarioState final : public AScenarioState<EScenarioFsmState::ActiveOneTimeScenario>,
                                         private Platform::Di::Keeps<ActiveOneTimeScenarioNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

} // namespace Ecs::Scenario
