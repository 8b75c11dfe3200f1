/*
 * Puts the tutorial pointers on their targets, shows and hides them through the alpha of their
 * canvas group, and runs the drag demonstration and the short message. A target pointer gets its
 * element from AttachTo, which starts a delayed fade-in; from then on Step runs each frame while
 * the object is enabled and calls the subclass's Follow to move the pointer. The drag finger
 * instead runs on a looping tween sequence between two fixed points. Scene objects are resolved
 * again from their Ref at each use, so one that has gone turns a call into a no-op.
 */
#include "ui/guidance/overlays/TutorialPointers.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/guidance/hints/panels/HintPlacement.h"
#include "ui/inventory/keys/ACellDrawerView.h"

namespace Ui::Hints {

using Platform::Engine::Ref;
using Platform::Ui::CanvasGroup;
using Platform::Ui::RectTransform;
using Zelk::Extensions::RectExtension;

namespace {

// A fade of the group's alpha that belongs to the group: killing the group's tweens stops it, and it
// stops by itself once the group is destroyed.
Platform::Tween::TweenHandle Fade(Platform::Tween::TweenManager& tweens, const Ref<CanvasGroup>& group, float alpha,
                                  float seconds) {
    CanvasGroup* live = group.Get();
    // Both lambdas hold the Ref, not the raw pointer, because they run on later frames, when the
    // group may be gone.
    Platform::Tween::TweenHandle fade = tweens.To<float>(
        [group] {
            const CanvasGroup* g = group.Get();
            return g != nullptr ? g->Alpha() : 0.0f;
        },
        [group](const float& value) {
            if (CanvasGroup* g = group.Get()) g->Alpha(value);
        },
        alpha, seconds);
    fade.SetTarget(live);
    fade.SetLink(group);
    return fade;
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.Get()) g->Alpha(alpha);
}

// The depth is kept, so moving a pointer does not change its z among the overlay's objects.
void SetPosition(RectTransform& rect, Platform::Vector2 point) {
    rect.Owner().LocalPosition(Platform::Vector3{point.x, point.y, rect.Owner().LocalPosition().z});
}

} // namespace

float APointerBehaviour::Alpha() const {
    const CanvasGroup* group = _group.Get();
    return group != nullptr ? group->Alpha() : 0.0f;
}

// Finds the fades by the group pointer that Fade sets as their target.
void APointerBehaviour::KillGroupTweens() {
    if (CanvasGroup* group = _group.Get()) _tweens.KillTarget(group);
}

void APointerBehaviour::AttachTo(DuderoEntity& element) {
    if (element.hasQuadrant()) {
        _quadrant = element.quadrant().Value;
        _angle = element.quadrant().Angle;
    } else {
        _quadrant = EQuadrant::Center;
        _angle = 0.0f;
    }
    SetAlpha(_group, 0.0f);
    _sequence.Kill();
    _sequence = _tweens.Sequence();
    _sequence.AppendInterval(WaitSeconds);
    _sequence.Append(Fade(_tweens, _group, 1.0f, FadeSeconds));
    _sequence.SetLink(_group);
    _target = Ecs::Duderos::HeldElement(&element);
}

void APointerBehaviour::StopPrevious() {
    _target = {};
    _sequence.Kill();
    KillGroupTweens();
    SetAlpha(_group, 0.0f);
}

// A lost target and a Follow that returns false end the same way. With alpha at 0.5 the fade runs
// on; once it reaches 0.99 the group is cut to 0. The test then fails on later frames, and only
// another AttachTo fades the pointer in again.
void APointerBehaviour::Step() {
    if (DuderoEntity* target = _target.Get(); target != nullptr && Follow(*target)) return;
    if (_group.Get() != nullptr && Alpha() >= ShownAlpha) {
        KillGroupTweens();
        SetAlpha(_group, 0.0f);
    }
}

void APointerBehaviour::Place(RectTransform* pointer, Platform::Vector2 point, float degrees) {
    if (pointer == nullptr) return;
    SetPosition(*pointer, point);
    pointer->Owner().LocalRotation(Platform::Quaternion::AngleAxis(degrees, Platform::Vector3{0.0f, 0.0f, 1.0f}));
}

// The callback captures this, so it must be stopped in OnDisable. Disabling leaves the target in
// place, and following resumes on the next enable.
void APointerBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void APointerBehaviour::OnDisable() { _step.Stop(); }

// The sequence is linked to the group and ends with it; the tween manager may already be gone.
void APointerBehaviour::OnDestroy() { _target = {}; }

