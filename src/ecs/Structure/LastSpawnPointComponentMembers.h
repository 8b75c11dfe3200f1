#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.LastSpawnPointComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LastSpawnPointComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "LastSpawnPoint[" + std::to_string(Value) + "]"; }
    operator std::int32_t() const { return Value; }
};

} // namespace Ecs::Structures
