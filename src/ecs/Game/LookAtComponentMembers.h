#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.LookAtComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LookAtComponentMembers : Fields {
    using Fields::Position;

    operator const ::Platform::Vector3&() const { return Position; }
};

} // namespace Ecs::Games
