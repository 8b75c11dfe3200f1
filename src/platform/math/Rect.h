#pragma once

#include "platform/math/Vector2.h"

namespace Platform {

// An engine rectangle: corner (x, y), y pointing up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMin() const { return x; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMin() const { return y; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Platform
