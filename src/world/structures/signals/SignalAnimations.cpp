/*
 * Shows a structure's signal through a clip, an animator parameter, a rotation or a sinking scale,
 * each behind the same SetSignal call. The clip version carries its current state and last shown
 * value between calls: progress starts or scrubs the default clip, a full signal goes to Finish,
 * and Hide reports completion and drops the state. The rotation either follows the value directly
 * or runs a tween that feeds Animate, while the animator and scale versions simply apply what they
 * are given.
 */
#include "world/structures/signals/SignalAnimations.h"

#include "platform/anim/AnimationState.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <string>

namespace Ecs::Structures {

namespace {

constexpr float SkippedChange = 0.01f;

} // namespace

AnimationPlayerSignalAnimationBehaviour::AnimationPlayerSignalAnimationBehaviour(
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> animationPlayer, bool isNormalizedTime)
    : _animationPlayer(std::move(animationPlayer)), _isNormalizedTime(isNormalizedTime) {
    // The behaviour decides what plays, not the player.
    if (Platform::Anim::AnimationPlayer* player = _animationPlayer.Get()) {
        player->PlayAutomatically(false);
        player->Stop();
    }
    _hide = [this] { Hide(); };
}

void AnimationPlayerSignalAnimationBehaviour::SetSignal(double value, bool isActive) {
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    if (isActive) {
        Finish(*player);
        return;
    }
    const auto shown = static_cast<float>(value);
    // The comparison is with the last value applied, not the last received, so small steps add up:
    // after 0.50, 0.505 is skipped but 0.515 is shown. The start value is 0, so a first signal
    // close to 0 does nothing.
    if (std::fabs(_value - shown) <= SkippedChange) return;
    _value = shown;
    if (_isNormalizedTime) {
        if (_state == nullptr) {
            _state = player->Play(player->DefaultClip(), 0.0f);
            if (_state == nullptr) return;
            // Paused at once, so that the clip moves only when a signal sets its normalized time.
            _state->IsPlaying(false);
        }
        _state->NormalizedTime(shown);
        return;
    }
    if (_state != nullptr) {
        // A clip that does not loop holds at its end: that counts as stopped.
        if (_state->IsPlaying() && _state->NormalizedTime() < 1.0f) return;
        player->Play(*_state, 0.0f);
        _state->Time(0.0f);
        return;
    }
    _state = player->Play(player->DefaultClip(), 0.0f);
    if (_state != nullptr) _state->Time(0.0f);
}

void AnimationPlayerSignalAnimationBehaviour::Finish(Platform::Anim::AnimationPlayer& player) {
    // A single clip is the progress clip, so there is no separate ending to play. The test also
    // keeps back() from being called on an empty list.
    if (player.Clips().size() < 2) {
        Hide();
        return;
    }
    if (_state != nullptr) _state->Stop();
    _state = player.Play(player.Clips().back(), 0.0f);
    if (_state == nullptr) {
        Hide();
        return;
    }
    _state->Time(0.0f);
    _state->OnEnd(_hide);
}

void AnimationPlayerSignalAnimationBehaviour::Hide() {
    // Runs before the state is cleared, so a subscriber can still read it through State().
    // Completion is reported even when no clip was ever started.
    if (_onComplete) _onComplete();
    if (_state != nullptr) {
        // Played again later, the state must not hide on its own end.
        _state->OnEnd(nullptr);
        _state->Stop();
    }
    _state = nullptr;
}

void AnimatorSignalAnimationBehaviour::SetSignal(double value, bool isActive) {
    Platform::Anim::Animator* animator = _animator.Get();
    // Without an animator both known types return quietly, but an unknown type reaches the throw
    // either way.
    switch (_animationType) {
    case EAnimationType::Progress:
        if (animator != nullptr) animator->SetFloat(_propertyName, static_cast<float>(value));
        return;
    case EAnimationType::Activation:
        if (animator != nullptr) animator->SetBool(_propertyName, !isActive);
        return;
    }
    throw Platform::ArgumentOutOfRangeException("_animationType", "Unknown animation type " +
                                                                      std::to_string(static_cast<int>(_animationType)));
}

void RotateSignalAnimationBehaviour::SetSignal(double value, bool isActive) {
    // Every type other than Activation is treated as progress, and isActive is then ignored.
    if (_animationType != EAnimationType::Activation) {
        Animate(static_cast<float>(value));
        return;
    }
    if (!isActive) return;
    // A repeated full signal starts the turn again from 0; left running, the old tween would set
    // the same rotation as the new one.
    if (_tween.IsActive()) _tween.Kill();
    // The tween goes on after this method returns, so the number it drives is shared by its
    // callbacks rather than kept as a local.
    auto progress = std::make_shared<float>(0.0f);
    _tween = _tweens.To<float>([progress] { return *progress; }, [progress](const float& v) { *progress = v; }, 1.0f,
                               _duration);
    _tween.OnUpdate([this, progress] { Animate(*progress); });
    _tween.SetLink(Owner().GetRef());
}

// Sets the rotation outright instead of adding to it. With the default curve and an axis angle of
// (0, 90, 0), a value of 0.5 gives (0, 45, 0).
void RotateSignalAnimationBehaviour::Animate(float value) {
    const float amount = _rotation.Evaluate(value);
    const Platform::Vector3 angles{_axisAngle.x * amount, _axisAngle.y * amount, _axisAngle.z * amount};
    Owner().LocalRotation(Platform::Tween::FromEuler(angles));
}

// With the default curves a value of 0.25 puts both height and vertical scale at 0.75. The other
// axes are overwritten with 0 for position and 1 for scale, so any sideways offset or width must
// come from a parent object.
void ScaleSignalAnimationBehaviour::SetSignal(double value, bool) {
    const auto v = static_cast<float>(value);
    Owner().LocalPosition({0.0f, _position.Evaluate(v), 0.0f});
    Owner().LocalScale({1.0f, _scale.Evaluate(v), 1.0f});
}

} // namespace Ecs::Structures
