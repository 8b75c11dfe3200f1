#pragma once

#include "economy/store/keys/ItemRecord.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.CompensationItemsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CompensationItemsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "CompensationItems[" + std::to_string(List.size()) + "]";
    }
};

} // namespace Ecs::Shared
