#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Fsm {

// The hand-written members of Ecs.Fsm.StateNameComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StateNameComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return Value; }
    operator const std::string&() const { return Value; }
};

} // namespace Ecs::Fsm
