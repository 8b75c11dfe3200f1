#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Matrix4x4.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.MatrixComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MatrixComponentMembers : Fields {
    using Fields::Value;

    operator const ::Platform::Matrix4x4&() const { return Value; }
};

} // namespace Ecs::Structures
