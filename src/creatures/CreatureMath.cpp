/*
 * Turns headings and directions into quaternions, compares them and reads a heading back. Angles
 * pass in and out in degrees, with radians used only in between. Heading 0 looks along +z and 90
 * along +x.
 */
#include "creatures/CreatureMath.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Games::CreatureMath {

using Platform::Mathf;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

// The product turns by b first and then by a, so swapping the arguments gives another rotation in
// general.
Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Normalized(const Quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0.0f) return Quaternion::Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

} // namespace

Quaternion Yaw(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::Up()); }

Quaternion LookRotation(const Vector3& direction) {
    const float ground = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    const float yaw = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
    // A positive turn about the right axis tips the view down.
    const float pitch = std::atan2(-direction.y, ground) * Mathf::Rad2Deg;
    // Pitch is applied first and yaw second, which adds no roll. A direction of (0, -1, 1) gives
    // yaw 0 and pitch 45; its length does not matter.
    return Multiply(Yaw(yaw), Quaternion::AngleAxis(pitch, Vector3::Right()));
}

float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float dot = Dot(from, to);
    const float angle = 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * Mathf::Rad2Deg;
    // Returning here also keeps the division below from meeting a zero angle.
    if (angle <= maxDegrees || angle == 0.0f) return to;
    const float t = maxDegrees / angle;
    // The shorter arc: q and -q are one rotation.
    Quaternion target = to;
    if (dot < 0.0f) {
        target = {-to.x, -to.y, -to.z, -to.w};
        dot = -dot;
    }
    const float theta = std::acos(std::min(dot, 1.0f));
    const float sine = std::sin(theta);
    // Two rotations 90 degrees apart with a limit of 30 give t = 1/3 and theta = 45 degrees, so a
    // is about 0.71 and b about 0.37.
    const float a = std::sin((1.0f - t) * theta) / sine;
    const float b = std::sin(t * theta) / sine;
    return Normalized(
        {a * from.x + b * target.x, a * from.y + b * target.y, a * from.z + b * target.z, a * from.w + b * target.w});
}

float YawOf(const Quaternion& q) {
    const float yaw = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    // The arc tangent gives -180 to 180, and Repeat turns -90 into 270.
    return Mathf::Repeat(yaw * Mathf::Rad2Deg, 360.0f);
}

} // namespace Ecs::Games::CreatureMath
