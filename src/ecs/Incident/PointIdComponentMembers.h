#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.PointIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PointIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Point[" + Value + "]"; }
};

} // namespace Ecs::Incidents
