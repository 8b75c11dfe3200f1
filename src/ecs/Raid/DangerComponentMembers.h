#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.DangerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct DangerComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Danger[" + std::to_string(Value) + "]"; }
};

} // namespace Ecs::Raids
