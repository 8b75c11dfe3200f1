#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenManager.h"

namespace Platform::Tween {

// Tweens of a scene object's local transform. Each has the object as its target (for KillTarget)
// and stops without callbacks once the object is destroyed.
TweenHandle LocalMove(TweenManager& tweens, Engine::SceneObject& object, const Vector3& end, float duration);
TweenHandle LocalScale(TweenManager& tweens, Engine::SceneObject& object, const Vector3& end, float duration);
TweenHandle LocalRotate(TweenManager& tweens, Engine::SceneObject& object, const Quaternion& end, float duration);
TweenHandle LocalRotateEuler(TweenManager& tweens, Engine::SceneObject& object, const Vector3& endDegrees,
                             float duration, ERotateMode mode = ERotateMode::Fast);

} // namespace Platform::Tween
