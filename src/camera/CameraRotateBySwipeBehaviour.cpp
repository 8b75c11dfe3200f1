/*
 * Hooks into the swipe detector and answers each accepted horizontal swipe with a rotation tween.
 * Vertical swipes, swipes within the cooldown and a camera that is gone are ignored.
 */
#include "camera/CameraRotateBySwipeBehaviour.h"

#include "platform/tween/Rotation.h"
#include "platform/tween/SceneTweens.h"

#include <cmath>

namespace Behaviours {

void CameraRotateBySwipeBehaviour::OnEnable() {
    SwipeDetectorBehaviour* detector = _swipeDetector.Get();
    if (detector == nullptr) return;
    // The detector may outlive this behaviour: the callback checks that it is still there.
    detector->OnSwipe = [self = Owner().GetBehaviourRef<CameraRotateBySwipeBehaviour>()](ESwipeDirection direction) {
        if (CameraRotateBySwipeBehaviour* alive = self.Get()) alive->OnSwipe(direction);
    };
}

void CameraRotateBySwipeBehaviour::OnSwipe(ESwipeDirection direction) {
    if (direction == ESwipeDirection::Up || direction == ESwipeDirection::Down) return;
    const double now = _time.RealtimeSinceStartup();
    if (now - _lastSwipe < SwipeCooldown) return;
    Platform::Engine::SceneObject* camera = _camera.Get();
    if (camera == nullptr) return;
    // Stamped only once the swipe is accepted, so ignored ones do not prolong the cooldown.
    _lastSwipe = now;
    // Halves round to even, as the engine rounds.
    float yaw = std::nearbyint(Platform::Tween::ToEuler(camera->LocalRotation()).y / 90.0f) * 90.0f;
    // From a yaw of 100, snapped to 90, Left leads to 0 and Right to 180. The target's pitch and
    // roll are zero.
    yaw += direction == ESwipeDirection::Left ? -90.0f : 90.0f;
    Platform::Tween::LocalRotateEuler(_tweens, *camera, {0.0f, yaw, 0.0f}, _duration,
                                      Platform::Tween::ERotateMode::Fast);
}

} // namespace Behaviours
