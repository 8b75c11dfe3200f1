#pragma once

// The geometry of the base grid: grid steps, rounding to a grid, the wall lattice, and boxes moved
// into the world by a piece's place and heading.

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/EGridSize.h"

namespace Ecs::Building {

// A piece's place and heading about the vertical axis (degrees), as a rigid frame with unit scale.
struct PieceFrame {
    Platform::Vector3 Position{};
    float Angle = 0.0f;

    // The point p of the piece's own frame, in the world.
    Platform::Vector3 MultiplyPoint(const Platform::Vector3& p) const;
    // The vector v turned by the heading.
    Platform::Vector3 Rotate(const Platform::Vector3& v) const;
};

class BoundsExtensions {
public:
    // The grid's step in world units; a value no grid size has throws an out-of-range error.
    static float GetFloat(EGridSize size);

    // The box in the frame: centre moved as a point, size turned with each component made absolute.
    static Platform::Bounds Multiply(const Platform::Bounds& box, const PieceFrame& frame);

    // x and z rounded to the nearest multiple of step, ties to the even multiple; y kept.
    static Platform::Vector3 RoundXZ(const Platform::Vector3& position, float step);
    static Platform::Vector3 RoundXZ(EGridSize size, const Platform::Vector3& position);
    // The same for y alone.
    static Platform::Vector3 RoundY(const Platform::Vector3& position, float step);
    static Platform::Vector3 RoundY(EGridSize size, const Platform::Vector3& position);

    // Whether the cell is the middle of an edge of the 2-unit lattice: exactly one of |x| and |z| odd.
    static bool IsWall(const Platform::Vector3& cell);
    // The nearest wall slot by fixed rule: both odd → (x, y, z + 1); both even → (x + 1, y, z); a slot stays.
    static Platform::Vector3 ToWall(const Platform::Vector3& cell);
    // 90 when x is even and z odd (the slot's edge runs along z), else 0.
    static float GetOrientationAngle(const Platform::Vector3& cell);
};

} // namespace Ecs::Building
