#pragma once

#include "platform/ecs/Component.h"
#include "services/logging/NumberText.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.TimeOfDayProgressComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TimeOfDayProgressComponentMembers : Fields {
    using Fields::Percent;

    std::string ToString(std::string_view) const override {
        return "TimeOfDayProgress[" + Logging::NumberText(Percent) + "]";
    }
};

} // namespace Ecs::Shared
