#pragma once

// Animated decorations: a spinner, a colour-and-size pulse, an endless punch of the scale and the
// hit blink of a creature marker.

#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui::Behaviours {

// Turns its rectangle about z at a steady speed. The loop lives for the whole run.
class UiSpinner final : public Platform::Engine::ABehaviour {
public:
    explicit UiSpinner(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    void SetTransform(Platform::Engine::Ref<Platform::Ui::RectTransform> transform) {
        _transform = std::move(transform);
    }
    // Degrees per second.
    void Speed(float value) { _speed = value; }
    // Authoring: its own rectangle.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    void Update();

    Platform::Engine::FrameLoop& _loop;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _transform;
    float _speed = 0.0f;
    Platform::Ui::FrameStep _step;
};

// Plays a colour gradient and a size curve over its duration, then holds the end for the delay,
// over and over.
class UiPulseBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit UiPulseBehaviour(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    void SetParts(Platform::Engine::Ref<Platform::Ui::AGraphic> graphic, Platform::Tween::Gradient gradient,
                  Platform::Tween::AnimationCurve size) {
        _graphic = std::move(graphic);
        _gradient = std::move(gradient);
        _size = std::move(size);
    }
    void SetTiming(float delay, float duration, float time = 0.0f) {
        _delay = delay;
        _duration = duration;
        _time = time;
    }
    float Time() const { return _time; }
    // Authoring: its own graphic, no delay, a duration of 1.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    void Update();

    Platform::Engine::FrameLoop& _loop;
    Platform::Engine::Ref<Platform::Ui::AGraphic> _graphic;
    Platform::Tween::Gradient _gradient;
    float _delay = 0.0f;
    float _duration = 1.0f;
    float _time = 0.0f;
    Platform::Tween::AnimationCurve _size;
    Platform::Ui::FrameStep _step;
};

// While enabled, punches its scale for half a second and rests for the period, for ever.
class UiPulseSizeBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float PunchDuration = 0.5f;
    static constexpr int PunchVibrato = 10;
    static constexpr float PunchElasticity = 1.0f;

    // The tweens live for the whole run.
    explicit UiPulseSizeBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    Platform::Engine::Ref<Platform::Ui::RectTransform> Transform;
    void SetPulse(float period, float size) {
        _period = period;
        _size = size;
    }
    const Platform::Tween::SequenceHandle& Sequence() const { return _sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Tween::TweenManager& _tweens;
    float _period = 0.0f;
    float _size = 0.0f;
    Platform::Tween::SequenceHandle _sequence;
};

// The material flash of a creature marker: each operation tweens a value from 0 to 1 over the show
// duration and writes "_Color" and "_Amount" (and for hits the scale) at every step.
class EnemyBlinkBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr std::int32_t Amount = Platform::Render::PropertyToId("_Amount");
    static constexpr std::int32_t Color = Platform::Render::PropertyToId("_Color");

    struct Looks {
        float showDuration = 1.0f;
        Platform::Tween::AnimationCurve showAmount;
        Platform::Tween::Gradient showColor;
        Platform::Tween::AnimationCurve takeAmount;
        Platform::Tween::AnimationCurve takeScale;
        Platform::Tween::AnimationCurve dealScale;
        Platform::Tween::AnimationCurve deadAmount;
        Platform::Color takeDamage{1.0f, 0.0f, 0.0f, 1.0f};
        Platform::Color dealDamage{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // The tweens live for the whole run; the material is the marker's own and must be given.
    EnemyBlinkBehaviour(Platform::Tween::TweenManager& tweens, std::shared_ptr<Platform::Render::Material> material,
                        Looks looks);

    Platform::Tween::TweenHandle Show();
    Platform::Tween::TweenHandle TakeDamage();
    Platform::Tween::TweenHandle DealDamage();
    Platform::Tween::TweenHandle Dead();

private:
    Platform::Tween::TweenHandle Blink(std::function<void(float)> apply);

    Platform::Tween::TweenManager& _tweens;
    std::shared_ptr<Platform::Render::Material> _material;
    Looks _looks;
};

} // namespace Ui::Behaviours
