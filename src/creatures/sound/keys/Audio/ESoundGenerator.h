#pragma once

#include <cstdint>

namespace Audio {

// How a row of the sound table picks the clip that sounds: always its own, one of its list at
// random, or the next of its list.
enum class ESoundGenerator : std::int32_t {
    None = 0,
    Random = 1,
    Sequence = 2,
};

} // namespace Audio
