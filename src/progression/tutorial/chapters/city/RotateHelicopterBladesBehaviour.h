#pragma once

// The helicopter's blades: once enabled they speed up along a start curve and then keep turning.

#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"

#include <cstdint>

namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine

namespace Ecs::Tutorial::City {

// Turns the main blade about its local Y axis and the tail blade about its local X axis, at
// _rotatePerSecond times the start curve's value at the time since the first enabling over
// _startingTime (clamped to 1 afterwards). The time is kept while the behaviour is disabled.
class RotateHelicopterBladesBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Steps once a frame while enabled when given the frame loop.
    explicit RotateHelicopterBladesBehaviour(const Platform::Engine::ITime& time,
                                             Platform::Engine::FrameLoop* loop = nullptr);
    ~RotateHelicopterBladesBehaviour() override;

    // One frame's step of the scaled frame time.
    void Update();
    void Update(float deltaTime);

    float Time() const { return _time; }

    Platform::Tween::AnimationCurve _startCurve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _startingTime = 5.0f;
    float _rotatePerSecond = 360.0f;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _mainBlade;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _additionalBlade;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Platform::Engine::ITime& _clock;
    Platform::Engine::FrameLoop* _loop;
    std::uint64_t _update = 0;
    float _time = 0.0f;
};

} // namespace Ecs::Tutorial::City
