#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.StartTimeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StartTimeComponentMembers : Fields {
    using Fields::Timestamp;

    std::string ToString(std::string_view) const override { return "StartTime[" + std::to_string(Timestamp) + "]"; }
};

} // namespace Ecs::Incidents
