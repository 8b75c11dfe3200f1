#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.InstanceIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct InstanceIdComponentMembers : Fields {
    using Fields::Value;

    operator std::int32_t() const { return Value; }
};

} // namespace Ecs::Structures
