#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Audio {

// Names a row of the sound table. Compared by ordinal text; None is "None".
struct SoundId : Gaming::AId<SoundId, std::string> {
    using AId::AId;

    static SoundId None() { return SoundId("None"); }
};

} // namespace Audio
