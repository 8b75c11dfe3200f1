#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.LevelComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LevelComponentMembers : Fields {
    using Fields::Index;

    std::string ToString(std::string_view) const override { return std::to_string(Index); }
    operator std::int32_t() const { return Index; }
};

} // namespace Ecs::Structures
