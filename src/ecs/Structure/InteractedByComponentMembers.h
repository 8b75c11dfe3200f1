#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.InteractedByComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct InteractedByComponentMembers : Fields {
    using Fields::Id;

    operator std::int32_t() const { return static_cast<std::int32_t>(Id); }
};

} // namespace Ecs::Structures
