/*
 * Turns a rotation about its own axes and converts distances along those axes into the outer
 * frame.
 */
#include "core/math/QuaternionExtension.h"

namespace Zelk::Extensions {

using Platform::Quaternion;
using Platform::Vector3;

Quaternion QuaternionExtension::RotateX(const Quaternion& self, float angle) {
    // The added turn stands on the right so that it applies in self's frame; with the factors
    // swapped it would turn about the outer x axis.
    return self * Quaternion::AngleAxis(angle, Vector3::Right());
}

Quaternion QuaternionExtension::RotateY(const Quaternion& self, float angle) {
    return self * Quaternion::AngleAxis(angle, Vector3::Up());
}

Quaternion QuaternionExtension::RotateZ(const Quaternion& self, float angle) {
    return self * Quaternion::AngleAxis(angle, Vector3::Forward());
}

// Gives a displacement, not a position; a negative value points the other way along the axis.
Vector3 QuaternionExtension::OffsetX(const Quaternion& self, float value) { return self * Vector3{value, 0.0f, 0.0f}; }

Vector3 QuaternionExtension::OffsetY(const Quaternion& self, float value) { return self * Vector3{0.0f, value, 0.0f}; }

Vector3 QuaternionExtension::OffsetZ(const Quaternion& self, float value) { return self * Vector3{0.0f, 0.0f, value}; }

} // namespace Zelk::Extensions
