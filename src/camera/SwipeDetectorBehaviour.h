#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "ui/hud/keys/ESwipeDirection.h"

#include <cstdint>
#include <functional>

namespace Behaviours {

// What SwipeDetectorBehaviour keeps.
struct SwipeDetectorBehaviourNeeds {
    const IInput& _input;
};

// Tells of a single-finger swipe once the finger lifts, when it travelled at least 15 % of the
// screen height along either axis; the longer axis decides the direction (a tie counts as
// vertical).
class SwipeDetectorBehaviour final : public Platform::Engine::ABehaviour,
                                     private Platform::Di::Keeps<SwipeDetectorBehaviourNeeds> {
public:
    std::function<void(ESwipeDirection)> OnSwipe;

    using Keeps::Keeps;

    void Start();
    // Every frame.
    void Update();

    float DragDistance() const { return _dragDistance; }

private:
    void Check();

    Platform::Vector2 _touchFrom;
    Platform::Vector2 _touchCurrent;
    float _dragDistance = 0.0f;
    ETouchPhase _phase = ETouchPhase::Stationary;
};

} // namespace Behaviours
