#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "core/ids/InstanceId.h"

#include <memory>

class ScenarioFsmEntity;
class ScenarioFsmStateEntity;

namespace Ecs::Scenario {

// Whether a scenario transition may be taken now: the brain, the state it is in and the destination
// state, which is null under a trigger transition (conditions used there must not need it).
class IScenarioFsmTransitionCondition {
public:
    virtual ~IScenarioFsmTransitionCondition() = default;
    virtual bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
                       ScenarioFsmStateEntity* destination) const = 0;
};

// The base of every scenario condition asset: it holds unless a kind says otherwise.
class ScenarioFsmTransitionCondition : public Fsm::ABaseFsmTransitionCondition, public IScenarioFsmTransitionCondition {
public:
    bool Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const override { return true; }
};

// One transition out of a scenario state, built per brain from its blueprint arrow.
class IScenarioFsmTransition {
public:
    virtual ~IScenarioFsmTransition() = default;
    // Copied from the Any pseudo-state.
    virtual bool IsAny() const = 0;
    // The id of the destination state entity.
    virtual ::InstanceId Destination() const = 0;
    virtual const IScenarioFsmTransitionCondition& Condition() const = 0;
};

using ScenarioFsmTransitionRef = std::shared_ptr<const IScenarioFsmTransition>;

} // namespace Ecs::Scenario
