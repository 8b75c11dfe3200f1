#pragma once

#include "items/storekeeper/ItemInstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Scenario {

// The hand-written members of Ecs.Scenario.SelectedInventoryItemComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SelectedInventoryItemComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "SelectedInventoryItem[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Scenario
