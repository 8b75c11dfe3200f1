#pragma once

#include "items/storekeeper/ConsumableParameter.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.RewardParametersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RewardParametersComponentMembers : Fields {
    using Fields::Array;

    operator const std::shared_ptr<std::vector<::Storekeeper::ConsumableParameter>>&() const { return Array; }
};

} // namespace Ecs::Structures
