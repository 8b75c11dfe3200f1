#pragma once

#include "platform/ecs/Component.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.SurfaceOffsetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SurfaceOffsetComponentMembers : Fields {
    using Fields::Value;

    operator float() const { return Value; }
};

} // namespace Ecs::Building
