#include "platform/tween/Rotation.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tween {

namespace {

float Wrap360(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quaternion FromEuler(const Vector3& degrees) {
    const Quaternion x = Quaternion::AngleAxis(degrees.x, Vector3::Right());
    const Quaternion y = Quaternion::AngleAxis(degrees.y, Vector3::Up());
    const Quaternion z = Quaternion::AngleAxis(degrees.z, Vector3::Forward());
    return y * x * z;
}

Vector3 ToEuler(const Quaternion& q) {
    // Matrix entries of y * x * z that isolate each angle.
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: y and z turn about the same axis, so all of it goes to y.
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion Inverse(const Quaternion& q) { return Quaternion::Inverse(q); }

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    Quaternion target = to;
    float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    if (dot < 0.0f) { // q and -q are the same rotation: take the nearer one
        target = {-to.x, -to.y, -to.z, -to.w};
        dot = -dot;
    }
    float a = 1.0f - t;
    float b = t;
    if (dot < 0.9995f) {
        const float angle = std::acos(std::min(dot, 1.0f));
        const float sine = std::sin(angle);
        a = std::sin((1.0f - t) * angle) / sine;
        b = std::sin(t * angle) / sine;
    }
    Quaternion result{a * from.x + b * target.x, a * from.y + b * target.y, a * from.z + b * target.z,
                      a * from.w + b * target.w};
    const float length =
        std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z + result.w * result.w);
    if (length > 0.0f) result = {result.x / length, result.y / length, result.z / length, result.w / length};
    return result;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Quaternion::Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) {
        // Looking along up: any roll will do, so take the shortest turn from +z.
        const Vector3 axis = Vector3::Cross(Vector3::Forward(), f);
        return axis == Vector3::Zero() ? (f.z >= 0.0f ? Quaternion::Identity() : Quaternion(0.0f, 1.0f, 0.0f, 0.0f))
                                       : Quaternion::AngleAxis(Vector3::Angle(Vector3::Forward(), f), axis);
    }
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix with columns r, u, f, read back as a unit quaternion.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

} // namespace Platform::Tween
