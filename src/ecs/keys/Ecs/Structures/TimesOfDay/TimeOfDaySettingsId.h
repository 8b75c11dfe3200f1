#pragma once

#include "core/ids/AStringId.h"

namespace Ecs::Structures::TimesOfDay {

// The id of a day-cycle settings asset.
struct TimeOfDaySettingsId : Ecs::Keys::AStringId<TimeOfDaySettingsId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Structures::TimesOfDay
