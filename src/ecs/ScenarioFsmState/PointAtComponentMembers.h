#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Scenario {

// The hand-written members of Ecs.Scenario.PointAtComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PointAtComponentMembers : Fields {
    using Fields::Name;

    std::string ToString(std::string_view) const override { return "PointAt[" + Name + "]"; }
};

} // namespace Ecs::Scenario
