#pragma once

// Least form of a ground-plane line across a creature's facing; the location structures complete it.

#include "platform/math/Vector2.h"

namespace Ecs::Games {

// A line in the ground plane (x, z as x, y) through Origin along Direction. Points on its right
// side are the points ahead of a creature whose facing crosses it.
struct VisionLine {
    Platform::Vector2 Origin;
    Platform::Vector2 Direction;

    bool IsOnRightSide(const Platform::Vector2& point) const {
        const Platform::Vector2 to{point.x - Origin.x, point.y - Origin.y};
        // The right-hand normal of (dx, dy) is (dy, -dx).
        return to.x * Direction.y - to.y * Direction.x > 0.0f;
    }
};

} // namespace Ecs::Games
