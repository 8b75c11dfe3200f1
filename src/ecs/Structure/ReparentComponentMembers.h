#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ReparentComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ReparentComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Reparent[" + std::to_string(Id) + "]"; }
    operator std::int32_t() const { return Id; }
};

} // namespace Ecs::Structures
