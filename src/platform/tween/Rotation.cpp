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

Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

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

} // namespace Platform::Tween
