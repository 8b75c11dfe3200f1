#pragma once

#include "core/ids/AId.h"

namespace Ecs::Structures::TimesOfDay {

// The id of a day-cycle settings asset.
struct TimeOfDaySettingsId : Gaming::AId<TimeOfDaySettingsId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Structures::TimesOfDay
