#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.PathComponent.
// Lets go of the points: afterwards the component holds no list. The list itself goes back to
// whoever owns it once its last holder lets go.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PathComponentMembers : Fields {
    using Fields::Points;

    void Release() { Points.reset(); }
};

} // namespace Ecs::Games
