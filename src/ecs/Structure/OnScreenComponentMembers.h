#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/EActionPriority.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OnScreenComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OnScreenComponentMembers : Fields {
    using Fields::Value;

    operator ::Ecs::Structures::EActionPriority() const { return Value; }
};

} // namespace Ecs::Structures
