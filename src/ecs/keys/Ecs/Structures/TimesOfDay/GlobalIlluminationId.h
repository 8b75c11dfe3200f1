#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Structures::TimesOfDay {

// The key of a main light's row in the time-of-day table.
struct GlobalIlluminationId : Ecs::Keys::AStringId<GlobalIlluminationId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Structures::TimesOfDay
