#pragma once

#include "camera/SwipeDetectorBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

#include <utility>

namespace Behaviours {

// Turns the camera by a quarter turn on each horizontal swipe, snapping to the nearest quarter
// first; swipes less than a second apart count once.
class CameraRotateBySwipeBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr double SwipeCooldown = 1.0; // real seconds

    CameraRotateBySwipeBehaviour(Platform::Engine::Ref<SwipeDetectorBehaviour> swipeDetector,
                                 Platform::Engine::Ref<Platform::Engine::SceneObject> camera, float duration,
                                 Platform::Tween::TweenManager& tweens, const Platform::Engine::ITime& time)
        : _swipeDetector(std::move(swipeDetector)), _camera(std::move(camera)), _duration(duration), _tweens(tweens),
          _time(time) {}

    // Takes over the detector's callback.
    void OnEnable();

    void OnSwipe(ESwipeDirection direction);

private:
    Platform::Engine::Ref<SwipeDetectorBehaviour> _swipeDetector;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _camera;
    float _duration;
    Platform::Tween::TweenManager& _tweens;
    const Platform::Engine::ITime& _time;
    double _lastSwipe = 0.0;
};

} // namespace Behaviours
