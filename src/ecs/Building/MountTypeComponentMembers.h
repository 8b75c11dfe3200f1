#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/EMountType.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.MountTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MountTypeComponentMembers : Fields {
    using Fields::Value;

    operator EMountType() const { return Value; }
};

} // namespace Ecs::Building
