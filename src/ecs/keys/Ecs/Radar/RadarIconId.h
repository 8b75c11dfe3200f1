#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Radar {

// The id of a radar icon.
struct RadarIconId : Ecs::Keys::AStringId<RadarIconId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Radar
