#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BlockedTargetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlockedTargetComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<::InstanceId>>&() const { return List; }
};

} // namespace Ecs::Structures
