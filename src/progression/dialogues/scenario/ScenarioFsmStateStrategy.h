#pragma once

#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateFwd.h"

namespace Ecs::Scenario {

// Runs a state entity's operations through its shared state object; every caller reaches states
// through it.
class ScenarioFsmStateStrategy {
public:
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state);
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state);
    void Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state);
};

} // namespace Ecs::Scenario
