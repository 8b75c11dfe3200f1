/*
 * Turns a finger on the joystick into axis values and draws the knob under it. Pointer events
 * reach the view, whose callbacks, set in the panel's Initialize, lead to Down, Drag and Up; these
 * keep the drag flag and the deflection, which Tick passes to the axis while the drag lasts. The
 * view holds the release animation: Up stamps its start through RecordRelease, Tick steps it, and
 * placing the knob cancels it.
 */
#include "ui/controls/TouchAnchoredJoystickPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ADoubleAxis.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>
#include <cmath>

namespace Ui::Controls {

using Platform::Vector2;
using Platform::Vector3;

// ---- view

void TouchAnchoredJoystickPanelView::Start() {
    // The panel's Initialize calls this too. A second run could take a base that a press has moved
    // as its home, and the release would then return it to the wrong place.
    if (_started) return;
    _started = true;
    _defaultTouchPosition = BasePosition();
    PlaceStick({});
}

void TouchAnchoredJoystickPanelView::OnPointerDown(Platform::Ui::PointerEventData& data) {
    // The callbacks are empty before Initialize and after Clear, and calling an empty
    // std::function throws.
    if (_onDownEvent) _onDownEvent(data);
}

void TouchAnchoredJoystickPanelView::OnPointerUp(Platform::Ui::PointerEventData& data) {
    if (_onUpEvent) _onUpEvent(data);
}

void TouchAnchoredJoystickPanelView::OnDrag(Platform::Ui::PointerEventData& data) {
    if (_onDragEvent) _onDragEvent(data);
}

void TouchAnchoredJoystickPanelView::SetCallbacks(PointerCallback up, PointerCallback down, PointerCallback drag) {
    _onUpEvent = std::move(up);
    _onDownEvent = std::move(down);
    _onDragEvent = std::move(drag);
}

void TouchAnchoredJoystickPanelView::Clear() {
    _onUpEvent = nullptr;
    _onDownEvent = nullptr;
    _onDragEvent = nullptr;
    if (Platform::Ui::RectTransform* stick = Stick()) stick->Owner().LocalPosition(Vector3{});
}

// The screen point is taken as a world position unchanged, with no camera in between.
void TouchAnchoredJoystickPanelView::MoveBaseTo(const Vector2& screen) { SetBasePosition(screen); }

Vector2 TouchAnchoredJoystickPanelView::LocalOffset(const Platform::Ui::PointerEventData& data) const {
    Platform::Ui::RectTransform* base = _fields.TouchTransform.Get();
    if (base == nullptr) return {};
    Vector2 local;
    // The camera is the one the press was raycast with, during a drag as well. When the conversion
    // fails, the zero offset makes Move centre the knob and steer nowhere.
    if (!Platform::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *base, data.position, data.pointerPressRaycast.camera, local)) {
        return {};
    }
    return local;
}

void TouchAnchoredJoystickPanelView::PlaceStick(const Vector2& local) {
    if (Platform::Ui::RectTransform* stick = Stick()) stick->Owner().LocalPosition(Vector3{local.x, local.y, 0.0f});
    // Backdates the release so that StepRelease finds it over: with a duration of 0.3 and a clock
    // at 10, t is 10.3, beyond 0.36. This holds once the clock itself has passed ReleaseTail.
    _releasedAt = -_fields.ReleaseDuration;
}

// Keeps the places the animation starts from, so it has to run while knob and base are still where
// the finger left them.
void TouchAnchoredJoystickPanelView::RecordRelease(double now) {
    _releasedAt = now;
    _releasedAnchorPosition = BasePosition();
    _releasedPosition = StickPosition();
}

