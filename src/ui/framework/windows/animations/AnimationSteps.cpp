/*
 * Turns authored animation steps into parts of a tween sequence and puts their targets back to the
 * start values. For the tweened steps, AddTweenToSequence asks the subclass for its tween through
 * GenerateTween, then applies ease, relativity and delay, and finally places the tween in the
 * sequence. The interval and active-state steps write to the sequence directly. Targets are
 * resolved through Live both when a step is added and when it is reset, so a missing one throws at
 * that moment. The tween callbacks hold plain references to the target, which is why GenerateTween
 * links its tween to that target before returning it.
 */
#include "ui/framework/windows/animations/AnimationSteps.h"

#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <string>

namespace Tarvesk::Windows {

using Platform::Color;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Engine::Ref;
using Platform::Tween::SequenceHandle;
using Platform::Tween::TweenHandle;
using Platform::Tween::TweenManager;

namespace {

// Shorter than this, a delay is left out.
constexpr float DelayTolerance = 0.01f;

// A step whose target is missing is an authoring fault: it names the step and what is missing.
template <typename T>
T& Live(const Ref<T>& ref, const char* step, const char* field) {
    // The reference is resolved anew on each call, so a target destroyed since the last build is
    // noticed here. An unset fade target gives "[FadeAnimationStep] Target is missing or gone".
    T* target = ref.Get();
    if (target == nullptr) throw Platform::Exception(std::string("[") + step + "] " + field + " is missing or gone");
    return *target;
}

// Drops z, since an anchored position has two axes: (10, 20, 5) becomes (10, 20).
Vector2 Flat(const Vector3& value) { return {value.x, value.y}; }

// Tweens of the steps live as long as their target.
template <typename T>
TweenHandle Linked(TweenHandle tween, const Ref<T>& target) {
    // The getters and setters capture the target by raw reference. Without this link the tween
    // could call them after the target was destroyed.
    tween.SetLink(target);
    return tween;
}

} // namespace

void ATweenedAnimationStep::AddTweenToSequence(SequenceHandle& sequence) {
    // Tweens must come from the manager that owns the sequence, so a handle without one is refused
    // before the step touches its target.
    TweenManager* tweens = sequence.Manager();
    if (tweens == nullptr) throw Platform::Exception("[ATweenedAnimationStep] The sequence is empty");
    TweenHandle tween = GenerateTween(*tweens);
    // Only one of the two eases is applied; the named Ease is ignored while the curve is switched
    // on.
    if (EaseWithCurve) {
        tween.SetEase(EaseCurve);
    } else {
        tween.SetEase(Ease);
    }
    tween.SetRelative(IsRelative);
    // The magnitude is compared, so 0.005 is skipped while 0.01 and above is passed on.
    if (std::fabs(Delay) >= DelayTolerance) tween.SetDelay(Delay);
    // Join shares the start of the tween added before it, Append waits for the end. Without
    // delays, an appended 0.3 s step, a joined 0.2 s step and an appended 0.5 s step last 0.8 s in
    // total.
    if (AppendType == Types::AppendType::Join) {
        sequence.Join(tween);
    } else {
        sequence.Append(tween);
    }
}

TweenHandle FadeAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Ui::AGraphic& graphic = Live(Target, "FadeAnimationStep", "Target");
    TweenHandle tween = tweens.ToAlpha([&graphic] { return graphic.GetColor(); },
                                       [&graphic](const Color& color) { graphic.SetColor(color); }, ToAlpha, Duration);
    // Gives the tween a fixed start, so the fade does not depend on the alpha an earlier animation
    // left behind.
    tween.From(FromAlpha);
    return Linked(tween, Target);
}

// Reads the whole colour first and replaces only alpha, so the red, green and blue set elsewhere
// survive.
void FadeAnimationStep::Reset() {
    Platform::Ui::AGraphic& graphic = Live(Target, "FadeAnimationStep", "Target");
    Color color = graphic.GetColor();
    color.a = FromAlpha;
    graphic.SetColor(color);
}

