/*
 * Animates decorations in two ways. The spinner and the colour pulse run their own Update as a
 * frame step from enable to disable, while the size pulse and the blink leave the timing to the
 * tween manager. The spinner and both pulses reach their targets through handles and do nothing to
 * one that is gone.
 */
#include "ui/behaviours/DecorationBehaviours.h"

#include "platform/core/Exception.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/SceneTweens.h"

#include <algorithm>
#include <cmath>

namespace Ui::Behaviours {

void UiSpinner::Reset() {
    auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>();
    // An object without a rectangle is given one, so the handle has a target after this.
    if (rect == nullptr) rect = &Owner().AddBehaviour<Platform::Ui::RectTransform>();
    _transform = Owner().GetBehaviourRefTo(*rect);
}

void UiSpinner::OnEnable() {
    _step.Start(_loop, [this] { Update(); });
}

void UiSpinner::Update() {
    auto* transform = _transform.Get();
    if (transform == nullptr) return;
    auto& object = transform->Owner();
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 s is 1.8 degrees.
    const float degrees = _loop.Time().DeltaTime() * _speed;
    object.LocalRotation(object.LocalRotation() * Platform::Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}));
}

void UiPulseBehaviour::Reset() {
    if (auto* graphic = Owner().GetBehaviour<Platform::Ui::AGraphic>()) _graphic = Owner().GetBehaviourRefTo(*graphic);
    _delay = 0.0f;
    _duration = 1.0f;
}

void UiPulseBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Update(); });
}

void UiPulseBehaviour::Update() {
    // Written as a negation so that NaN stops here too; a duration of 0 would otherwise be divided
    // by below.
    if (!(_duration > 0.0f)) return;
    const float period = _duration + _delay;
    // The remainder carries over into the next round: with a duration of 1 and a delay of 0.5, 1.4
    // + 0.2 wraps to 0.1.
    _time = std::fmod(_time + _loop.Time().DeltaTime(), period);
    // fmod keeps the sign of its first operand, so a negative start time stays negative; with a
    // period of 1.5, -0.25 becomes 1.25.
    if (_time < 0.0f) _time += period;
    // Times inside the delay are clamped to the duration, which keeps t at 1 and holds the final
    // look.
    const float t = std::clamp(_time, 0.0f, _duration) / _duration;
    if (auto* graphic = _graphic.Get()) {
        graphic->SetColor(_gradient.Evaluate(t));
        const float size = _size.Evaluate(t);
        graphic->Owner().LocalScale({size, size, size});
    }
}

void UiPulseSizeBehaviour::OnEnable() {
    auto* transform = Transform.Get();
    if (transform == nullptr) return;
    _sequence = _tweens.Sequence();
    _sequence.Append(Platform::Tween::PunchScale(_tweens, transform->Owner(), {_size, _size, _size}, PunchDuration,
                                                 PunchVibrato, PunchElasticity));
    // The rest is part of the sequence, so it is repeated with the punch in each loop.
    _sequence.AppendInterval(_period);
    _sequence.SetLoops(-1);
    _sequence.SetLink(Transform);
}

void UiPulseSizeBehaviour::OnDisable() {
    // Killed where it stands, not completed: nothing of the punch is written after this.
    _sequence.Kill(false);
    // A punch cut short leaves the scale anywhere, so it is put back to 1, which this behaviour
    // takes as the resting size.
    if (auto* transform = Transform.Get()) transform->Owner().LocalScale({1.0f, 1.0f, 1.0f});
}

EnemyBlinkBehaviour::EnemyBlinkBehaviour(Platform::Tween::TweenManager& tweens,
                                         std::shared_ptr<Platform::Render::Material> material, Looks looks)
    : _tweens(tweens), _material(std::move(material)), _looks(std::move(looks)) {
    // Checked once here because the blink steps use the material without testing it.
    if (!_material) throw Platform::Exception("[EnemyBlinkBehaviour] A blink needs a material");
}

Platform::Tween::TweenHandle EnemyBlinkBehaviour::Blink(std::function<void(float)> apply) {
    // Shared by the getter and the setter, which the tween goes on calling after this method has
    // returned.
    auto value = std::make_shared<float>(0.0f);
    auto tween = _tweens.To<float>([value] { return *value; },
                                   [value, apply](const float& v) {
                                       *value = v;
                                       apply(v);
                                   },
                                   1.0f, _looks.showDuration);
    // The step functions capture this behaviour, so the tween is linked to it and must not outlast
    // it.
    tween.SetLink(Owner().GetBehaviourRefTo(*this));
    return tween;
}

Platform::Tween::TweenHandle EnemyBlinkBehaviour::Show() {
    auto apply = [this](float v) {
        _material->SetColor(Color, _looks.showColor.Evaluate(v));
        _material->SetFloat(Amount, _looks.showAmount.Evaluate(v));
    };
    // Applies the look at 0 right away, without waiting for the first step of the tween.
    apply(0.0f);
    return Blink(apply);
}

Platform::Tween::TweenHandle EnemyBlinkBehaviour::TakeDamage() {
    return Blink([this](float v) {
        _material->SetColor(Color, _looks.takeDamage);
        _material->SetFloat(Amount, _looks.takeAmount.Evaluate(v));
        const float scale = _looks.takeScale.Evaluate(v);
        Owner().LocalScale({scale, scale, scale});
    });
}

Platform::Tween::TweenHandle EnemyBlinkBehaviour::DealDamage() {
    return Blink([this](float v) {
        _material->SetColor(Color, _looks.dealDamage);
        // The amount curve is the one TakeDamage uses, so a change to it alters both flashes;
        // colour and scale are separate.
        _material->SetFloat(Amount, _looks.takeAmount.Evaluate(v));
        const float scale = _looks.dealScale.Evaluate(v);
        Owner().LocalScale({scale, scale, scale});
    });
}

Platform::Tween::TweenHandle EnemyBlinkBehaviour::Dead() {
    return Blink([this](float v) {
        // Shares its colour with DealDamage but has its own amount curve, and leaves the scale as
        // it finds it.
        _material->SetColor(Color, _looks.dealDamage);
        _material->SetFloat(Amount, _looks.deadAmount.Evaluate(v));
    });
}

} // namespace Ui::Behaviours
