#pragma once

#include "creatures/keys/ViewReferences.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.CapturedNpcTransformComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CapturedNpcTransformComponentMembers : Fields {
    using Fields::Reference;

    operator const ::Ecs::Games::TransformRef&() const { return Reference; }
};

} // namespace Ecs::Structures
