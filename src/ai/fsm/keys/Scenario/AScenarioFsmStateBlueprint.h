#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/fsm/keys/Scenario/EScenarioFsmState.h"

#include <memory>

namespace Ecs::Scenario {

// One node of a scenario machine's graph: the settings of its state, of one fixed kind per class.
// The shared state object reads them from the state entity on every call.
class AScenarioFsmStateBlueprint : public Fsm::AFsmStateBlueprint {
public:
    Fsm::EFsmType FsmType() const final { return Fsm::EFsmType::Scenario; }
    virtual EScenarioFsmState Type() const = 0;
};

// A settings class of a fixed kind.
template <EScenarioFsmState TKind>
class FixedScenarioFsmStateBlueprint : public AScenarioFsmStateBlueprint {
public:
    EScenarioFsmState Type() const override { return TKind; }
};

// Components point at the shared assets; they never own copies.
using ScenarioFsmStateBlueprintRef = std::shared_ptr<const AScenarioFsmStateBlueprint>;

} // namespace Ecs::Scenario
