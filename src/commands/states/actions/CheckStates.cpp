/*
 * Stops an action that can't go ahead by failing its command, the status that other states consult
 * through HumanStateRules. The cost check does its work in Exit, the station and resource checks
 * in Enter, and none of them holds the batch. Each finds its action or structure from the command,
 * and finding nothing counts as a pass.
 */
#include "commands/states/actions/CheckStates.h"

#include "commands/states/HumanStateRules.h"
#include "commands/states/actions/ActionStateSupport.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "services/analytics/IAnalytics.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/BuildStationPanel.h"

#include <span>
#include <string>

namespace Ecs::Humans::States {

namespace {

using Rules = HumanStateRules;
using Support = ActionStateSupport;
using ::Storekeeper::EConsumableParameter;

// The lacks the agent names, and that the scene's analytics count.
bool IsNamedLack(EConsumableParameter parameter) {
    // None also lands in the default, but the caller has returned on None before it asks.
    switch (parameter) {
    case EConsumableParameter::Thirst:
    case EConsumableParameter::Hunger:
    case EConsumableParameter::Stamina:
    case EConsumableParameter::Blockers:
        return true;
    default:
        return false;
    }
}

} // namespace

// --- Costs ---

void CheckActionCostHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    // A command that failed earlier gets no second message and no analytics event.
    if (Rules::IsFailed(command)) return;
    const ActionsEntity* action = Support::ActionOf(_actions, command);
    // An action gone meanwhile costs nothing.
    if (action == nullptr || !action->hasConsumeParameters() || !action->consumeParameters().Array) return;
    // The checker names a single lack, so an agent short of several things speaks of just one;
    // None means it can pay.
    const EConsumableParameter lack =
        _checker.IsEnough(agent.id().Value, std::span(*action->consumeParameters().Array));
    if (lack == EConsumableParameter::None) return;

    Rules::Fail(command);
    std::string message = "Message.NotEnough.Default";
    if (IsNamedLack(lack)) {
        const std::string name = ::Storekeeper::ToString(lack);
        // The same text forms the message key and the analytics sub-event, so a change to what
        // ToString returns alters both.
        message = "Message.NotEnough." + name;
        // Before a scene has stored its name there is none to report, which is no reason to fail
        // the check any other way.
        const std::string scene = _analytics.HasValue("SceneName") ? _analytics.GetValue("SceneName") : std::string();
        const std::string verb =
            action->hasAction() ? Structures::Texts::ActionTypeText(action->action().Type) : std::string();
        // A stored scene "Camp" gives the event "SceneCamp"; with no scene stored it is plain
        // "Scene". An action without a type reports an empty verb.
        _analytics.Create("Scene" + scene).SubEvent(name).SetParameter("ActionFail", verb).Flush();
    }
    // Outside the branch, so a lack without a name of its own is still spoken, with the default
    // message, though not counted.
    Games::GameContextExtensions::Speak(agent, Games::EMessageType::Error, message, false, SpeechDuration);
}

// --- Station ---

void CheckStationBuiltHumanState::Enter(GameEntity&, CommandEntity& command) {
    StructureEntity* structure = Support::StructureOf(_actions, _structures, command);
    // No structure, a structure that is no station, and a finished station all pass.
    if (structure == nullptr || !structure->hasStation() || structure->isBuilt()) return;
    _opener.OpenWindow<::Stations::Ui::BuildStationWindow, StructureEntity*>(
        structure, Tarvesk::Windows::EOpenWindowType::Default);
    // The batch doesn't wait for the window: the command fails as soon as opening returns.
    Rules::Fail(command);
}

// --- Resource ---

void CheckResourceStructureUsedHumanState::Enter(GameEntity&, CommandEntity& command) {
    const StructureEntity* structure = Support::StructureOf(_actions, _structures, command);
    // A structure without a recorded state counts as still usable.
    if (structure == nullptr || !structure->hasCurrentStructureState()) return;
    const Structures::EStructureState state = structure->currentStructureState().State;
    if (state == Structures::EStructureState::PickUpEnd || state == Structures::EStructureState::Used) {
        Rules::Fail(command);
    }
}

} // namespace Ecs::Humans::States
