#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Audio {

// Names a loadable clip; the same text may name a row of the sound table too. None is "None".
struct SoundClipId : Gaming::AId<SoundClipId, std::string> {
    using AId::AId;

    static SoundClipId None() { return SoundClipId("None"); }
};

} // namespace Audio
