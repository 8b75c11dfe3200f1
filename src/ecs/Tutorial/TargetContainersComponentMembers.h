#pragma once

#include "items/storekeeper/ContainerId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Tutorial {

// The hand-written members of Ecs.Tutorial.TargetContainersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TargetContainersComponentMembers : Fields {
    using Fields::Containers;

    std::string ToString(std::string_view) const override {
        return "TargetContainers:[" + std::to_string(Containers.size()) + "]";
    }
};

} // namespace Ecs::Tutorial
