#pragma once

#include "world/structures/keys/TimesOfDay/TimeOfDay.h"
#include "world/structures/keys/TimesOfDay/TimeOfDaySettingsId.h"

#include <vector>

namespace Ecs::Structures::TimesOfDay {

// The day-cycle settings: how many seconds of play one day takes and how it is divided.
struct TimeOfDaySettings {
    static constexpr float SecondsPerDay = 86400.0f;

    TimeOfDaySettingsId Id;
    float LoopTime = 0.0f;
    std::vector<TimeOfDay> TimesOfDay;

    // Day seconds per second of play. A loop time that is not positive stops the clock instead
    // of making the time of day run infinitely fast (or backwards).
    float TimeSpeed() const { return LoopTime > 0.0f ? SecondsPerDay / LoopTime : 0.0f; }

    friend bool operator==(const TimeOfDaySettings&, const TimeOfDaySettings&) = default;
};

} // namespace Ecs::Structures::TimesOfDay
