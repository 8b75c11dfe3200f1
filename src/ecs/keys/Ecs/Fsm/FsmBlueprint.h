#pragma once

// Least stand-in: the Fsm and FsmState components need these types now; the state-machine
// framework completes them (states, transitions, variables, root state).

#include <memory>

namespace Ecs::Fsm {

// The authored asset a brain is built from.
class FsmBlueprint {
public:
    virtual ~FsmBlueprint() = default;
};

// The authored settings of one state node; derived per state kind.
class FsmStateBlueprint {
public:
    virtual ~FsmStateBlueprint() = default;
};

// Components point at the shared assets; they never own copies.
using FsmBlueprintRef = std::shared_ptr<const FsmBlueprint>;
using FsmStateBlueprintRef = std::shared_ptr<const FsmStateBlueprint>;

} // namespace Ecs::Fsm
