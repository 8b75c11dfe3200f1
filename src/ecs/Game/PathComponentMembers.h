#pragma once

#include "platform/ecs/Component.h"

namespace Ecs::Games {

// The hand-written members of Ecs.Games.PathComponent.
// Gives the points back to their pool: afterwards the component holds no list. False when it held
// none or the pool refused the list.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PathComponentMembers : Fields {
    using Fields::Points;

    [[nodiscard]] bool Release() { return Points.Release(); }
};

} // namespace Ecs::Games
