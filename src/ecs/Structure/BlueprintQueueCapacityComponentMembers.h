#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BlueprintQueueCapacityComponent.
// The slots usable now, not the total.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlueprintQueueCapacityComponentMembers : Fields {
    using Fields::Current;
    using Fields::Max;

    operator std::int32_t() const { return Current; }
};

} // namespace Ecs::Structures
