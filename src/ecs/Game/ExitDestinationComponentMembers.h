#pragma once

#include "platform/ecs/Component.h"
#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.ExitDestinationComponent.
// Reads as the text of the location it leads to.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ExitDestinationComponentMembers : Fields {
    using Fields::Destination;

    operator std::string() const { return Destination.ToString(); }
};

} // namespace Ecs::Games
