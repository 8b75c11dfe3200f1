#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Ecs::Games::CreatureMath {

// Rotations of a creature's body as the engine turns them: a heading about the vertical axis and
// the rotation that looks along a direction.

// The rotation of a heading, in degrees about the vertical axis.
Platform::Quaternion Yaw(float degrees);
// The rotation that looks along a non-zero direction with the world's up kept up.
Platform::Quaternion LookRotation(const Platform::Vector3& direction);
float Dot(const Platform::Quaternion& a, const Platform::Quaternion& b);
// From toward to by at most maxDegrees, along the shorter arc.
Platform::Quaternion RotateTowards(const Platform::Quaternion& from, const Platform::Quaternion& to, float maxDegrees);
// The heading of a rotation, in degrees from 0 up to 360.
float YawOf(const Platform::Quaternion& rotation);

} // namespace Ecs::Games::CreatureMath
