#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector2.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.MovementDesireComponent.
// A stick or path push too small to act on counts as none.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MovementDesireComponentMembers : Fields {
    using Fields::Direction;

    bool NotZero() const { return Direction.x * Direction.x + Direction.y * Direction.y > 0.01f; }
};

} // namespace Ecs::Games
