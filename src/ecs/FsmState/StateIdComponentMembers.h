#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Fsm {

// The hand-written members of Ecs.Fsm.StateIdComponent.
// At least three digits, zero-padded ("000").
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StateIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        std::string digits = std::to_string(Value);
        return digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits;
    }
    operator std::uint32_t() const { return Value; }
};

} // namespace Ecs::Fsm
