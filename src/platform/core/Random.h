#pragma once

#include "platform/core/Exception.h"
#include "platform/math/Color.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace Platform {

// The injected source of randomness; the seedable implementation lives with the engine
// stand-ins. Game code never uses a global generator.
class IRandom {
public:
    virtual ~IRandom() = default;

    // An integer in [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max].
    virtual float Range(float min, float max) = 0;
    // A float in [0, 1].
    virtual float Value() = 0;

    // A colour whose hue, saturation, value and alpha are each drawn from its range (in that
    // order, so a seeded source gives the same colour every run); hue wraps around 0..1.
    Color ColorHsv(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin, float valueMax,
                   float alphaMin = 1.0f, float alphaMax = 1.0f) {
        const float hue = Range(hueMin, hueMax);
        const float saturation = Range(saturationMin, saturationMax);
        const float value = Range(valueMin, valueMax);
        Color color = HsvToRgb(hue, saturation, value);
        color.a = Range(alphaMin, alphaMax);
        return color;
    }

    // One element, each equally likely; an empty list is a programming error.
    template <typename T>
    const T& Pick(std::span<const T> items) {
        if (items.empty()) throw Exception("[Random] Can't pick from an empty list");
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }

    // Hue, saturation and value in 0..1 (hue wraps) to an opaque colour.
    static Color HsvToRgb(float hue, float saturation, float value) {
        hue -= std::floor(hue);
        saturation = saturation < 0.0f ? 0.0f : (saturation > 1.0f ? 1.0f : saturation);
        const float scaled = hue * 6.0f;
        const int sector = static_cast<int>(scaled) % 6;
        const float fraction = scaled - std::floor(scaled);
        const float p = value * (1.0f - saturation);
        const float q = value * (1.0f - saturation * fraction);
        const float t = value * (1.0f - saturation * (1.0f - fraction));
        switch (sector) {
        case 0:
            return {value, t, p, 1.0f};
        case 1:
            return {q, value, p, 1.0f};
        case 2:
            return {p, value, t, 1.0f};
        case 3:
            return {p, q, value, 1.0f};
        case 4:
            return {t, p, value, 1.0f};
        default:
            return {value, p, q, 1.0f};
        }
    }
};

} // namespace Platform