TweenHandle FadeCanvasGroupAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Ui::CanvasGroup& group = Live(CanvasGroup, "FadeCanvasGroupAnimationStep", "CanvasGroup");
    TweenHandle tween = tweens.To<float>([&group] { return group.Alpha(); },
                                         [&group](const float& alpha) { group.Alpha(alpha); }, ToAlpha, Duration);
    tween.From(FromAlpha);
    return Linked(tween, CanvasGroup);
}

void FadeCanvasGroupAnimationStep::Reset() {
    Live(CanvasGroup, "FadeCanvasGroupAnimationStep", "CanvasGroup").Alpha(FromAlpha);
}

TweenHandle MoveAnchoredAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Ui::RectTransform& rect = Live(Rect, "MoveAnchoredAnimationStep", "Rect");
    TweenHandle tween = tweens.To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                                           [&rect](const Vector2& position) { rect.AnchoredPosition(position); },
                                           Flat(ToPosition), Duration);
    tween.From(Flat(FromPosition));
    return Linked(tween, Rect);
}

void MoveAnchoredAnimationStep::Reset() {
    Live(Rect, "MoveAnchoredAnimationStep", "Rect").AnchoredPosition(Flat(FromPosition));
}

// Unlike the other tweened steps this one makes no From call, so building it leaves the object
// where it stands. A caller that needs the authored start has to call Reset first.
TweenHandle MoveAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Engine::SceneObject& object = Live(Rect, "MoveAnimationStep", "Rect").Owner();
    TweenHandle tween;
    if (IsLocalMove) {
        tween = tweens.To<Vector3>([&object] { return object.LocalPosition(); },
                                   [&object](const Vector3& position) { object.LocalPosition(position); }, ToPosition,
                                   Duration);
    } else {
        // World space goes through the pose helpers for both reading and writing, so the
        // interpolated values and ToPosition are in the same space.
        tween = tweens.To<Vector3>(
            [&object] { return Platform::Engine::PoseOf(object).position; },
            [&object](const Vector3& position) { Platform::Engine::SetWorldPosition(object, position); }, ToPosition,
            Duration);
    }
    return Linked(tween, Rect);
}

// Must pick the same space as GenerateTween, or FromPosition would be applied relative to the
// wrong origin.
void MoveAnimationStep::Reset() {
    Platform::Engine::SceneObject& object = Live(Rect, "MoveAnimationStep", "Rect").Owner();
    if (IsLocalMove) {
        object.LocalPosition(FromPosition);
    } else {
        Platform::Engine::SetWorldPosition(object, FromPosition);
    }
}

TweenHandle RotateAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Engine::SceneObject& object = Live(Rect, "RotateAnimationStep", "Rect").Owner();
    TweenHandle tween;
    if (IsLocalRotate) {
        // The object stores a quaternion while the end value is Euler angles; ToEuler bridges the
        // two, and Mode is handed to it to govern the turn.
        tween = tweens.ToEuler([&object] { return object.LocalRotation(); },
                               [&object](const Quaternion& rotation) { object.LocalRotation(rotation); }, To, Duration,
                               Mode);
    } else {
        tween = tweens.ToEuler(
            [&object] { return Platform::Engine::PoseOf(object).rotation; },
            [&object](const Quaternion& rotation) { Platform::Engine::SetWorldRotation(object, rotation); }, To,
            Duration, Mode);
    }
    tween.FromEuler(From);
    return Linked(tween, Rect);
}

void RotateAnimationStep::Reset() {
    Platform::Engine::SceneObject& object = Live(Rect, "RotateAnimationStep", "Rect").Owner();
    if (IsLocalRotate) {
        // The setters take quaternions, so the authored angles are converted first.
        object.LocalRotation(Platform::Tween::FromEuler(From));
    } else {
        Platform::Engine::SetWorldRotation(object, Platform::Tween::FromEuler(From));
    }
}

