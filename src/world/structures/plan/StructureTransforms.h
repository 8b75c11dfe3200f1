#pragma once

#include "platform/engine/WorldPose.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Ecs::Structures {

// The turn about the up axis of a rotation, in degrees within [0, 360), as the engine reads a
// rotation's y angle.
float YawDegrees(const Platform::Quaternion& rotation);

// Translation × rotation × scale, column-major.
Platform::Matrix4x4 TranslationRotationScale(const Platform::Vector3& position, const Platform::Quaternion& rotation,
                                             const Platform::Vector3& scale);

// A scene object's local-to-world matrix.
Platform::Matrix4x4 LocalToWorld(const Platform::Engine::WorldPose& pose);

// The point the matrix takes a local point to.
Platform::Vector3 TransformPoint(const Platform::Matrix4x4& matrix, const Platform::Vector3& point);

} // namespace Ecs::Structures
