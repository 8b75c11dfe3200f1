#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/anim/SequencePlayer.h"
#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"
#include "ui/framework/tweeneditor/TweenAnimationBehaviour.h"

#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class CanvasGroup;
}

// The widgets that move, scale, rotate or fade interface objects: an endless bob, a scale-in and a
// rotate-in started by Boolean, a turning and pulsing glow, a move along a curve by Float, and a
// sequence player that plays the sequence Index picks and reports its end once. All run on the
// scaled frame time, so they stand still while the game's time scale is 0.
namespace Dudero {

// Bobs and breathes while its object is active: position up by the move curve, scale (x curve,
// curve, 0), over a ping-pong of the loop duration. Its Boolean changes nothing.
class ScaleWidget final : public AWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    explicit ScaleWidget(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& /*element*/) override {}

    void SetCurves(Platform::Tween::AnimationCurve move, Platform::Tween::AnimationCurve scale,
                   Platform::Tween::AnimationCurve scaleX, float loopDuration);
    void Update();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::FrameLoop& _loop;
    bool _stored = false;
    Platform::Tween::AnimationCurve _moveCurve;
    Platform::Tween::AnimationCurve _scaleCurve;
    Platform::Tween::AnimationCurve _scaleXCurve;
    float _loopDuration = 1.0f;
    Platform::Vector3 _localPosition;
    float _currentDuration = 0.0f;
    Platform::Ui::FrameStep _step;
};

// Boolean true sets the rectangle's scale to the initial one at once and tweens it to the end scale
// over the duration; false stops the tween where it is. A second true starts over.
class ScaleAnimatedWidget final : public AWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    explicit ScaleAnimatedWidget(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void SetRect(Platform::Engine::SceneObject& rect) { _rect = rect.GetRef(); }
    float Duration = 0.35f;
    float InitialScale = 0.0f;
    float EndScale = 1.0f;
    Platform::Tween::EEase Ease = Platform::Tween::EEase::InOutQuad;

private:
    Platform::Tween::TweenManager& _tweens;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _rect;
    Platform::Tween::TweenHandle _scale;
};

// Boolean true turns the rectangle (its local rotation, or its world rotation) to the start angles
// at once and towards the end angles over the duration; false stops where it is.
class RotateAnimatedWidget final : public AWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    explicit RotateAnimatedWidget(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void SetRect(Platform::Engine::SceneObject& rect) { _rect = rect.GetRef(); }
    float Duration = 0.35f;
    Platform::Vector3 From;
    Platform::Vector3 To;
    bool IsLocal = false;
    Platform::Tween::EEase Ease = Platform::Tween::EEase::InOutQuad;
    Platform::Tween::ERotateMode Mode = Platform::Tween::ERotateMode::Fast;

private:
    Platform::Tween::TweenManager& _tweens;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _rect;
    Platform::Tween::TweenHandle _rotationTween;
};

// While its element's Boolean is true (it starts true), turns about its depth axis at the rotation
// speed and swings its group's alpha between 1 and the end fade; false freezes it.
class RotateFadeWidget final : public AWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    explicit RotateFadeWidget(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& /*element*/) override {}

    void SetGroup(Platform::Ui::CanvasGroup& group);
    float RotationSpeed = 0.0f;
    float FadeDuration = 1.0f;
    float EndFade = 1.0f;
    void Update();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    float _currentDuration = 0.0f;
    Platform::Ui::FrameStep _step;
};

// The quadratic Bezier curve from start to end with middle as its control point, t not clamped.
Platform::Vector3 Bezier(const Platform::Vector3& start, const Platform::Vector3& middle, const Platform::Vector3& end,
                         float t);

// Float moves the transform along the curve from the initial to the end position (and turns it by
// the rotation curve when enabled); the build puts it at the initial position.
class MoveInCurveWidget final : public AWidget, public Ecs::Duderos::IOnFloatChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Scroll; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;

    void SetTransform(Platform::Engine::SceneObject& transform) { _transform = transform.GetRef(); }
    Platform::Vector3 InitialPosition;
    Platform::Vector3 MiddleControlPoint;
    Platform::Vector3 EndPosition;
    bool EnableRotation = false;
    Platform::Tween::AnimationCurve RotationCurve;

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _transform;
};

// Index picks the sequence to play, its tracks bound by name to the listed objects; the end of each
// play (the player stopping, or the notification "CompleteAnimation", whichever comes first) sets
// Changed once.
class SequenceDirectorWidget final : public AWidget,
                                     public Ecs::Duderos::IOnIndexChangedListener,
                                     public Platform::Anim::INotificationReceiver {
public:
    static constexpr const char* CompleteAnimation = "CompleteAnimation";

    SequenceDirectorWidget() = default;
    ~SequenceDirectorWidget() override;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Animation; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // An index outside the sequences is refused as out of range and plays nothing.
    void OnIndexChanged(DuderoEntity& element) override;
    void OnNotify(Platform::Anim::SequencePlayer& origin, const Platform::Anim::SequenceMarker& marker) override;

    // The player should sit on this widget's object, so the sequences' notifications reach it.
    void SetDirector(Platform::Anim::SequencePlayer& director);
    void AddTimeline(Platform::Anim::SequenceAssetPtr timeline) { _timelines.push_back(std::move(timeline)); }
    void AddBinding(Platform::Engine::ABehaviour& behaviour);

protected:
    void OnDestroy() override;

private:
    void Complete();

    std::vector<Platform::Anim::SequenceAssetPtr> _timelines;
    Platform::Engine::Ref<Platform::Anim::SequencePlayer> _director;
    Platform::Event<Platform::Anim::SequencePlayer&>::Token _stopped = 0;
    std::vector<Platform::Engine::Ref<Platform::Engine::ABehaviour>> _list;
    ElementHandle _entity;
    bool _isPlayed = false;
};

// A part of a widget that plays one authored animation when its element's Mark is set and another
// when it is cleared; with only one of them, _stopAnimation stops it on the other value.
class PlayAnimationWidgetPart final : public AWidgetPart, public Ecs::Duderos::IOnMarkChangedListener {
public:
    using AnimationRef = Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour>;

    AnimationRef _animationOnTrue;
    AnimationRef _animationOnFalse;
    bool _stopAnimation = false;

    DuderoEntity* BuildEntity(DuderoEntity& element) override;
    void OnMarkChanged(DuderoEntity& element) override;

protected:
    void OnDestroy() override;

private:
    ElementHandle _element;
};

} // namespace Dudero
