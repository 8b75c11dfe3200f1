/*
 * Follows one touch from Began to Ended, then compares its travel with a threshold and calls
 * OnSwipe at most once.
 */
#include "camera/SwipeDetectorBehaviour.h"

#include <cmath>

namespace Behaviours {

// The threshold is taken once, in pixels: a height of 1080 gives 162.
void SwipeDetectorBehaviour::Start() { _dragDistance = static_cast<float>(_input.ScreenHeight()) * 15.0f / 100.0f; }

void SwipeDetectorBehaviour::Update() {
    // Check calls OnSwipe without testing it, so this guard must come first.
    if (!OnSwipe || _input.TouchCount() != 1) return;
    const Touch touch = _input.GetTouch(0);
    _phase = touch.Phase;
    switch (_phase) {
    case ETouchPhase::Began:
        _touchFrom = touch.Position;
        _touchCurrent = touch.Position;
        break;
    case ETouchPhase::Moved:
        _touchCurrent = touch.Position;
        break;
    case ETouchPhase::Ended:
        _touchCurrent = touch.Position;
        Check();
        break;
    case ETouchPhase::Stationary:
    case ETouchPhase::Canceled:
        break;
    }
}

void SwipeDetectorBehaviour::Check() {
    const float dx = std::abs(_touchCurrent.x - _touchFrom.x);
    const float dy = std::abs(_touchCurrent.y - _touchFrom.y);
    // With a threshold of 162, a travel of 170 across and 30 up passes on the first axis alone and
    // reports Right or Left.
    if (dx < _dragDistance && dy < _dragDistance) return;
    if (dx > dy) {
        OnSwipe(_touchCurrent.x > _touchFrom.x ? ESwipeDirection::Right : ESwipeDirection::Left);
    } else {
        OnSwipe(_touchCurrent.y > _touchFrom.y ? ESwipeDirection::Up : ESwipeDirection::Down);
    }
}

} // namespace Behaviours
