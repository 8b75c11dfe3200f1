#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ActionIconPositionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ActionIconPositionComponentMembers : Fields {
    using Fields::Position;

    operator const ::Platform::Vector3&() const { return Position; }
};

} // namespace Ecs::Structures
