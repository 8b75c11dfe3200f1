#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.MonstersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MonstersComponentMembers : Fields {
    using Fields::Count;

    std::string ToString(std::string_view) const override { return "Monsters[" + std::to_string(Count) + "]"; }
};

} // namespace Ecs::Raids