void PointAtBehaviour::AttachTo(DuderoEntity& element) {
    APointerBehaviour::AttachTo(element);
    // Always worked out from the default size, so repeated attaches do not compound: scale 1.5
    // gives 150 by 150 from 100 by 100.
    const float scale = element.hasScale() ? element.scale().Value : 1.0f;
    if (RectTransform* icon = _icon.Get()) icon->SizeDelta(_defaultSize * scale);
}

bool PointAtBehaviour::Follow(DuderoEntity& target) {
    if (!target.hasRectTransform()) return false;
    // Read anew on each call, so the arrow keeps up with an element that moves or changes size.
    const Platform::Rect rect = HintHelper::GetElementRect(target);
    Place(_arrowTransform.Get(), RectExtension::GetQuadrantPosition(rect, _quadrant), _angle);
    return true;
}

const std::int32_t TapAtBehaviour::Cycle = Platform::Anim::Animator::StringToHash("Cycle");

void TapAtBehaviour::AttachTo(DuderoEntity& element) {
    // Must come before the base call: the base appends a new fade with this same group as its
    // target, which a later kill would match too.
    KillGroupTweens();
    APointerBehaviour::AttachTo(element);
    if (Platform::Anim::Animator* finger = _finger.Get()) finger->SetBool(Cycle, true);
}

bool TapAtBehaviour::Follow(DuderoEntity& target) {
    const Platform::Rect rect = HintHelper::GetElementRect(target);
    if (RectTransform* finger = _fingerTransform.Get())
        SetPosition(*finger, RectExtension::GetQuadrantPosition(rect, _quadrant));
    return true;
}

void MoveJoystickBehaviour::AttachTo(DuderoEntity& element) {
    KillGroupTweens();
    APointerBehaviour::AttachTo(element);
    // Without a clip the finger still fades in and follows its target.
    if (Platform::Anim::AnimationPlayer* player = _player.Get(); player != nullptr && _clip) player->Play(_clip);
}

void MoveJoystickBehaviour::StopPrevious() {
    APointerBehaviour::StopPrevious();
    // The clip plays independently of the group's alpha, so hiding the group does not end it.
    if (Platform::Anim::AnimationPlayer* player = _player.Get()) player->Stop();
}

bool MoveJoystickBehaviour::Follow(DuderoEntity& target) {
    const Platform::Rect rect = HintHelper::GetElementRect(target);
    Place(_fingerTransform.Get(), RectExtension::GetQuadrantPosition(rect, _quadrant), _angle);
    return true;
}

const std::int32_t DndAnimationBehaviour::Pressed = Platform::Anim::Animator::StringToHash("Pressed");

// The fade is not part of the sequence, so each is killed on its own. The sequence loops without
// end and would go on moving the finger if it were left.
void DndAnimationBehaviour::Stop() {
    _sequence.Kill();
    _sequence = {};
    _fade.Kill();
    SetAlpha(_group, 0.0f);
}

void DndAnimationBehaviour::Press(bool pressed) {
    if (Platform::Anim::Animator* finger = _finger.Get()) finger->SetBool(Pressed, pressed);
}

Platform::Tween::TweenHandle DndAnimationBehaviour::MoveTo(Platform::Vector2 point, float seconds) {
    const Ref<RectTransform> finger = _fingerTransform;
    Platform::Tween::TweenHandle move = _tweens.To<Platform::Vector2>(
        [finger] {
            const RectTransform* f = finger.Get();
            if (f == nullptr) return Platform::Vector2{};
            const Platform::Vector3& at = f->Owner().LocalPosition();
            return Platform::Vector2{at.x, at.y};
        },
        [finger](const Platform::Vector2& at) {
            if (RectTransform* f = finger.Get()) SetPosition(*f, at);
        },
        point, seconds);
    move.SetLink(finger);
    return move;
}

void DndAnimationBehaviour::DragAndDrop(const RectTransform& from, const RectTransform& to) {
    if (RectTransform* finger = _fingerTransform.Get()) finger->Owner().SetActive(true);
    DragAndDrop(HintHelper::GetElementRect(from), HintHelper::GetElementRect(to));
}

