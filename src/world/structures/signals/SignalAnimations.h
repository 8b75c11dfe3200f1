#pragma once

// Small animations a structure's scene behaviour owns and calls with every new signal: a clip
// played or scrubbed, an animator parameter, a rotation, a sinking scale.

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform::Tween {
class TweenManager;
}

namespace Ecs::Structures {

enum class EAnimationType : std::int32_t {
    Progress = 0,
    Activation = 1,
};

class SignalAnimationBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void SetSignal(double value, bool isActive) = 0;
};

// A signal animation that can tell when it has finished.
class SignalAnimationEventsBehaviour : public SignalAnimationBehaviour {
public:
    virtual void Subscribe(std::function<void()> onComplete) = 0;
    virtual void Unsubscribe() = 0;
};

// Progress plays the default clip (or scrubs it by the value); a full signal plays the last clip
// to its end, or with fewer than two clips finishes at once. Changes of 0.01 or less are ignored.
class AnimationPlayerSignalAnimationBehaviour final : public SignalAnimationEventsBehaviour {
public:
    AnimationPlayerSignalAnimationBehaviour(Platform::Engine::Ref<Platform::Anim::AnimationPlayer> animationPlayer,
                                            bool isNormalizedTime);

    void SetSignal(double value, bool isActive) override;
    void Subscribe(std::function<void()> onComplete) override { _onComplete = std::move(onComplete); }
    void Unsubscribe() override { _onComplete = nullptr; }

    Platform::Anim::AnimationState* State() const { return _state; }

private:
    void Finish(Platform::Anim::AnimationPlayer& player);
    void Hide();

    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
    Platform::Anim::AnimationState* _state = nullptr; // states live as long as their player
    float _value = 0.0f;
    std::function<void()> _hide;
    bool _isNormalizedTime;
    std::function<void()> _onComplete;
};

// Progress sets a float parameter to the value; Activation a bool that holds while not fully on.
class AnimatorSignalAnimationBehaviour final : public SignalAnimationBehaviour {
public:
    AnimatorSignalAnimationBehaviour(Platform::Engine::Ref<Platform::Anim::Animator> animator,
                                     EAnimationType animationType, std::string propertyName)
        : _animator(std::move(animator)), _animationType(animationType), _propertyName(std::move(propertyName)) {}
    // Throws an argument-out-of-range error for a type the scene may not set.
    void SetSignal(double value, bool isActive) override;

private:
    Platform::Engine::Ref<Platform::Anim::Animator> _animator;
    EAnimationType _animationType;
    std::string _propertyName;
};

// Turns its object by the curve of the value, or on a full signal over a duration.
class RotateSignalAnimationBehaviour final : public SignalAnimationBehaviour {
public:
    RotateSignalAnimationBehaviour(
        Platform::Tween::TweenManager& tweens, const Platform::Vector3& axisAngle, EAnimationType animationType,
        float duration, Platform::Tween::AnimationCurve rotation = Platform::Tween::AnimationCurve::Linear(0, 0, 1, 1))
        : _tweens(tweens), _axisAngle(axisAngle), _rotation(std::move(rotation)), _animationType(animationType),
          _duration(duration) {}

    void SetSignal(double value, bool isActive) override;
    void Animate(float value);

private:
    Platform::Tween::TweenManager& _tweens;
    Platform::Vector3 _axisAngle;
    Platform::Tween::AnimationCurve _rotation;
    EAnimationType _animationType;
    float _duration;
    Platform::Tween::TweenHandle _tween; // linked to the object: it ends when the object goes
};

// Sinks and flattens its object as the value grows (by default from full size at 0 to nothing at 1).
class ScaleSignalAnimationBehaviour final : public SignalAnimationBehaviour {
public:
    ScaleSignalAnimationBehaviour(
        Platform::Tween::AnimationCurve position = Platform::Tween::AnimationCurve::Linear(0, 1, 1, 0),
        Platform::Tween::AnimationCurve scale = Platform::Tween::AnimationCurve::Linear(0, 1, 1, 0))
        : _position(std::move(position)), _scale(std::move(scale)) {}
    void SetSignal(double value, bool isActive) override;

private:
    Platform::Tween::AnimationCurve _position;
    Platform::Tween::AnimationCurve _scale;
};

} // namespace Ecs::Structures
