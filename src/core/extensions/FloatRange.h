#pragma once

#include "platform/core/Random.h"

namespace Extensions {

// A range of floats that draws a number from itself.
class FloatRange {
public:
    FloatRange() = default;
    FloatRange(float min, float max) : Min(min), Max(max) {}

    // Uniform from Min to Max, both ends included.
    float Random(Platform::IRandom& random) const { return random.Range(Min, Max); }

    float Min = 0.0f;
    float Max = 0.0f;
};

} // namespace Extensions

namespace GameSettings {

// A range of floats as settings hold it, with its tests.
struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;

    bool Inside(float value) const { return Min < value && value < Max; }
    bool InsideOrEqual(float value) const { return Min <= value && value <= Max; }
    float Clamp(float value) const {
        if (value < Min) return Min;
        if (value > Max) return Max;
        return value;
    }
};

} // namespace GameSettings
