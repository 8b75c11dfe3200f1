#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.SubordinateFightDistanceComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SubordinateFightDistanceComponentMembers : Fields {
    using Fields::Value;

    float Squared() const { return Value * Value; }
};

} // namespace Ecs::Games
