#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.SpawnLastTimeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SpawnLastTimeComponentMembers : Fields {
    using Fields::Value;

    operator float() const { return Value; }
};

} // namespace Ecs::Structures
