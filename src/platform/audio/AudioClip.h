#pragma once

#include <string>

namespace Platform::Audio {

// A sound's description as the content ships it: no samples here, only what playing needs to know
// (how long it lasts) and what a recording shows.
struct AudioClip {
    std::string name;
    float length = 0.0f; // seconds at pitch 1
    int channels = 1;
    int frequency = 44100;
};

} // namespace Platform::Audio
