#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

namespace Extensions {

// A range of floats.
struct FloatRange {
    float Min{};
    float Max{};
};

} // namespace Extensions
