#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it with the
// colour gradient and the intensity curve of the row.

#include "world/structures/keys/TimesOfDay/ETimeOfDay.h"
#include "world/structures/keys/TimesOfDay/LocalIlluminationId.h"

namespace Ecs::Structures::TimesOfDay {

// The time-of-day row of a local light; the light is on in the parts of the day of WorkingTime.
struct LocalIlluminationEntry {
    LocalIlluminationId Id;
    ETimeOfDay WorkingTime = ETimeOfDay::None;

    friend bool operator==(const LocalIlluminationEntry&, const LocalIlluminationEntry&) = default;
};

} // namespace Ecs::Structures::TimesOfDay
