#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.DurationPriceComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct DurationPriceComponentMembers : Fields {
    using Fields::Value;

    operator double() const { return Value; }
};

} // namespace Ecs::Structures
