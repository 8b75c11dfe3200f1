#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Audio {

// Names a row of the sound table; None is "None".
struct SoundId : Ecs::Keys::AStringId<SoundId> {
    using AStringId::AStringId;

    static SoundId None() { return SoundId("None"); }
};

} // namespace Audio
