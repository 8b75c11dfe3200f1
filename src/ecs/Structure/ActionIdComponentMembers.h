#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/ActionId.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ActionIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ActionIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "ActionId[" + Value.ToString() + "]"; }
    operator const ::Ecs::Structures::ActionId&() const { return Value; }
};

} // namespace Ecs::Structures
