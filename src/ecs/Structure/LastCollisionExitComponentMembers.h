#pragma once

#include "creatures/keys/ViewReferences.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.LastCollisionExitComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LastCollisionExitComponentMembers : Fields {
    using Fields::Collider;

    operator const ::Ecs::Games::ColliderRef&() const { return Collider; }
};

} // namespace Ecs::Structures
