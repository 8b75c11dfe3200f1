#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Bounds.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.BoundsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BoundsComponentMembers : Fields {
    using Fields::Value;

    operator const Platform::Bounds&() const { return Value; }
};

} // namespace Ecs::Building
