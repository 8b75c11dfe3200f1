/*
 * Forwards Enter, Update and Exit to the state object that the states builder attached to the
 * entity. One object serves many entities, so the brain and the state are handed to it on every
 * call.
 */
#include "progression/dialogues/scenario/ScenarioFsmStateStrategy.h"

#include "ai/fsm/keys/Scenario/IScenarioFsmState.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"

namespace Ecs::Scenario {

void ScenarioFsmStateStrategy::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    state.scenarioStateImplementation().Reference->Enter(brain, state);
}

void ScenarioFsmStateStrategy::Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    state.scenarioStateImplementation().Reference->Update(brain, state);
}

void ScenarioFsmStateStrategy::Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    state.scenarioStateImplementation().Reference->Exit(brain, state);
}

} // namespace Ecs::Scenario
