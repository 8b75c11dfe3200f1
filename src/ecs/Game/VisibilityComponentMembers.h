#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.VisibilityComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct VisibilityComponentMembers : Fields {
    using Fields::Amount;

    operator float() const { return Amount; }
};

} // namespace Ecs::Games
