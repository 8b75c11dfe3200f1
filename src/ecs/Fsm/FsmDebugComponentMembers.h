#pragma once

#include "ecs/Fsm/FsmDebugTransition.h"
#include "platform/ecs/Component.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Fsm {

// The hand-written members of Ecs.Fsm.FsmDebugComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct FsmDebugComponentMembers : Fields {
    using Fields::Transitions;

    using Transition = ::Ecs::Fsm::FsmDebugTransition;

    // Only the latest few switches are worth inspecting.
    static constexpr std::size_t KeptTransitions = 3;

    // Appends one switch, then drops the oldest while more than three remain.
    void Add(std::uint32_t from, std::uint32_t to, std::int32_t trough, bool isAny) {
        Transitions.push_back(Transition{from, to, trough, isAny});
        if (Transitions.size() > KeptTransitions) {
            Transitions.erase(Transitions.begin(),
                              Transitions.begin() + static_cast<std::ptrdiff_t>(Transitions.size() - KeptTransitions));
        }
    }
};

} // namespace Ecs::Fsm
