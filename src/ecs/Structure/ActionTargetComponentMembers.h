#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ActionTargetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ActionTargetComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "ActionTarget[" + Id.ToString() + "]"; }
    operator const ::InstanceId&() const { return Id; }
    operator std::string() const { return Id.ToString(); }
};

} // namespace Ecs::Structures
