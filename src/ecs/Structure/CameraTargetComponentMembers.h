#pragma once

#include "creatures/keys/ViewReferences.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.CameraTargetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CameraTargetComponentMembers : Fields {
    using Fields::Value;

    operator const ::Ecs::Games::TransformRef&() const { return Value; }
};

} // namespace Ecs::Structures
