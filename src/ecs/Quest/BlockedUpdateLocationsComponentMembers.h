#pragma once

#include "platform/ecs/Component.h"
#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.BlockedUpdateLocationsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlockedUpdateLocationsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "BlockedUpdateLocations[" + std::to_string(List.size()) + "]";
    }
};

} // namespace Ecs::Quests
