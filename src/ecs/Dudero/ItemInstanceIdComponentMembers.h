#pragma once

#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.ItemInstanceIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ItemInstanceIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "InstanceId[" + Value.ToString() + "]"; }
    operator ::Zelk::Storekeeper::ItemInstanceId() const { return Value; }
};

} // namespace Ecs::Duderos
