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
    // Ascending by Amount.
    std::vector<TimeOfDay> TimesOfDay;

    // Day seconds per second of play. A loop time that is not positive stops the clock instead
    // of making the time of day run infinitely fast (or backwards).
    float TimeSpeed() const { return LoopTime > 0.0f ? SecondsPerDay / LoopTime : 0.0f; }

    // The part of the day at that fraction of it: the last part already begun, and before the
    // first one the last part of the list, so the night runs on past midnight. No parts: None.
    ETimeOfDay GetTime(float percent) const {
        if (TimesOfDay.empty()) return ETimeOfDay::None;
        ETimeOfDay result = TimesOfDay.back().Value;
        for (const TimeOfDay& time : TimesOfDay) {
            if (time.Amount < percent) result = time.Value;
        }
        return result;
    }

    // Where the first part of that kind begins; 0 when the list has none.
    float GetPercent(ETimeOfDay time) const {
        for (const TimeOfDay& entry : TimesOfDay) {
            if (entry.Value == time) return entry.Amount;
        }
        return 0.0f;
    }

    friend bool operator==(const TimeOfDaySettings&, const TimeOfDaySettings&) = default;
};

} // namespace Ecs::Structures::TimesOfDay
