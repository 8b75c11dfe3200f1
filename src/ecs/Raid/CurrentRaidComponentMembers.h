#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.CurrentRaidComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CurrentRaidComponentMembers : Fields {
    using Fields::Index;

    std::string ToString(std::string_view) const override { return "CurrentRaid[" + std::to_string(Index) + "]"; }
};

} // namespace Ecs::Raids
