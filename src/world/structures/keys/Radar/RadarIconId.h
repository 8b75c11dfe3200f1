#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Ecs::Radar {

// The id of a radar icon.
struct RadarIconId : Gaming::AId<RadarIconId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Radar
