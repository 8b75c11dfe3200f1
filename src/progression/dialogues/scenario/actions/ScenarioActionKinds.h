#pragma once

#include "ai/fsm/FsmDependencies.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"

namespace Ecs::Scenario {

// Teaches the ExecuteActions nodes the scenario actions, by class name, each with the settings it
// keeps. A blackboard reference is written as the variable's name; a 3-vector as three numbers.
// The actions reach the scene through the dependencies, which outlive them.
void RegisterScenarioActionReaders(ScenarioActionReaders& readers, Fsm::FsmDependencies& dependencies);

} // namespace Ecs::Scenario
