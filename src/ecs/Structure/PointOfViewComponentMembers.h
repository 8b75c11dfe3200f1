#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/EPointOfView.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.PointOfViewComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PointOfViewComponentMembers : Fields {
    using Fields::Value;

    operator ::Ecs::Structures::EPointOfView() const { return Value; }
};

} // namespace Ecs::Structures
