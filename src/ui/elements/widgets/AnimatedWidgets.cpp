/*
 * Animates widgets either frame by frame or in answer to a component of their element. The bob and
 * the glow run an Update step that OnEnable starts and OnDisable stops, and both derive their
 * phase from an elapsed time they keep. The others subscribe in their build method: Boolean starts
 * or kills a tween, Float places a widget on a curve, Index plays a sequence and Mark picks an
 * animation. The sequence widget also reports back, raising the element's changed mark when a play
 * completes.
 */
#include "ui/elements/widgets/AnimatedWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <cmath>
#include <string>
#include <utility>

namespace Dudero {

namespace {

// Rising from 0 to length and falling back, one cycle every 2 x length.
float PingPong(float time, float length) {
    // With a length of 2, times 1, 2, 3 and 5 give 1, 2, 1 and 1. The length must be above zero,
    // since the time is wrapped by twice its value.
    const float wrapped = Platform::Mathf::Repeat(time, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// The rotation of the object in the world: its parents' rotations, then its own.
Platform::Quaternion WorldRotation(const Platform::Engine::SceneObject& object) {
    Platform::Quaternion rotation = object.LocalRotation();
    // Each parent is multiplied on the left while walking up to the root. Rotations do not
    // commute, so the other order would give a different result.
    for (const Platform::Engine::SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent())
        rotation = parent->LocalRotation() * rotation;
    return rotation;
}

void SetWorldRotation(Platform::Engine::SceneObject& object, const Platform::Quaternion& rotation) {
    const Platform::Engine::SceneObject* parent = object.Parent();
    // World rotation is the parent's world rotation times the local one, so the parent's inverse
    // is applied on the left. Under a parent turned 30 degrees about Z, a wanted 90 degrees
    // becomes a local 60. Without a parent, local and world are the same.
    object.LocalRotation(parent != nullptr ? Platform::Quaternion::Inverse(WorldRotation(*parent)) * rotation
                                           : rotation);
}

} // namespace

// The bob -----------------------------------------------------------------------------------------

DuderoEntity* ScaleWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddBoolean(false);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void ScaleWidget::SetCurves(Platform::Tween::AnimationCurve move, Platform::Tween::AnimationCurve scale,
                            Platform::Tween::AnimationCurve scaleX, float loopDuration) {
    _moveCurve = std::move(move);
    _scaleCurve = std::move(scale);
    _scaleXCurve = std::move(scaleX);
    // PingPong wraps the time by twice this value, so zero or less would leave the bob without a
    // usable cycle.
    VARNHOLT_ASSERT(loopDuration > 0.0f, "the loop duration must be positive");
    _loopDuration = loopDuration;
}

void ScaleWidget::Update() {
    _currentDuration += _loop.Time().DeltaTime();
    const float t = PingPong(_currentDuration, _loopDuration);
    Platform::Engine::SceneObject& object = Owner();
    // Computed from the stored rest position, not the current one, so offsets never add up. With a
    // rest height of 10 and a curve value of 3 the object sits at 13. The curves are read forwards
    // from 0 to _loopDuration, then backwards.
    object.LocalPosition(_localPosition + Platform::Vector3{0.0f, 1.0f, 0.0f} * _moveCurve.Evaluate(t));
    object.LocalScale({_scaleXCurve.Evaluate(t), _scaleCurve.Evaluate(t), 0.0f});
}

void ScaleWidget::OnEnable() {
    // The rest position is taken on the first enable only. The object may be disabled in mid-bob,
    // and storing its position again would make that offset part of the rest position. The elapsed
    // time is kept too, so the bob resumes where it stopped.
    if (!_stored) {
        _localPosition = Owner().LocalPosition();
        _stored = true;
    }
    _step.Start(_loop, [this] { Update(); });
}

void ScaleWidget::OnDisable() { _step.Stop(); }

// Scale-in and rotate-in -----------------------------------------------------------------------------

DuderoEntity* ScaleAnimatedWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void ScaleAnimatedWidget::OnBooleanChanged(DuderoEntity& element) {
    // Handled before _rect is looked up, so a running tween can be ended even when the object is
    // gone.
    if (!element.boolean().Value) {
        // Stopped where it is, not at its end.
        if (_scale.IsActive()) _scale.Kill(false);
        _scale = {};
        return;
    }
    Platform::Engine::SceneObject* rect = _rect.Get();
    if (rect == nullptr) return;
    // The tween is given only its end value, so the object has to stand at the initial scale
    // before it starts.
    rect->LocalScale({InitialScale, InitialScale, InitialScale});
    _scale = Platform::Tween::LocalScale(_tweens, *rect, {EndScale, EndScale, EndScale}, Duration);
    _scale.SetEase(Ease);
}

DuderoEntity* RotateAnimatedWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void RotateAnimatedWidget::OnBooleanChanged(DuderoEntity& element) {
    if (!element.boolean().Value) {
        // Killed without completing, so the object keeps the angle it has reached.
        if (_rotationTween.IsActive()) _rotationTween.Kill(false);
        _rotationTween = {};
        return;
    }
    Platform::Engine::SceneObject* rect = _rect.Get();
    if (rect == nullptr) return;
    const Platform::Quaternion start = Platform::Tween::FromEuler(From);
    // A local turn has a ready-made tween. A world turn needs the getter and setter below, which
    // convert through the parents on every call and so stay right if a parent turns meanwhile.
    if (IsLocal) {
        rect->LocalRotation(start);
        _rotationTween = Platform::Tween::LocalRotateEuler(_tweens, *rect, To, Duration, Mode);
    } else {
        SetWorldRotation(*rect, start);
        // The functions hold this reference and not the raw pointer, because they run on later
        // frames when the object may be gone. The getter then gives the identity and the setter
        // does nothing.
        const Platform::Engine::Ref<Platform::Engine::SceneObject> target = _rect;
        _rotationTween = _tweens.ToEuler(
            [target] {
                const Platform::Engine::SceneObject* live = target.Get();
                return live != nullptr ? WorldRotation(*live) : Platform::Quaternion::Identity();
            },
            [target](const Platform::Quaternion& rotation) {
                if (Platform::Engine::SceneObject* live = target.Get()) SetWorldRotation(*live, rotation);
            },
            To, Duration, Mode);
        _rotationTween.SetLink(target);
    }
    // Shared by both branches, so local and world turns are eased alike.
    _rotationTween.SetEase(Ease);
}

// The glow ------------------------------------------------------------------------------------------

DuderoEntity* RotateFadeWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Starts as true, so the glow runs once the element is built and the widget is enabled.
    element->AddBoolean(true);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void RotateFadeWidget::SetGroup(Platform::Ui::CanvasGroup& group) { _group = WidgetParts::RefTo(group); }

void RotateFadeWidget::Update() {
    const DuderoEntity* element = Element();
    // Before the build there is no element to ask. While Boolean is false neither the angle nor
    // the time advances, so the glow freezes and later goes on from the same point.
    if (element == nullptr || !element->hasBoolean() || !element->boolean().Value) return;
    VARNHOLT_ASSERT(FadeDuration > 0.0f, "the fade duration must be positive");
    const float delta = _loop.Time().DeltaTime();
    Platform::Engine::SceneObject& object = Owner();
    // The turn is scaled by the frame time, so its speed does not depend on the frame rate: 0.5
    // seconds at a RotationSpeed of 90 adds 45.
    object.LocalRotation(object.LocalRotation() *
                         Platform::Quaternion::AngleAxis(delta * RotationSpeed, Platform::Vector3{0.0f, 0.0f, 1.0f}));
    _currentDuration += delta;
    // Alpha goes from 1 to EndFade and back. With EndFade 0.2 and FadeDuration 2, the times 0, 1,
    // 2 and 4 give 1, 0.6, 0.2 and 1.
    if (Platform::Ui::CanvasGroup* group = _group.Get())
        group->Alpha(1.0f + (EndFade - 1.0f) * PingPong(_currentDuration, FadeDuration) / FadeDuration);
}

void RotateFadeWidget::OnEnable() {
    _step.Start(_loop, [this] { Update(); });
}

void RotateFadeWidget::OnDisable() { _step.Stop(); }

// The move along a curve -------------------------------------------------------------------------------

Platform::Vector3 Bezier(const Platform::Vector3& start, const Platform::Vector3& middle, const Platform::Vector3& end,
                         float t) {
    const float u = 1.0f - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. The curve begins at
    // start and finishes at end, while middle only pulls it sideways. t is not clamped, so values
    // outside 0 to 1 run past the ends.
    return start * (u * u) + middle * (2.0f * u * t) + end * (t * t);
}

DuderoEntity* MoveInCurveWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Puts the object at the start of the curve straight away, as it is otherwise moved only when
    // a Float arrives.
    if (Platform::Engine::SceneObject* transform = _transform.Get()) transform->LocalPosition(InitialPosition);
    element->AddOnFloatChangedListener(this);
    return element;
}

void MoveInCurveWidget::OnFloatChanged(DuderoEntity& element) {
    Platform::Engine::SceneObject* transform = _transform.Get();
    if (transform == nullptr) return;
    const float t = element.float_().Value;
    // Position and rotation depend on the current Float alone, not on earlier ones, so progress
    // may jump or run backwards.
    transform->LocalPosition(Bezier(InitialPosition, MiddleControlPoint, EndPosition, t));
    if (EnableRotation)
        transform->LocalRotation(
            Platform::Quaternion::AngleAxis(RotationCurve.Evaluate(t), Platform::Vector3{0.0f, 0.0f, 1.0f}));
}

// The sequence player ---------------------------------------------------------------------------------

SequenceDirectorWidget::~SequenceDirectorWidget() {
    // The subscription captures this widget, so it must not outlive it. After OnDestroy the
    // director reference is empty and nothing is left to do here.
    if (Platform::Anim::SequencePlayer* director = _director.Get()) director->Stopped().Unsubscribe(_stopped);
}

DuderoEntity* SequenceDirectorWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnChangeSubscribers({});
    // Kept because Complete is called from the player's events, which do not bring the element
    // along.
    _entity.Follow(*element);
    element->AddOnIndexChangedListener(this);
    return element;
}

void SequenceDirectorWidget::SetDirector(Platform::Anim::SequencePlayer& director) {
    // Must happen before _stopped is overwritten, or the old subscription could no longer be
    // removed and the previous player would still complete this widget.
    if (Platform::Anim::SequencePlayer* previous = _director.Get()) previous->Stopped().Unsubscribe(_stopped);
    _director = WidgetParts::RefTo(director);
    _stopped = director.Stopped().Subscribe([this](Platform::Anim::SequencePlayer&) { Complete(); });
}

void SequenceDirectorWidget::AddBinding(Platform::Engine::ABehaviour& behaviour) {
    _list.push_back(behaviour.Owner().GetBehaviourRefTo(behaviour));
}

void SequenceDirectorWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t index = element.index().Value;
    // With three sequences, indexes 0 to 2 pass, while -1 and 3 throw. The negative test comes
    // first because the cast would turn -1 into a huge number. Nothing has been changed yet, so a
    // bad index leaves the current play alone.
    if (index < 0 || static_cast<std::size_t>(index) >= _timelines.size()) {
        throw Platform::Exception("[SequenceDirectorWidget] '" + element.name().Value + "': sequence index " +
                                      std::to_string(index) + " is out of range of " +
                                      std::to_string(_timelines.size()) + " sequences",
                                  "Write an Index below the number of the widget's sequences.");
    }
    Platform::Anim::SequencePlayer* director = _director.Get();
    if (director == nullptr) WidgetParts::ThrowMissing("SequenceDirectorWidget", element.name().Value, "director");
    // A new asset stops the running play first; that stop belongs to the play it ends.
    director->Asset(_timelines[static_cast<std::size_t>(index)]);
    // Tracks are bound by name: the first listed behaviour still alive whose object bears the
    // track's name is used, so among equal names the order of AddBinding decides.
    for (const std::string& track : director->Tracks()) {
        for (const auto& each : _list) {
            const Platform::Engine::ABehaviour* behaviour = each.Get();
            if (behaviour == nullptr || behaviour->Owner().Name() != track) continue;
            // A track the director lacks plays unbound, as it would without this object.
            (void)director->SetBinding(track, behaviour->Owner().GetRef());
            break;
        }
    }
    // Cleared only after the asset change, whose stop event may run Complete and set both for the
    // play that ended. Cleared before Play, so that Complete can report the new one.
    element.isChanged(false);
    _isPlayed = false;
    director->Play();
}