// Scale is handled in local space only; there is no world variant as there is for moving and
// rotating.
TweenHandle ScaleAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Engine::SceneObject& object = Live(Rect, "ScaleAnimationStep", "Rect").Owner();
    TweenHandle tween =
        tweens.To<Vector3>([&object] { return object.LocalScale(); },
                           [&object](const Vector3& scale) { object.LocalScale(scale); }, ToScale, Duration);
    tween.From(FromScale);
    return Linked(tween, Rect);
}

void ScaleAnimationStep::Reset() { Live(Rect, "ScaleAnimationStep", "Rect").Owner().LocalScale(FromScale); }

TweenHandle SetColorAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Ui::AGraphic& graphic = Live(Target, "SetColorAnimationStep", "Target");
    TweenHandle tween = tweens.To<Color>([&graphic] { return graphic.GetColor(); },
                                         [&graphic](const Color& color) { graphic.SetColor(color); }, To, Duration);
    tween.From(From);
    return Linked(tween, Target);
}

void SetColorAnimationStep::Reset() { Live(Target, "SetColorAnimationStep", "Target").SetColor(From); }

TweenHandle SetFillAmountAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Ui::Image& image = Live(Target, "SetFillAmountAnimationStep", "Target");
    TweenHandle tween = tweens.To<float>([&image] { return image.FillAmount(); },
                                         [&image](const float& amount) { image.FillAmount(amount); }, To, Duration);
    tween.From(From);
    return Linked(tween, Target);
}

void SetFillAmountAnimationStep::Reset() { Live(Target, "SetFillAmountAnimationStep", "Target").FillAmount(From); }

TweenHandle SetSizeAnimationStep::GenerateTween(TweenManager& tweens) {
    Platform::Ui::RectTransform& rect = Live(Rect, "SetSizeAnimationStep", "Rect");
    // A plain value: only the size along the axis is written, never read back.
    auto size = std::make_shared<float>(FromSize);
    // Copied so that the callback needs neither the step nor its current Axis: changing the field
    // later does not affect a tween already built.
    const Platform::Ui::EAxis axis = Axis;
    TweenHandle tween = tweens.To<float>([size] { return *size; },
                                         [size, &rect, axis](const float& value) {
                                             *size = value;
                                             // The size is stored before the rectangle is written,
                                             // so the getter, which shares the same float, reports
                                             // the last value set. Shared ownership keeps that
                                             // float alive after this method returns.
                                             rect.SetSizeWithCurrentAnchors(axis, value);
                                         },
                                         EndSize, Duration);
    tween.From(FromSize);
    return Linked(tween, Rect);
}

void SetSizeAnimationStep::Reset() {
    Live(Rect, "SetSizeAnimationStep", "Rect").SetSizeWithCurrentAnchors(Axis, FromSize);
}

// No ease, delay or target is involved. Two of these in a row add up: 0.2 s and 0.3 s make a wait
// of 0.5 s.
void AddIntervalAnimationStep::AddTweenToSequence(SequenceHandle& sequence) { sequence.AppendInterval(Duration); }

void SetObjectActiveAnimationStep::AddTweenToSequence(SequenceHandle& sequence) {
    Platform::Engine::SceneObject& object = Live(Target, "SetObjectActiveAnimationStep", "Target");
    // Recorded while the sequence is being built, not when the callback fires, because by then
    // earlier steps may have run. Adding the step again overwrites the value.
    _wasActive = object.ActiveSelf();
    // Captures the reference and the flag by value, so later edits to the step do not reach a
    // sequence already built. A target destroyed before the callback runs is skipped quietly,
    // whereas one missing at build time throws.
    sequence.AppendCallback([target = Target, active = Active] {
        if (Platform::Engine::SceneObject* live = target.Get()) live->SetActive(active);
    });
}

void SetObjectActiveAnimationStep::Reset() {
    Live(Target, "SetObjectActiveAnimationStep", "Target").SetActive(_wasActive);
}

} // namespace Tarvesk::Windows