// The rectangles are read once, so cells that move later are not followed. One round lasts 0.5 +
// 0.75 + 0.42 + 0.5 = 2.17 s, with the release at 1.25 s.
void DndAnimationBehaviour::DragAndDrop(const Platform::Rect& from, const Platform::Rect& to) {
    Stop();
    // Kept out of the looping sequence so that it plays once. It takes as long as the hold, so the
    // finger is opaque just as it starts to move.
    _fade = Fade(_tweens, _group, 1.0f, FadeSeconds);
    const Platform::Vector2 start = from.Center();
    const Platform::Vector2 end = to.Center();
    if (RectTransform* finger = _fingerTransform.Get()) {
        finger->Owner().SetActive(true);
        // The sequence opens with a press and a hold, so the finger has to stand at the start
        // already.
        SetPosition(*finger, start);
    }
    _sequence = _tweens.Sequence();
    _sequence.AppendCallback([this] { Press(true); });
    _sequence.AppendInterval(HoldSeconds);
    _sequence.Append(MoveTo(end, DragSeconds));
    _sequence.AppendCallback([this] { Press(false); });
    _sequence.AppendInterval(ReleaseSeconds);
    // Ends where the round began, so the next loop starts without a jump.
    _sequence.Append(MoveTo(start, ReturnSeconds));
    _sequence.SetLoops(-1);
    _sequence.SetLink(_fingerTransform);
}

// While the object is destroyed its tweens end through their links: the tween manager may already be
// gone then.
void DndAnimationBehaviour::OnDisable() {
    if (Owner().IsDestroyed()) return;
    SetAlpha(_group, 0.0f);
    _sequence.Kill();
    _fade.Kill();
}

// Measures both rectangles at each enable, so a changed layout is picked up the next time; if a
// reference is missing, nothing plays.
void DndAnimationUiBehaviour::OnEnable() {
    DndAnimationBehaviour* animation = _animation.Get();
    const RectTransform* from = _from.Get();
    const RectTransform* to = _to.Get();
    if (animation != nullptr && from != nullptr && to != nullptr) animation->DragAndDrop(*from, *to);
}

void ShowMeBehaviour::OnEnable() {
    // The flag is set only after the pivot was, so an enable without a rectangle leaves it to a
    // later one.
    if (_pivotSet) return;
    RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    rect->Pivot(Platform::Vector2{0.0f, 0.0f});
    _pivotSet = true;
}

void ShowMeBehaviour::SetTarget(const DuderoEntity& element) {
    if (Platform::Ui::Label* message = _message.Get()) message->Text(element.hasName() ? element.name().Value : "");
    Owner().SetAsLastSibling();
    RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    // A cast from a null reference gives null, so an element whose view is gone takes the plain
    // placement below.
    const bool hinted = element.hasUiElement() &&
                        dynamic_cast<const Ui::Inventory::IHinted*>(element.uiElement().Reference.Get()) != nullptr;
    if (hinted) {
        const Platform::Rect own = HintHelper::GetElementRect(*rect);
        const HintPosition place = HintHelper::GetHintPosition(element, own, Platform::Ui::EAxis::Vertical);
        SetPosition(*rect, Platform::Vector2{place.Hint.x, place.Hint.y});
        if (RectTransform* arrow = _arrow.Get()) SetPosition(*arrow, place.Anchor);
        return;
    }
    // The element's middle, raised by half its height and a little more.
    const Platform::Rect target = HintHelper::GetElementRect(element);
    const Platform::Vector2 middle = target.Center();
    // With a middle at y 200 and a height of 60, the box goes to 200 + 30 + 10 = 240.
    SetPosition(*rect, Platform::Vector2{middle.x, middle.y + target.height / 2.0f + Raise});
}

void TemporaryMessageBehaviour::Show(std::string_view text) {
    const CanvasGroup* group = _group.Get();
    if (text == _key && group != nullptr && group->Alpha() > 0.0f) return;
    if (Platform::Ui::Label* message = _message.Get()) message->Text(std::string(text));
    _key = std::string(text);
    SetAlpha(_group, 0.0f);
    // Also catches a fade-out begun by Hide, which lies outside the sequence and would otherwise
    // pull the alpha down against the new fade-in.
    if (CanvasGroup* live = _group.Get()) _tweens.KillTarget(live);
    _sequence.Kill();
    _sequence = _tweens.Sequence();
    _sequence.Append(Fade(_tweens, _group, 1.0f, FadeSeconds));
    _sequence.AppendInterval(StaySeconds);
    // Reached at 3.25 s; the text is gone at 3.5 s.
    _sequence.AppendCallback([this] { Hide(); });
    _sequence.SetLink(_group);
}

// Fades from the current alpha, so a message that is only partly visible does not jump to opaque
// first.
void TemporaryMessageBehaviour::Hide() {
    _fade.Kill();
    _fade = Fade(_tweens, _group, 0.0f, FadeSeconds);
}

} // namespace Ui::Hints
