#pragma once

#include "platform/ecs/Component.h"
#include "services/logging/NumberText.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.TimeSpeedComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TimeSpeedComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "TimeSpeed[" + Logging::NumberText(Value) + "]"; }
};

} // namespace Ecs::Shared
