#pragma once

#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.InstancesComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct InstancesComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<std::int32_t>>&() const { return List; }
};

} // namespace Ecs::Structures
