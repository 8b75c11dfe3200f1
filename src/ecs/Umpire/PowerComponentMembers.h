#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.PowerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PowerComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Power[" + std::to_string(Value) + "]"; }
    operator std::int32_t() const { return Value; }
};

} // namespace Ecs::Umpire