void TouchAnchoredJoystickPanelView::StepRelease(double now) {
    const float duration = _fields.ReleaseDuration;
    // The difference is taken in double and narrowed afterwards: after ten hours a float clock
    // would advance in steps of about 4 ms.
    const float t = static_cast<float>(now - _releasedAt);
    // Without a duration the release still lands, within the tail.
    if (t > std::max(duration, 0.0f) + ReleaseTail) return;
    float a = 1.0f;
    float b = 1.0f;
    // Without a duration there is nothing to divide by: the release lands at its end at once.
    if (duration > 0.0f) {
        // The base runs at twice the knob's pace. With a duration of 0.4 and t at 0.2, the knob's
        // curve is read at 0.5 and the base's already at 1, where the clamp holds it for the rest.
        a = _fields.ReleaseCurve.Evaluate(t / duration);
        b = _fields.ReleaseCurve.Evaluate(Platform::Mathf::Clamp01(2.0f * t / duration));
    }
    if (Platform::Ui::RectTransform* stick = Stick()) {
        // With a at 0 the knob is where it was released, at 1 in the centre: released at x 40, it
        // stands at 30 when a is 0.25.
        const Vector2 knob = _releasedPosition + (Vector2{} - _releasedPosition) * a;
        stick->Owner().LocalPosition(Vector3{knob.x, knob.y, 0.0f});
    }
    SetBasePosition(_releasedAnchorPosition + (_defaultTouchPosition - _releasedAnchorPosition) * b);
    // A curve may overshoot 1 and carry the base past its home, but the opacity must stay between
    // 1 and AlphaOnRelease: with 0.5 there, a share of 0.5 gives 0.75.
    const float share = Platform::Mathf::Clamp01(b);
    Opacity(1.0f + (_fields.AlphaOnRelease - 1.0f) * share);
}

float TouchAnchoredJoystickPanelView::Opacity() const {
    Platform::Ui::CanvasGroup* group = _fields.TouchObject.Get();
    return group != nullptr ? group->Alpha() : 1.0f;
}

void TouchAnchoredJoystickPanelView::Opacity(float value) {
    if (Platform::Ui::CanvasGroup* group = _fields.TouchObject.Get()) group->Alpha(value);
}

void TouchAnchoredJoystickPanelView::ShowStick(bool visible) {
    if (Platform::Ui::Image* image = StickImage()) image->Enabled(visible);
}

Platform::Ui::RectTransform* TouchAnchoredJoystickPanelView::Stick() const { return _fields.Stick.Get(); }

Platform::Ui::Image* TouchAnchoredJoystickPanelView::StickImage() const { return _fields.StickImage.Get(); }

Vector2 TouchAnchoredJoystickPanelView::BasePosition() const {
    Platform::Ui::RectTransform* base = _fields.TouchTransform.Get();
    if (base == nullptr) return {};
    const Vector3 world = Platform::Engine::PoseOf(base->Owner()).position;
    return {world.x, world.y};
}

void TouchAnchoredJoystickPanelView::SetBasePosition(const Vector2& world) {
    if (Platform::Ui::RectTransform* base = _fields.TouchTransform.Get())
        Platform::Engine::SetWorldPosition(base->Owner(), Vector3{world.x, world.y, 0.0f});
}

Vector2 TouchAnchoredJoystickPanelView::StickPosition() const {
    Platform::Ui::RectTransform* stick = Stick();
    if (stick == nullptr) return {};
    const Vector3& local = stick->Owner().LocalPosition();
    return {local.x, local.y};
}

// ---- panel

TouchAnchoredJoystickPanel::TouchAnchoredJoystickPanel(const TouchAnchoredJoystickPanelNeeds& needs,
                                                       std::vector<IPassThroughMediator*> passThrough)
    : Keeps(needs), _viewRef(needs._view.Owner().GetBehaviourRefTo(needs._view)),
      _passThrough(passThrough.empty() ? nullptr : passThrough.front()) {}

TouchAnchoredJoystickPanel::~TouchAnchoredJoystickPanel() {
    // A panel that goes without being disposed leaves no callback into it behind.
    if (TouchAnchoredJoystickPanelView* view = _viewRef.Get()) view->SetCallbacks(nullptr, nullptr, nullptr);
    if (DuderoEntity* element = _uiElement.Get()) {
        // Another listener may have taken the slot since, so the panel removes it only when it is
        // its own.
        if (element->hasOnBooleanChangedListener() && element->onBooleanChangedListener().Reference == this)
            element->RemoveOnBooleanChangedListener();
    }
}

void TouchAnchoredJoystickPanel::Initialize() {
    // Comes before the callbacks, so the base's home is known before a press can move it.
    _view.Start();
    // The order is up, down, drag. All three have the same type, so a swap would still compile.
    _view.SetCallbacks([this](Platform::Ui::PointerEventData& data) { Up(&data); },
                       [this](Platform::Ui::PointerEventData& data) { Down(data); },
                       [this](Platform::Ui::PointerEventData& data) { Drag(data); });
}

void TouchAnchoredJoystickPanel::Dispose() { _view.Clear(); }

