#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BooleanComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BooleanComponentMembers : Fields {
    using Fields::Value;

    operator bool() const { return Value; }
};

} // namespace Ecs::Structures
