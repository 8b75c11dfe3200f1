#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.IconIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IconIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Icon[" + Value + "]"; }
    operator const std::string&() const { return Value; }
};

} // namespace Ecs::Structures
