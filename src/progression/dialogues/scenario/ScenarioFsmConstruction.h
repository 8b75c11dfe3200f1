#pragma once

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

// What ScenarioFsmStatesBuilder keeps.
struct ScenarioFsmStatesBuilderNeeds {
    ScenarioFsmContext& _tutorialFsm;
    ScenarioFsmStateContext& _tutorialFsmState;
};

// Builds one brain at a time for the factory: its states by blueprint id, then their transitions.
// Transitions store the destination entity's id.
class ScenarioFsmStatesBuilder : private Platform::Di::Keeps<ScenarioFsmStatesBuilderNeeds> {
public:
    // The state objects bound in the scene, in binding order: a later one of a kind replaces the earlier.
    ScenarioFsmStatesBuilder(const ScenarioFsmStatesBuilderNeeds& needs,
                             std::vector<IScenarioFsmState*> implementations);

    // Starts a brain; throws "Current data != null" while another is under construction.
    ScenarioFsmStatesBuilder& Create();
    // A kind without a bound state object logs and throws.
    ScenarioFsmStateEntity& CreateState(std::uint32_t id, const std::string& name, EScenarioFsmState kind);

    using Condition = std::shared_ptr<const IScenarioFsmTransitionCondition>;
    ScenarioFsmStatesBuilder& AddTransition(std::uint32_t from, std::uint32_t to, Condition condition);
    ScenarioFsmStatesBuilder& AddTransition(std::uint32_t from, ScenarioFsmTransitionRef transition);
    // Replaces a transition stored under the same trigger.
    ScenarioFsmStatesBuilder& AddTriggerTransition(std::uint32_t from, std::uint32_t to, const std::string& trigger,
                                                   Condition condition);
    // One transition object, added to every state of the build but the destination.
    ScenarioFsmStatesBuilder& AddTransitionFromAny(std::uint32_t to, const Condition& condition);
    ScenarioFsmStatesBuilder& AddTriggerTransitionFromAny(std::uint32_t to, const std::string& trigger,
                                                          const Condition& condition);
    ScenarioFsmStatesBuilder& SetStartState(std::uint32_t id);

    // Hands the brain over and is ready for the next build.
    ScenarioFsmEntity& Flush();
    // Destroys the brain under construction and the states made so far, and is idle again.
    void Abandon();

    bool IsBuilding() const { return _result != nullptr; }

private:
    ScenarioFsmEntity& Current() const;
    ScenarioFsmStateEntity& Recorded(std::uint32_t id) const;

    std::unordered_map<std::uint32_t, ScenarioFsmStateEntity*> _states;
    ScenarioFsmEntity* _result = nullptr;
    std::unordered_map<EScenarioFsmState, IScenarioFsmState*> _implementations;
    // Creation order, so a build that fails is undone completely.
    std::vector<ScenarioFsmStateEntity*> _created;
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

private:
    ScenarioFsmEntity& Build(const Fsm::FsmBlueprintRef& blueprint);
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
