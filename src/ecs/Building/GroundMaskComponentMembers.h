#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/EGroundMask.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.GroundMaskComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct GroundMaskComponentMembers : Fields {
    using Fields::Value;

    operator EGroundMask() const { return Value; }
};

} // namespace Ecs::Building
