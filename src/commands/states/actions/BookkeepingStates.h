#pragma once

// The states that settle an action after its work: they charge its costs and grant its rewards,
// write the action log, count statistics, and the analytics step that has nothing left to do.
// Each does nothing for a command that has already failed, so an interrupted action charges no
// cost, grants no reward and counts nothing.

#include "commands/IHumanState.h"
#include "ecs/Actions/ActionsFwd.h"
#include "platform/di/Injection.h"

namespace Storekeeper {
class IConsumableParametersEvaluator;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Hud {
class ActionLogMessageBuilder;
}

namespace Ecs::Humans::States {

// What CompleteActionHumanState keeps.
struct CompleteActionHumanStateNeeds {
    ActionsContext& _actions;
    ::Storekeeper::IConsumableParametersEvaluator& _evaluator;
};

// Charges the action's costs to the agent and grants its rewards, each spread over a second.
class CompleteActionHumanState final : public IHumanState, private Platform::Di::Keeps<CompleteActionHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpreadDuration = 1.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CompleteAction; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What LogActionHumanState keeps.
struct LogActionHumanStateNeeds {
    ActionsContext& _actions;
    Ui::Hud::ActionLogMessageBuilder& _log;
};

// Tells, above the agent, what the action gave and what it cost.
class LogActionHumanState final : public IHumanState, private Platform::Di::Keeps<LogActionHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::LogAction; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What IncrementStatisticsHumanState keeps.
struct IncrementStatisticsHumanStateNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts the command's statistic once in total and once under each of its prefixes ("p.key").
class IncrementStatisticsHumanState final : public IHumanState,
                                            private Platform::Di::Keeps<IncrementStatisticsHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::IncrementStatistics; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// Completes at once. The planners still give these commands their analytics parameters, which
// nothing reads any more.
class AnalyticsHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Analytics; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

} // namespace Ecs::Humans::States
