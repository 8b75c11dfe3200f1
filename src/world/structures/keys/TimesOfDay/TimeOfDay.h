#pragma once

#include "world/structures/keys/TimesOfDay/ETimeOfDay.h"

namespace Ecs::Structures::TimesOfDay {

// One part of the day in a day cycle and its share of the cycle.
struct TimeOfDay {
    ETimeOfDay Value = ETimeOfDay::None;
    float Amount = 0.0f;

    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

} // namespace Ecs::Structures::TimesOfDay
