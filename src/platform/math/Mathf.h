#pragma once

#include <cmath>
#include <limits>

namespace Platform {

// The engine's scalar helpers that the vector types and the game's math rely on.
struct Mathf {
    Mathf() = delete;

    static constexpr float Pi = 3.1415927f;
    static constexpr float TwoPi = 6.2831855f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive single-precision number (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }

    // Equal within a relative tolerance of one in a million, or within a few denormals near zero.
    static bool Approximately(float a, float b) {
        const float tolerance = std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
        return std::fabs(b - a) < tolerance;
    }

    // x wrapped into [0, length).
    static float Repeat(float x, float length) { return x - std::floor(x / length) * length; }
};

} // namespace Platform
