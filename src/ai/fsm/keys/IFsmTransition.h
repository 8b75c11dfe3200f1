#pragma once

#include "core/ids/InstanceId.h"

#include <memory>

class FsmEntity;
class FsmStateEntity;
class GameEntity;

namespace Ecs::Fsm {

// Whether a transition may be taken now. A trigger transition is checked with no destination.
class IFsmTransitionCondition {
public:
    virtual ~IFsmTransitionCondition() = default;
    virtual bool Check(FsmEntity& fsm, FsmStateEntity& current, FsmStateEntity* destination,
                       GameEntity& agent) const = 0;
};

// One transition of a state, built per brain from its blueprint arrow.
class IFsmTransition {
public:
    virtual ~IFsmTransition() = default;
    // Copied from an any-state node.
    virtual bool IsAny() const = 0;
    // The id of the destination state entity.
    virtual ::InstanceId Destination() const = 0;
    virtual const IFsmTransitionCondition& Condition() const = 0;
};

using FsmTransitionRef = std::shared_ptr<const IFsmTransition>;

} // namespace Ecs::Fsm
