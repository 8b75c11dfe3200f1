#pragma once

// Least stand-in: the FsmState components need this type now; the state-machine framework
// completes it (StateId, Enter, Update, Exit).

#include <memory>

namespace Ecs::Fsm {

// The stateless object of one state kind, shared by every state entity of that kind.
class IFsmState {
public:
    virtual ~IFsmState() = default;
};

using FsmStateRef = std::shared_ptr<IFsmState>;

} // namespace Ecs::Fsm
