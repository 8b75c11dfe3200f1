#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::Tween {

// Euler angles in degrees as the engine uses them: a turn about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);
// The Euler angles of a rotation, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);

// The inverse of a unit rotation.
Quaternion Inverse(const Quaternion& rotation);
// Spherical interpolation the shorter way round; exactly from at 0 and to at 1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
// The rotation whose forward (+z) is along forward and whose up leans to up; identity for a zero
// forward, and a turn from +z straight onto forward when forward is along up.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());

} // namespace Platform::Tween
