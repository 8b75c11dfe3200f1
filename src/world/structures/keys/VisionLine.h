#pragma once

// A line on the ground plane (x and z; heights do not count) that tells which side of it a point
// lies on: the sides of a vision cone, the line across a creature's facing.

namespace Ecs::Structures {

class VisionLine {
public:
    VisionLine() = default;
    // Through the origin (ax, az), along the direction (x, z).
    VisionLine(float ax, float az, float x, float z) : _x(x), _z(z), _ax(ax), _az(az) {}

    // Looking along the line (x to the right of forward z): a point on the line is on neither side.
    bool IsLeft(float px, float pz) const { return Side(px, pz) > 0.0f; }
    bool IsRight(float px, float pz) const { return Side(px, pz) < 0.0f; }

    float X() const { return _x; }
    float Z() const { return _z; }
    float Ax() const { return _ax; }
    float Az() const { return _az; }

private:
    float Side(float px, float pz) const { return _x * (pz - _az) - _z * (px - _ax); }

    float _x = 0.0f;
    float _z = 0.0f;
    float _ax = 0.0f;
    float _az = 0.0f;
};

} // namespace Ecs::Structures
