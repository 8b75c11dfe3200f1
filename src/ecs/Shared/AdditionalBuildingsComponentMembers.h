#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/Building/AdditionalBuildings.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.AdditionalBuildingsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AdditionalBuildingsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "AdditionalBuildings[" + std::to_string(List.size()) + "]";
    }
};

} // namespace Ecs::Shared
