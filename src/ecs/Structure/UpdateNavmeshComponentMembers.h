#pragma once

#include "platform/ecs/Component.h"
#include "platform/physics/Bounds.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.UpdateNavmeshComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct UpdateNavmeshComponentMembers : Fields {
    using Fields::Bounds;

    operator const ::Platform::Physics::Bounds&() const { return Bounds; }
};

} // namespace Ecs::Structures
