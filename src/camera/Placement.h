#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Behaviours::Placement {

// The inverse of a unit rotation.
Platform::Quaternion Inverse(const Platform::Quaternion& rotation);

// Moves the object so that its world position becomes world; its parent stays where it is.
void SetWorldPosition(Platform::Engine::SceneObject& object, const Platform::Vector3& world);

// Turns the object's world position and rotation by angle degrees about the axis through point.
void RotateAround(Platform::Engine::SceneObject& object, const Platform::Vector3& point, const Platform::Vector3& axis,
                  float angle);

} // namespace Behaviours::Placement
