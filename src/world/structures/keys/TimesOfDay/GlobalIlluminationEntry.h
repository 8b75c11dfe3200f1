#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it with the
// colour gradient, the curves and the rotations of the row.

#include "world/structures/keys/TimesOfDay/GlobalIlluminationId.h"

namespace Ecs::Structures::TimesOfDay {

// The time-of-day row of a location's main light.
struct GlobalIlluminationEntry {
    GlobalIlluminationId Id;

    friend bool operator==(const GlobalIlluminationEntry&, const GlobalIlluminationEntry&) = default;
};

} // namespace Ecs::Structures::TimesOfDay
