#pragma once

// Least stand-in: the FsmState components need this type now; the state-machine framework
// completes it (target state, conditions, trigger word).

#include <memory>

namespace Ecs::Fsm {

// One transition of a state, built from its blueprint.
class IFsmTransition {
public:
    virtual ~IFsmTransition() = default;
};

using FsmTransitionRef = std::shared_ptr<IFsmTransition>;

} // namespace Ecs::Fsm
