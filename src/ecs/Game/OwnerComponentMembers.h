#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Handlers {

// The hand-written members of Ecs.Handlers.OwnerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OwnerComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Owner[" + Id.ToString() + "]"; }
    operator ::InstanceId() const { return Id; }
    operator std::string() const { return Id.ToString(); }
};

} // namespace Ecs::Handlers
