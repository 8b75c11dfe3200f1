#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector2.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.SubordinateOffsetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SubordinateOffsetComponentMembers : Fields {
    using Fields::Value;

    operator const ::Platform::Vector2&() const { return Value; }
};

} // namespace Ecs::Games
