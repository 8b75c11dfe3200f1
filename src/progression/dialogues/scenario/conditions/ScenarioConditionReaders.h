#pragma once

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmDependencies.h"

namespace Ecs::Scenario {

// Teaches the blueprint readers the scenario condition kinds, by class name; the conditions read
// the scene through the given dependencies.
void RegisterScenarioConditionReaders(Fsm::FsmBlueprintReaders& readers, Fsm::FsmDependencies& dependencies);

} // namespace Ecs::Scenario
