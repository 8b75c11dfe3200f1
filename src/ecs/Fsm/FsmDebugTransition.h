#pragma once

#include <cstdint>

namespace Ecs::Fsm {

// One switch of a brain, kept for inspection: the state ids left and entered, the transition's
// index and whether it was an any-state transition. FsmDebugComponent names it Transition.
struct FsmDebugTransition {
    std::uint32_t From = 0;
    std::uint32_t To = 0;
    std::int32_t TroughTransition = 0;
    bool IsAny = false;

    friend bool operator==(const FsmDebugTransition&, const FsmDebugTransition&) = default;
};

} // namespace Ecs::Fsm
