#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/ids/AId.h"

namespace Audio {

// Names a row of the sound table; None is "None".
struct SoundId : Gaming::AId<SoundId, std::string> {
    using AId::AId;

    static SoundId None() { return SoundId("None"); }
};

} // namespace Audio
