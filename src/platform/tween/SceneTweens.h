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
// Shakes the local scale out from where it stands when the punch starts towards that plus punch
// and back, in vibrato swings that die away linearly; elasticity (0..1) is how far each swing goes
// past the start on its way back (1: as far as forwards, 0: not past it). It ends at the start.
TweenHandle PunchScale(TweenManager& tweens, Engine::SceneObject& object, const Vector3& punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);

} // namespace Platform::Tween
