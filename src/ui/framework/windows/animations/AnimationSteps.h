#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class AGraphic;
class CanvasGroup;
class Image;
} // namespace Platform::Ui

namespace Tarvesk::Windows::Types {

// Where a step goes in its sequence.
enum class AppendType : std::int32_t {
    Append = 0, // after everything added so far
    Join = 1,   // together with the tween added just before
};

} // namespace Tarvesk::Windows::Types

namespace Tarvesk::Windows {

// One step of a panel view's open or close animation, authored in the view's asset.
class AAnimationStep {
public:
    virtual ~AAnimationStep() = default;

    virtual void AddTweenToSequence(Platform::Tween::SequenceHandle& sequence) = 0;
    // Puts the step's target back to its start value.
    virtual void Reset() = 0;

    Types::AppendType AppendType = Types::AppendType::Append;
};

// A step that adds one tween. Its tween is bound to its target's lifetime, so a destroyed target
// ends it without a word.
class ATweenedAnimationStep : public AAnimationStep {
public:
    void AddTweenToSequence(Platform::Tween::SequenceHandle& sequence) override;

    bool EaseWithCurve = false;
    Platform::Tween::EEase Ease = Platform::Tween::EEase::InOutQuad;
    Platform::Tween::AnimationCurve EaseCurve;
    bool IsRelative = false;
    float Duration = 0.0f;
    float Delay = 0.0f;

protected:
    // The step's tween; its "from" value is written to the target now.
    virtual Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) = 0;
};

// A graphic's alpha.
class FadeAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::AGraphic> Target;
    float FromAlpha = 0.0f;
    float ToAlpha = 1.0f;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

// A canvas group's alpha.
class FadeCanvasGroupAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> CanvasGroup;
    float FromAlpha = 0.0f;
    float ToAlpha = 1.0f;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

// The anchored position, from (x, y) of FromPosition to (x, y) of ToPosition.
class MoveAnchoredAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::RectTransform> Rect;
    Platform::Vector3 FromPosition;
    Platform::Vector3 ToPosition;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

// The local or world position to ToPosition, from wherever the object is when the tween starts;
// FromPosition is only where Reset puts it.
class MoveAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::RectTransform> Rect;
    bool IsLocalMove = true;
    Platform::Vector3 FromPosition;
    Platform::Vector3 ToPosition;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

// The local or world rotation between two sets of Euler angles.
class RotateAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::RectTransform> Rect;
    bool IsLocalRotate = true;
    Platform::Vector3 From;
    Platform::Vector3 To;
    Platform::Tween::ERotateMode Mode = Platform::Tween::ERotateMode::Fast;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

class ScaleAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::RectTransform> Rect;
    Platform::Vector3 FromScale{1.0f, 1.0f, 1.0f};
    Platform::Vector3 ToScale{1.0f, 1.0f, 1.0f};

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

class SetColorAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::AGraphic> Target;
    Platform::Color From;
    Platform::Color To;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

class SetFillAmountAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::Image> Target;
    float From = 0.0f;
    float To = 1.0f;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

// The rectangle's size along one axis, keeping its current anchors.
class SetSizeAnimationStep final : public ATweenedAnimationStep {
public:
    void Reset() override;

    Platform::Engine::Ref<Platform::Ui::RectTransform> Rect;
    float FromSize = 0.0f;
    float EndSize = 0.0f;
    Platform::Ui::EAxis Axis = Platform::Ui::EAxis::Horizontal;

protected:
    Platform::Tween::TweenHandle GenerateTween(Platform::Tween::TweenManager& tweens) override;
};

// An empty wait at the end of the sequence, whatever its append type says.
class AddIntervalAnimationStep final : public AAnimationStep {
public:
    void AddTweenToSequence(Platform::Tween::SequenceHandle& sequence) override;
    void Reset() override {}

    float Duration = 0.0f;
};

// Sets an object's active state when the sequence reaches the end of what came before.
class SetObjectActiveAnimationStep final : public AAnimationStep {
public:
    void AddTweenToSequence(Platform::Tween::SequenceHandle& sequence) override;
    // Back to the state the object had when the step was last added.
    void Reset() override;

    Platform::Engine::Ref<Platform::Engine::SceneObject> Target;
    bool Active = true;

private:
    bool _wasActive = false;
};

} // namespace Tarvesk::Windows
