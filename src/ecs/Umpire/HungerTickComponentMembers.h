#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.HungerTickComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct HungerTickComponentMembers : Fields {
    using Fields::Timestamp;

    operator std::int64_t() const { return Timestamp; }
};

} // namespace Ecs::Umpire
