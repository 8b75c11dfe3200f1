#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Structures::TimesOfDay {

// The key of a main light's row in the time-of-day table.
struct GlobalIlluminationId : Gaming::AId<GlobalIlluminationId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Structures::TimesOfDay
