/*
 * Settles an action in Exit: its costs and rewards go to the evaluator, the whole action goes to
 * the log builder, and the command's statistic is counted. The states share no data of their own;
 * those that need the action look it up from the command again, and do nothing if it is gone.
 */
#include "commands/states/actions/BookkeepingStates.h"

#include "commands/states/HumanStateRules.h"
#include "commands/states/actions/ActionStateSupport.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/hud/ActionLogMessageBuilder.h"

#include <span>
#include <string>

namespace Ecs::Humans::States {

namespace {

using Rules = HumanStateRules;
using Support = ActionStateSupport;

// The component and its array must both be there before callers dereference it. An array that is
// present but empty still counts.
bool HasCosts(const ActionsEntity& action) { return action.hasConsumeParameters() && action.consumeParameters().Array; }

bool HasRewards(const ActionsEntity& action) { return action.hasRewardParameters() && action.rewardParameters().Array; }

} // namespace

void CompleteActionHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    const ActionsEntity* action = Support::ActionOf(_actions, command);
    if (action == nullptr) return;
    if (HasCosts(*action)) {
        _evaluator.Consume(agent.id().Value, SpreadDuration, std::span(*action->consumeParameters().Array));
    }
    if (HasRewards(*action)) {
        _evaluator.Evaluate(agent.id().Value, SpreadDuration, std::span(*action->rewardParameters().Array));
    }
}

void LogActionHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    const ActionsEntity* action = Support::ActionOf(_actions, command);
    // An action with neither costs nor rewards leaves no log entry.
    if (action == nullptr || (!HasCosts(*action) && !HasRewards(*action))) return;
    _log.CreateConsumeLog(agent, *action);
}

void IncrementStatisticsHumanState::Exit(GameEntity&, CommandEntity& command) {
    if (Rules::IsFailed(command) || !command.hasStatisticKey()) return;
    const std::string& key = command.statisticKey().Value;
    _statistics.IncrementValue(key, 1);
    // Key "wood" with prefixes "day" and "camp" raises "wood", "day.wood" and "camp.wood" by one
    // each; without prefixes only "wood" is raised.
    for (const std::string& prefix : command.statisticKey().Prefix) _statistics.IncrementValue(prefix + "." + key, 1);
}

} // namespace Ecs::Humans::States
