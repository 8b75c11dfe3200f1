#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ParentComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ParentComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return Id.ToString(); }
    operator std::int32_t() const { return static_cast<std::int32_t>(Id); }
    operator std::string() const { return Id.ToString(); }
};

} // namespace Ecs::Structures
