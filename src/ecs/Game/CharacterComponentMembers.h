#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.CharacterComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CharacterComponentMembers : Fields {
    using Fields::Name;

    operator const std::string&() const { return Name; }
};

} // namespace Ecs::Games
