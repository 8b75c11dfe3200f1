#pragma once

#include "items/storekeeper/ContainerId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.AdvertiseContainerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AdvertiseContainerComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "AdContainer[" + Id.ToString() + "]"; }
    operator std::int32_t() const { return static_cast<std::int32_t>(Id); }
};

} // namespace Ecs::Structures