void TouchAnchoredJoystickPanel::Tick() {
    // Stepped ahead of the check below, because a release plays after the drag has ended. During a
    // drag the backdated stamp makes it return at once.
    _view.StepRelease(_time.RealtimeSinceStartup());
    if (!_view.IsActiveAndEnabled() || !_isDrag) return;
    // Sent on each tick, not just when a drag event arrives, so a resting finger keeps steering.
    // Unforced, it leaves the axis free to refuse.
    _axis.Set(_position.x, _position.y, false);
    // Halves the distance to full opacity on each tick: 0.5, 0.75, 0.875. The pace follows the
    // frame rate, not the clock.
    _view.Opacity((_view.Opacity() + 1.0f) / 2.0f);
}

DuderoEntity* TouchAnchoredJoystickPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = _uiElement.Get()) return built;
    if (parent == nullptr) throw Platform::Exception("[TouchAnchoredJoystickPanel] The joystick has no parent element");
    DuderoEntity* element =
        Ecs::Duderos::DuderoContextExtensions::Create(context, *parent, ElementName, Ecs::Duderos::EUiType::Button,
                                                      Dudero::UiElementRef(*this, _alive), _view.Stick());
    _uiElement.Reset(element);
    element->AddQuadrant(Zelk::Extensions::EQuadrant::Center, QuadrantAngle);
    element->AddJoint(Joint);
    element->ReplacePointerType(Ecs::Duderos::EPointerType::MoveJoystick);
    element->AddOnBooleanChangedListener(this);
    // Starts the knob as shown; OnBooleanChanged takes an element without this component as
    // hidden.
    element->ReplaceBoolean(true);
    return element;
}

void TouchAnchoredJoystickPanel::OnBooleanChanged(DuderoEntity& element) {
    _view.ShowStick(element.hasBoolean() && element.boolean().Value);
}

void TouchAnchoredJoystickPanel::Down(Platform::Ui::PointerEventData& data) {
    // The block stops new presses only; a drag already under way goes on through Drag and Up.
    if (_isBlocked) return;
    _isDrag = true;
    // Must precede Move, which measures the finger from the base: a base that is not fixed jumps
    // to the finger first, so the drag starts near zero deflection.
    if (!_view.Fixed()) _view.MoveBaseTo(data.position);
    if (_passThrough != nullptr) _passThrough->OnPointerDown(_view, data);
    Move(data);
    Selected(true);
}

void TouchAnchoredJoystickPanel::Drag(Platform::Ui::PointerEventData& data) {
    // Drops drags whose press was blocked or whose hold was already ended by Release.
    if (!_isDrag) return;
    Move(data);
    if (_passThrough != nullptr) _passThrough->OnDrag(_view, data);
}

void TouchAnchoredJoystickPanel::Up(Platform::Ui::PointerEventData* data) {
    // A finger lifted after Release comes here a second time; without this check it would restart
    // the release animation.
    if (!_isDrag) return;
    _isDrag = false;
    _position = {};
    _view.RecordRelease(_time.RealtimeSinceStartup());
    // Tick sends nothing once the drag is over, so the zero has to go out here, forced past the
    // conditions that may hold back a steering value.
    _axis.Set(0.0f, 0.0f, true);
    if (data != nullptr && _passThrough != nullptr) _passThrough->OnPointerUp(_view, *data);
    Selected(false);
}

void TouchAnchoredJoystickPanel::Move(const Platform::Ui::PointerEventData& data) {
    const Vector2 offset = _view.LocalOffset(data);
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const float radius = _view.Radius();
    // With a radius of 80, an offset of (30, 40) has length 50: the knob goes there and the
    // deflection is (0.375, 0.5). An offset of (120, 160) has length 200: the knob stops on the
    // rim at (48, 64) and the deflection is (0.6, 0.8). A length is never negative, so this branch
    // can't divide by a zero radius.
    if (length < radius) {
        _view.PlaceStick(offset);
        _position = offset / radius;
    } else {
        // A radius of 0 or less with the finger on the centre has no direction.
        const Vector2 unit = length > 0.0f ? offset / length : Vector2{};
        _view.PlaceStick(unit * radius);
        _position = unit;
    }
}

void TouchAnchoredJoystickPanel::Selected(bool value) {
    if (DuderoEntity* element = _uiElement.Get()) element->isSelected(value);
}

} // namespace Ui::Controls
