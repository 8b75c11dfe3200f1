#pragma once

#include "platform/math/Vector2.h"

#include <algorithm>

namespace Ecs::Building {

// A rectangle on the ground that holds the camera: x of each corner is world X, y is world Z.
struct CameraLimit {
    Platform::Vector2 Minimum;
    Platform::Vector2 Maximum;

    // Each of the four numbers moves from a to b by t, t held to 0..1.
    static CameraLimit Lerp(const CameraLimit& a, const CameraLimit& b, float t) {
        const float k = std::clamp(t, 0.0f, 1.0f);
        auto mix = [k](float from, float to) { return from + (to - from) * k; };
        return {{mix(a.Minimum.x, b.Minimum.x), mix(a.Minimum.y, b.Minimum.y)},
                {mix(a.Maximum.x, b.Maximum.x), mix(a.Maximum.y, b.Maximum.y)}};
    }

    friend bool operator==(const CameraLimit&, const CameraLimit&) = default;
};

} // namespace Ecs::Building
