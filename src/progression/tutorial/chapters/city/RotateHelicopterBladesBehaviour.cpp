/*
 * Turns two blades by one angle per step, made from the frame's delta, the start curve and the
 * time run so far. OnEnable subscribes the plain Update to the frame loop; that overload reads the
 * clock and passes the delta to the other one. A zero _update means no subscription is held, which
 * OnEnable, OnDisable and the destructor all test.
 */
#include "progression/tutorial/chapters/city/RotateHelicopterBladesBehaviour.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <algorithm>

namespace Ecs::Tutorial::City {

RotateHelicopterBladesBehaviour::RotateHelicopterBladesBehaviour(const Platform::Engine::ITime& time,
                                                                 Platform::Engine::FrameLoop* loop)
    : _clock(time), _loop(loop) {}

RotateHelicopterBladesBehaviour::~RotateHelicopterBladesBehaviour() {
    // The subscribed lambda captures a bare this, so a subscription that outlived the object would
    // call into freed memory.
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
}

void RotateHelicopterBladesBehaviour::Update() { Update(_clock.DeltaTime()); }

void RotateHelicopterBladesBehaviour::Update(float deltaTime) {
    _time += deltaTime;
    // A zero starting time means the blades are at full speed from the start.
    const float t = _startingTime > 0.0f ? std::clamp(_time / _startingTime, 0.0f, 1.0f) : 1.0f;
    // With the default fields, a 0.1 s step that brings _time to 2.5 gives t = 0.5 and an angle of
    // 360 * 0.1 * 0.5 = 18.
    const float angle = _rotatePerSecond * deltaTime * _startCurve.Evaluate(t);
    if (Platform::Engine::SceneObject* blade = _mainBlade.Get())
        blade->LocalRotation(blade->LocalRotation() * Platform::Quaternion::AngleAxis(angle, Platform::Vector3::Up()));
    if (Platform::Engine::SceneObject* blade = _additionalBlade.Get())
        blade->LocalRotation(blade->LocalRotation() *
                             Platform::Quaternion::AngleAxis(angle, Platform::Vector3::Right()));
}

void RotateHelicopterBladesBehaviour::OnEnable() {
    // The zero test keeps a repeated enable from subscribing twice and losing the first handle.
    if (_loop != nullptr && _update == 0) _update = _loop->OnUpdate().Subscribe([this] { Update(); });
}

void RotateHelicopterBladesBehaviour::OnDisable() {
    if (_loop != nullptr && _update != 0) {
        _loop->OnUpdate().Unsubscribe(_update);
        // Cleared so that the next OnEnable subscribes again and the destructor does not
        // unsubscribe a second time.
        _update = 0;
    }
}

} // namespace Ecs::Tutorial::City
