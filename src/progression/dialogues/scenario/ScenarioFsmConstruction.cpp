#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"

#include "ai/fsm/keys/Scenario/AScenarioFsmStateBlueprint.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/ScenarioTransitions.h"
#include "services/logging/D.h"

#include <utility>

namespace Ecs::Scenario {

ScenarioFsmStatesBuilder::ScenarioFsmStatesBuilder(const ScenarioFsmStatesBuilderNeeds& needs,
                                                   std::vector<IScenarioFsmState*> implementations)
    : Keeps(needs) {
    for (IScenarioFsmState* implementation : implementations) {
        if (implementation != nullptr) _implementations.insert_or_assign(implementation->StateId(), implementation);
    }
}

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::Create() {
    if (_result != nullptr) throw Platform::Exception("Current data != null");
    _result = &ScenarioFsmContextExtensions::Create(_tutorialFsm);
    return *this;
}

ScenarioFsmEntity& ScenarioFsmStatesBuilder::Current() const {
    if (_result == nullptr)
        throw Platform::Exception("[ScenarioFsmStatesBuilder] No state machine is under construction");
    return *_result;
}

ScenarioFsmStateEntity& ScenarioFsmStatesBuilder::Recorded(std::uint32_t id) const {
    auto found = _states.find(id);
    if (found == _states.end())
        throw Platform::Exception("[ScenarioFsmStatesBuilder] No state with id " + std::to_string(id));
    return *found->second;
}

ScenarioFsmStateEntity& ScenarioFsmStatesBuilder::CreateState(std::uint32_t id, const std::string& name,
                                                              EScenarioFsmState kind) {
    ScenarioFsmEntity& brain = Current();
    if (_states.contains(id))
        throw Platform::Exception("[ScenarioFsmStatesBuilder] A state with id " + std::to_string(id) +
                                  " exists already");
    _created.reserve(_created.size() + 1);
    ScenarioFsmStateEntity& state = *_tutorialFsmState.CreateEntity();
    _created.push_back(&state);
    state.AddId(Gaming::InstanceIdGenerator::GetNext());
    state.AddStateId(id);
    state.AddStateName(name);
    state.AddParent(brain.id().Value);
    auto implementation = _implementations.find(kind);
    if (implementation == _implementations.end()) {
        D::Error("[ScenarioFsmStatesBuilder]", ToString(kind), "not contained!");
        throw Platform::Exception("[ScenarioFsmStatesBuilder] No state object is bound for the state '" +
                                  ToString(kind) + "'");
    }
    state.AddScenarioStateImplementation(implementation->second);
    state.AddScenarioFsmTransitions({});
    state.AddScenarioFsmTriggerTransitions({});
    _states.emplace(id, &state);
    return state;
}

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::AddTransition(std::uint32_t from, std::uint32_t to,
                                                                  Condition condition) {
    ScenarioFsmStateEntity& destination = Recorded(to);
    return AddTransition(
        from, std::make_shared<ScenarioConditionTransition>(destination.id().Value, std::move(condition), false));
}

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::AddTransition(std::uint32_t from,
                                                                  ScenarioFsmTransitionRef transition) {
    Recorded(from).scenarioFsmTransitions().List.push_back(std::move(transition));
    return *this;
}

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::AddTriggerTransition(std::uint32_t from, std::uint32_t to,
                                                                         const std::string& trigger,
                                                                         Condition condition) {
    ScenarioFsmStateEntity& destination = Recorded(to);
    Recorded(from).scenarioFsmTriggerTransitions().Dictionary.Set(
        trigger, std::make_shared<ScenarioConditionTransition>(destination.id().Value, std::move(condition), false));
    return *this;
}

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::AddTransitionFromAny(std::uint32_t to, const Condition& condition) {
    ScenarioFsmStateEntity& destination = Recorded(to);
    auto transition = std::make_shared<ScenarioConditionTransition>(destination.id().Value, condition, true);
    for (ScenarioFsmStateEntity* state : _created) {
        if (state != &destination) state->scenarioFsmTransitions().List.push_back(transition);
    }
    return *this;
}

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::AddTriggerTransitionFromAny(std::uint32_t to,
                                                                                const std::string& trigger,
                                                                                const Condition& condition) {
    ScenarioFsmStateEntity& destination = Recorded(to);
    auto transition = std::make_shared<ScenarioConditionTransition>(destination.id().Value, condition, true);
    for (ScenarioFsmStateEntity* state : _created) {
        if (state != &destination) state->scenarioFsmTriggerTransitions().Dictionary.Set(trigger, transition);
    }
    return *this;
}

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::SetStartState(std::uint32_t id) {
    ScenarioFsmEntity& brain = Current();
    auto found = _states.find(id);
    if (found == _states.end())
        throw Platform::Exception("[ScenarioFsmStatesBuilder] The start state " + std::to_string(id) +
                                  " is not a state");
    brain.AddCurrentState(found->second->id().Value);
    return *this;
}

ScenarioFsmEntity& ScenarioFsmStatesBuilder::Flush() {
    ScenarioFsmEntity& brain = Current();
    _result = nullptr;
    _states.clear();
    _created.clear();
    return brain;
}

void ScenarioFsmStatesBuilder::Abandon() {
    for (ScenarioFsmStateEntity* state : _created) state->Destroy();
    if (_result != nullptr) _result->Destroy();
    _result = nullptr;
    _states.clear();
    _created.clear();
}

namespace {

const AScenarioFsmStateBlueprint& AsScenarioNode(const std::shared_ptr<const Fsm::AFsmStateBlueprint>& node,
                                                 std::size_t index) {
    const auto* scenario = dynamic_cast<const AScenarioFsmStateBlueprint*>(node.get());
    if (scenario == nullptr)
        throw Platform::Exception("[ScenarioFsmFactory] Node [" + std::to_string(index) + "] is not a scenario state");
    return *scenario;
}

} // namespace

ScenarioFsmEntity& ScenarioFsmFactory::Create(const Fsm::FsmBlueprintRef& blueprint) {
    if (!blueprint) throw Platform::Exception("[ScenarioFsmFactory] No blueprint to build a scenario from");
    // Only a build that this call started is undone: a busy builder is the earlier caller's.
    _builder.Create();
    try {
        return Build(blueprint);
    } catch (...) {
        _builder.Abandon();
        throw;
    }
}

ScenarioFsmEntity& ScenarioFsmFactory::Build(const Fsm::FsmBlueprintRef& blueprint) {
    const auto& nodes = blueprint->States;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const AScenarioFsmStateBlueprint& node = AsScenarioNode(nodes[i], i);
        if (node.Type() == EScenarioFsmState::Any) continue;
        ScenarioFsmStateEntity& state = _builder.CreateState(node.Id, node.Name, node.Type());
        state.AddScenarioFsmStateBlueprint(ScenarioFsmStateBlueprintRef(blueprint, &node));
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const AScenarioFsmStateBlueprint& node = AsScenarioNode(nodes[i], i);
        const bool any = node.Type() == EScenarioFsmState::Any;
        for (const Fsm::FsmTransitionBlueprint& arrow : node.Transitions) {
            // One condition object per arrow, shared by every copy of a from-any arrow.
            auto condition = std::make_shared<const ScenarioFsmBlueprintTransitionCondition>(arrow.Conditions);
            if (any) {
                if (arrow.IsTrigger())
                    _builder.AddTriggerTransitionFromAny(arrow.To, arrow.Trigger, condition);
                else
                    _builder.AddTransitionFromAny(arrow.To, condition);
            } else if (arrow.IsTrigger()) {
                _builder.AddTriggerTransition(node.Id, arrow.To, arrow.Trigger, condition);
            } else {
                _builder.AddTransition(node.Id, arrow.To, condition);
            }
        }
    }
    Platform::InsertionOrderedMap<std::string, Fsm::BlackboardVariableRef> variables;
    for (const Fsm::BlackboardVariableRef& variable : blueprint->Variables) {
        if (!variable) throw Platform::Exception("[ScenarioFsmFactory] An empty variable in the blueprint");
        variables.Set(variable->Name, variable);
    }
    _builder.SetStartState(blueprint->Root);
    ScenarioFsmEntity& brain = _builder.Flush();
    brain.AddFsmBlueprint(blueprint);
    brain.AddFsmVariables(variables);
    return brain;
}

bool ScenarioFsmBuilder::Accepts(const Scenario&) { return true; }

ScenarioFsmEntity& ScenarioFsmBuilder::Build(const Scenario& scenario) {
    ScenarioFsmEntity& brain = _factory.Create(scenario.Blueprint);
    brain.isHeadFsm(true);
    brain.isActive(true);
    brain.AddScenarioId(scenario.Id);
    brain.AddScenarioType(scenario.Type);
    brain.isOneTimeScenario(scenario.IsOneTime);
    brain.isDisableArrowsInActiveState(scenario.DisableArrowsInActiveState);
    brain.AddFsmStartTime(static_cast<float>(_time.RealtimeSinceStartup()));
    brain.AddScenarioBlackboard({});
    ScenarioFsmStateEntity* start = GetEntityWithId(_tutorialFsmState, brain.currentState().Value);
    if (start == nullptr)
        throw Platform::Exception("[ScenarioFsmBuilder] The start state of " + scenario.Id.ToString() +
                                  " was not found");
    _strategy.Enter(brain, *start);
    return brain;
}

} // namespace Ecs::Scenario
