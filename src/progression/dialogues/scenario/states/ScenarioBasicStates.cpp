/*
 * Carries out the plain steps of a scenario: logging, running configured actions, ending, setting
 * required items, counting and opening the one-time phase. The state objects hold references to
 * services but no progress of their own; input comes from the settings on the state entity, and
 * results go to the brain, the statistics or the shared context. States that read settings through
 * SettingsOf throw when these are absent or of another kind, while logging looks them up itself
 * and carries on without them.
 */
#include "progression/dialogues/scenario/states/ScenarioBasicStates.h"

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/ISaveBridge.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"

#include <string>
#include <vector>

namespace Ecs::Scenario {

void LogScenarioState::Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) { Write(state, "Enter"); }
void LogScenarioState::Update(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) { Write(state, "Update"); }
void LogScenarioState::Exit(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) { Write(state, "Exit"); }

void LogScenarioState::Write(const ScenarioFsmStateEntity& state, std::string_view word) {
    const auto* settings =
        state.hasScenarioFsmStateBlueprint()
            ? dynamic_cast<const LogStateSettings*>(state.scenarioFsmStateBlueprint().Reference.get())
            : nullptr;
    if (settings == nullptr) {
        D::Log("[" + std::string(word) + "LOG]", state.hasStateName() ? state.stateName().Value : std::string());
        return;
    }
    const std::string tag = "[" + settings->Name + "." + std::string(word) + "]";
    switch (settings->LogType) {
    case Fsm::ELogType::Warning:
        D::Warning(tag, settings->Message);
        return;
    case Fsm::ELogType::Log:
        D::Log(tag, settings->Message);
        return;
    // These three levels share one outlet: Exception is logged as an error and nothing is thrown
    // for it.
    case Fsm::ELogType::Error:
    case Fsm::ELogType::Assert:
    case Fsm::ELogType::Exception:
        D::Error(tag, settings->Message);
        return;
    }
    // Reached when the stored number matches no case above. A LogType of 9, for example, puts "9"
    // at the end of the text.
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'LogType', " +
                              std::to_string(static_cast<int>(settings->LogType)) + ")");
}

namespace {

void Run(ScenarioFsmEntity& brain, const ExecuteActionsStateSettings& settings) {
    // List order is run order, so a later action sees what an earlier one changed in the brain.
    for (const ScenarioActionRef& action : settings.Actions) action->Execute(brain);
}

} // namespace

void ExecuteActionsState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    // The settings are fetched before the flag is tested, so a state without them throws even if
    // it has nothing to run at entry.
    const auto& settings = SettingsOf<ExecuteActionsStateSettings>(state);
    if (settings.ExecuteAtEnter) Run(brain, settings);
}

void ExecuteActionsState::Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    const auto& settings = SettingsOf<ExecuteActionsStateSettings>(state);
    if (settings.ExecuteAtUpdate) Run(brain, settings);
}

void ExecuteActionsState::Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    const auto& settings = SettingsOf<ExecuteActionsStateSettings>(state);
    if (settings.ExecuteAtExit) Run(brain, settings);
}

void ScenarioCompleteState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) {
    // The result is stored before the handler is called, so the handler can already read it from
    // the brain.
    brain.ReplaceScenarioComplete(true);
    _finishHandler.OnFinish(brain);
}

void ScenarioTerminatedState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) {
    brain.ReplaceScenarioComplete(false);
    _finishHandler.OnFinish(brain);
}

void SetRequiredItemsScenarioState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    // ArrowPointAtRequiredInventoryItemState throws on a brain without this list, so this step has
    // to come before it.
    brain.ReplaceScenarioRequiredItems(SettingsOf<SetRequiredItemsStateSettings>(state).RequiredItems);
}

void IncrementStatisticsState::Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) {
    _statistics.IncrementValue(SettingsOf<IncrementStatisticsStateSettings>(state).Key, 1.0);
}

void SaveStatisticsState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    const std::string& key = SettingsOf<SaveStatisticsStateSettings>(state).Key;
    // This is the total at the moment of entry. A later increment shows in the blackboard after
    // this state is entered again.
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, key, _statistics.GetEntry(key).Total);
}

void ActiveOneTimeScenarioState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) {
    SharedContext& shared = _shared.Context();
    brain.isActiveState(true);
    // The list is copied, extended and handed back whole: [A, B] becomes [A, B, C] for scenario C.
    // An id that is already listed is added once more.
    std::vector<ScenarioId> completed;
    if (shared.hasCompletedOneTimeScenarios()) completed = shared.completedOneTimeScenarios().List;
    completed.push_back(brain.scenarioId().Value);
    if (shared.hasCompletedOneTimeScenarios())
        shared.ReplaceCompletedOneTimeScenarios(completed);
    else
        shared.SetCompletedOneTimeScenarios(completed);
    if (brain.isDisableArrowsInActiveState()) {
        shared.isDisableArrowDestinationAddress(true);
        _dudero.isBlockQuestUiPath(true);
    }
    // The save is asked for last, when the list and the flags above are already in place.
    _saveBridge.Save(false);
}

} // namespace Ecs::Scenario
