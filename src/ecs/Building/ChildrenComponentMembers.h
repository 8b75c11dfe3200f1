#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <vector>

namespace Ecs::Building {

// The hand-written members of Ecs.Building.ChildrenComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ChildrenComponentMembers : Fields {
    using Fields::List;

    operator const std::vector<::InstanceId>&() const { return List; }
};

} // namespace Ecs::Building
