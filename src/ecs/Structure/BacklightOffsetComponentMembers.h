#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BacklightOffsetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BacklightOffsetComponentMembers : Fields {
    using Fields::Vector;

    operator const ::Platform::Vector3&() const { return Vector; }
};

} // namespace Ecs::Structures
