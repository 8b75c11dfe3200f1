/*
 * Builds running scenario brains in three layers. ScenarioFsmBuilder asks ScenarioFsmFactory for a
 * brain, and the factory walks the blueprint and has ScenarioFsmStatesBuilder make a state entity
 * for each node. The builder then marks the finished brain and enters its start state. The states
 * builder holds the brain under construction, so two builds through it cannot overlap.
 */
#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"

#include "ai/fsm/AStatesBuilderDefinitions.h"
#include "ai/fsm/BrainFromBlueprint.h"
#include "ai/fsm/keys/Scenario/AScenarioFsmStateBlueprint.h"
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
        // Null entries are skipped. The map keeps plain pointers, so the state objects must
        // outlive this builder and the state entities that CreateState attaches them to.
        if (implementation != nullptr) _implementations.insert_or_assign(implementation->StateId(), implementation);
    }
}

ScenarioFsmTransitionRef ScenarioFsmBuildKinds::MakeTransition(::InstanceId destination, Condition condition,
                                                               bool isAny) {
    return std::make_shared<ScenarioConditionTransition>(destination, std::move(condition), isAny);
}

// The return type is deduced, so this body and the next must stand before the instantiation below
// that uses them. Returning a reference lets the transitions added by the builder land in the
// state's own component.
auto& ScenarioFsmBuildKinds::Transitions(State& state) { return state.scenarioFsmTransitions().List; }

auto& ScenarioFsmBuildKinds::Triggers(State& state) { return state.scenarioFsmTriggerTransitions().Dictionary; }

} // namespace Ecs::Scenario

// Matches the extern template in the header, so the shared builder's code is generated here alone.
// An explicit instantiation has to stand in a namespace enclosing the template, which is why
// Ecs::Scenario is closed and opened again around it.
template class Ecs::Fsm::AStatesBuilder<Ecs::Scenario::ScenarioFsmStatesBuilder, Ecs::Scenario::ScenarioFsmBuildKinds>;

namespace Ecs::Scenario {

ScenarioFsmStatesBuilder& ScenarioFsmStatesBuilder::Create() {
    // Checked before the brain entity is made, so a refused call leaves no stray brain in the
    // context.
    CheckIdle();
    return Start(ScenarioFsmContextExtensions::Create(_tutorialFsm));
}

ScenarioFsmStateEntity& ScenarioFsmStatesBuilder::CreateState(std::uint32_t id, const std::string& name,
                                                              EScenarioFsmState kind) {
    ScenarioFsmStateEntity& state = NewState(_tutorialFsmState, id, name);
    auto implementation = _implementations.find(kind);
    if (implementation == _implementations.end()) {
        D::Error("[ScenarioFsmStatesBuilder]", ToString(kind), "not contained!");
        throw Platform::Exception("[ScenarioFsmStatesBuilder] No state object is bound for the state '" +
                                  ToString(kind) + "'");
    }
    state.AddScenarioStateImplementation(implementation->second);
    // Both transition components start empty but present, because Transitions and Triggers return
    // references into them without checking that they exist.
    state.AddScenarioFsmTransitions({});
    state.AddScenarioFsmTriggerTransitions({});
    Record(id, state);
    return state;
}

namespace {

// An empty node pointer fails the cast as well, so it ends in the same exception as a node of
// another family. The index serves only the message.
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
    return Fsm::BuildBrainFromBlueprint<ScenarioFsmBlueprintTransitionCondition>(
        _builder, blueprint, "[ScenarioFsmFactory]", AsScenarioNode,
        [this, &blueprint](const AScenarioFsmStateBlueprint& node) {
            ScenarioFsmStateEntity& state = _builder.CreateState(node.Id, node.Name, node.Type());
            // The node is a part of the blueprint, so the reference is made from the two together
            // rather than from the node alone.
            state.AddScenarioFsmStateBlueprint(ScenarioFsmStateBlueprintRef(blueprint, &node));
        });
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
    // The blackboard is there before the start state runs, so its Enter finds an empty one rather
    // than none.
    brain.AddScenarioBlackboard({});
    // The brain stores its current state as an entity id, not a pointer, so the entity is looked
    // up through the index.
    ScenarioFsmStateEntity* start = GetEntityWithId(_tutorialFsmState, brain.currentState().Value);
    if (start == nullptr)
        throw Platform::Exception("[ScenarioFsmBuilder] The start state of " + scenario.Id.ToString() +
                                  " was not found");
    // Entering comes last because the state's Enter receives the brain and may read its id, type,
    // flags, start time or blackboard, all of which are set above.
    _strategy.Enter(brain, *start);
    return brain;
}

} // namespace Ecs::Scenario
