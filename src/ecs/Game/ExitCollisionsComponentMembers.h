#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.ExitCollisionsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ExitCollisionsComponentMembers : Fields {
    using Fields::Quantity;

    operator std::int32_t() const { return Quantity; }
};

} // namespace Ecs::Games
