#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.PhaseComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PhaseComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Phase[" + std::to_string(Value) + "]"; }
};

} // namespace Ecs::Incidents
