#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/TimesOfDay/ETimeOfDay.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.TimeOfDayComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TimeOfDayComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "TimeOfDay[" + ::Ecs::Structures::TimesOfDay::ToString(Value) + "]";
    }
};

} // namespace Ecs::Shared
