#pragma once

// The checks that guard an action before its work begins: that the agent can pay its costs, that
// its station is built and that its resource has not been used up. A planner puts them early in a
// batch, so a failed check ends it before the agent walks or animates.

#include "commands/IHumanState.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

namespace Storekeeper {
class IConsumableParametersChecker;
}

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ecs::Humans::States {

// What CheckActionCostHumanState keeps.
struct CheckActionCostHumanStateNeeds {
    ActionsContext& _actions;
    ::Storekeeper::IConsumableParametersChecker& _checker;
    Zelk::Analytics::IAnalytics& _analytics;
};

// Fails when the agent lacks what the action costs: the agent says what it lacks, and for the
// needs and the blockers the scene's analytics hear which action failed on what.
class CheckActionCostHumanState final : public IHumanState,
                                        private Platform::Di::Keeps<CheckActionCostHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float SpeechDuration = 2.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckAction; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What CheckStationBuiltHumanState keeps.
struct CheckStationBuiltHumanStateNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    ActionsContext& _actions;
    StructureContext& _structures;
};

// Fails on a station that is not built yet, opening its construction window.
class CheckStationBuiltHumanState final : public IHumanState,
                                          private Platform::Di::Keeps<CheckStationBuiltHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckStationBuilt; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What CheckResourceStructureUsedHumanState keeps.
struct CheckResourceStructureUsedHumanStateNeeds {
    ActionsContext& _actions;
    StructureContext& _structures;
};

// Fails, silently, on a resource already picked up or used.
class CheckResourceStructureUsedHumanState final
    : public IHumanState,
      private Platform::Di::Keeps<CheckResourceStructureUsedHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckResourceStructureUsed; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

} // namespace Ecs::Humans::States
