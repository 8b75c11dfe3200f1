#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.PrefabComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PrefabComponentMembers : Fields {
    using Fields::Name;

    std::string ToString(std::string_view) const override { return "Prefab[" + Name + "]"; }
    operator const std::string&() const { return Name; }
};

} // namespace Ecs::Games
