#pragma once

// Least stand-in: the ScenarioFsmState components need this type now; the scenario machine
// completes it with its state kinds' settings.

#include "ai/fsm/keys/FsmBlueprint.h"

#include <memory>

namespace Ecs::Scenario {

// One node of a scenario machine's graph.
class AScenarioFsmStateBlueprint : public Fsm::AFsmStateBlueprint {
public:
    Fsm::EFsmType FsmType() const final { return Fsm::EFsmType::Scenario; }
};

// Components point at the shared assets; they never own copies.
using ScenarioFsmStateBlueprintRef = std::shared_ptr<const AScenarioFsmStateBlueprint>;

} // namespace Ecs::Scenario
