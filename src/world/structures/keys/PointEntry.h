#pragma once

// Least stand-in: the Structure components need this type now; the location structures complete it.

#include "platform/math/Vector3.h"

#include <cmath>

namespace Ecs::Structures {

// One placement point: a world position and a yaw in degrees.
struct PointEntry {
    ::Platform::Vector3 Position{};
    float Angle{};

    static PointEntry None() { return {}; }

    // Positions equal, angles within a ten-thousandth of a degree.
    friend bool operator==(const PointEntry& a, const PointEntry& b) {
        return a.Position.x == b.Position.x && a.Position.y == b.Position.y && a.Position.z == b.Position.z &&
               std::fabs(a.Angle - b.Angle) < 0.0001f;
    }
};

} // namespace Ecs::Structures