void SequenceDirectorWidget::OnNotify(Platform::Anim::SequencePlayer& /*origin*/,
                                      const Platform::Anim::SequenceMarker& marker) {
    // Lets a sequence count as complete before the player stops; the stop that follows is then
    // ignored by Complete.
    if (marker.id == CompleteAnimation) Complete();
}

void SequenceDirectorWidget::Complete() {
    DuderoEntity* element = _entity.Get();
    // Two marks are needed to report once per play. If a marker completes the play and a reader
    // clears the element's changed mark, the later stop would raise it again were it not for
    // _isPlayed.
    if (element == nullptr || element->isChanged() || _isPlayed) return;
    element->isChanged(true);
    _isPlayed = true;
}

void SequenceDirectorWidget::OnDestroy() {
    // The player may outlive this widget; it must not call back into it afterwards.
    if (Platform::Anim::SequencePlayer* director = _director.Get()) director->Stopped().Unsubscribe(_stopped);
    // Emptied so that the destructor does not unsubscribe a second time.
    _director = {};
    _entity.Reset();
    AWidget::OnDestroy();
}

DuderoEntity* PlayAnimationWidgetPart::BuildEntity(DuderoEntity& element) {
    // Remembered so that OnDestroy can take the listener off this element again.
    _element.Follow(element);
    element.AddOnMarkChangedListener(this);
    return &element;
}

void PlayAnimationWidgetPart::OnMarkChanged(DuderoEntity& element) {
    const bool mark = element.mark().Value;
    // With only _animationOnTrue set, a true mark plays it, and a false mark has nothing to play
    // and stops it if _stopAnimation is set. When both are set the chosen one is played and the
    // other gets no Stop from here.
    Zelk::TweenEditor::TweenAnimationBehaviour* play = (mark ? _animationOnTrue : _animationOnFalse).Get();
    Zelk::TweenEditor::TweenAnimationBehaviour* other = (mark ? _animationOnFalse : _animationOnTrue).Get();
    if (play != nullptr) {
        // Whether it started is the animation's own state.
        (void)play->Play();
    } else if (other != nullptr && _stopAnimation) {
        other->Stop();
    }
}

// The cast to const void pointer yields the address of the complete object. The part's own this
// may point at a base inside a larger object, so its plain value need not be that address.
void PlayAnimationWidgetPart::OnDestroy() {
    // The element may outlive the part; the listener systems must never call it afterwards.
    if (DuderoEntity* element = _element.Get())
        Ecs::Duderos::RemoveListenersOf(*element, dynamic_cast<const void*>(this));
    _element.Reset();
}

} // namespace Dudero
