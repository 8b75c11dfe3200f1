#pragma once

// Least stand-in: the end of a scenario (its analytics, the quest path's return) is the scenario
// lifecycle's; until it is built, finishing does nothing beyond what the ending state has set.

#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"

namespace Ecs::Scenario {

// Called when a scenario's brain has got ScenarioComplete.
class ScenarioFinishHandler {
public:
    void OnFinish(ScenarioFsmEntity&) {}
};

} // namespace Ecs::Scenario
