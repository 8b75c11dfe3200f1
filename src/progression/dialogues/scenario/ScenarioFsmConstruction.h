#pragma once

#include "ai/fsm/AStatesBuilder.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/fsm/keys/Scenario/EScenarioFsmState.h"
#include "ai/fsm/keys/Scenario/IScenarioFsmState.h"
#include "ai/fsm/keys/Scenario/IScenarioFsmTransition.h"
#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioFsmStateStrategy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ecs::Scenario {

class ScenarioFsmStatesBuilder;

// A scenario brain's entities and transitions, for the states builder. Transitions store the
// destination entity's id.
struct ScenarioFsmBuildKinds {
    using Brain = ScenarioFsmEntity;
    using State = ScenarioFsmStateEntity;
    using StateContext = ScenarioFsmStateContext;
    using Condition = std::shared_ptr<const IScenarioFsmTransitionCondition>;
    using Transition = ScenarioFsmTransitionRef;
    static constexpr const char* Owner = "[ScenarioFsmStatesBuilder]";
    static Transition MakeTransition(::InstanceId destination, Condition condition, bool isAny);
    static auto& Transitions(State& state);
    static auto& Triggers(State& state);
};

} // namespace Ecs::Scenario

extern template class Ecs::Fsm::AStatesBuilder<Ecs::Scenario::ScenarioFsmStatesBuilder,
                                               Ecs::Scenario::ScenarioFsmBuildKinds>;

namespace Ecs::Scenario {

// What ScenarioFsmStatesBuilder keeps.
struct ScenarioFsmStatesBuilderNeeds {
    ScenarioFsmContext& _tutorialFsm;
    ScenarioFsmStateContext& _tutorialFsmState;
};

// Builds one brain at a time for the factory: its states by blueprint id, then their transitions.
class ScenarioFsmStatesBuilder : public Fsm::AStatesBuilder<ScenarioFsmStatesBuilder, ScenarioFsmBuildKinds>,
                                 private Platform::Di::Keeps<ScenarioFsmStatesBuilderNeeds> {
public:
    // The state objects bound in the scene, in binding order: a later one of a kind replaces the earlier.
    ScenarioFsmStatesBuilder(const ScenarioFsmStatesBuilderNeeds& needs,
                             std::vector<IScenarioFsmState*> implementations);

    // Starts a brain; throws "Current data != null" while another is under construction.
    ScenarioFsmStatesBuilder& Create();
    // A kind without a bound state object logs and throws.
    ScenarioFsmStateEntity& CreateState(std::uint32_t id, const std::string& name, EScenarioFsmState kind);

private:
    std::unordered_map<EScenarioFsmState, IScenarioFsmState*> _implementations;
};

// What ScenarioFsmFactory keeps.
struct ScenarioFsmFactoryNeeds {
    ScenarioFsmStatesBuilder& _builder;
};

// Turns a scenario blueprint into a brain with one state entity per concrete state, their
// transitions and the declared variables, in the start state (not yet entered).
class ScenarioFsmFactory : private Platform::Di::Keeps<ScenarioFsmFactoryNeeds> {
public:
    using Keeps::Keeps;

    // A build that fails destroys what it made and leaves the builder idle before it throws.
    ScenarioFsmEntity& Create(const Fsm::FsmBlueprintRef& blueprint);
};

// Turns a scenario into a running brain.
class IScenarioFsmBuilder {
public:
    virtual ~IScenarioFsmBuilder() = default;
    virtual bool Accepts(const Scenario& scenario) = 0;
    virtual ScenarioFsmEntity& Build(const Scenario& scenario) = 0;
};

// What ScenarioFsmBuilder keeps.
struct ScenarioFsmBuilderNeeds {
    ScenarioFsmFactory& _factory;
    ScenarioFsmStateContext& _tutorialFsmState;
    ScenarioFsmStateStrategy& _strategy;
    Platform::Engine::ITime& _time;
};

// Accepts every scenario: builds its blueprint, marks the brain with the scenario's id, type and
// flags, and enters the start state before it returns.
class ScenarioFsmBuilder final : public IScenarioFsmBuilder, private Platform::Di::Keeps<ScenarioFsmBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IScenarioFsmBuilder>;
    using Keeps::Keeps;

    bool Accepts(const Scenario& scenario) override;
    ScenarioFsmEntity& Build(const Scenario& scenario) override;
};

} // namespace Ecs::Scenario
