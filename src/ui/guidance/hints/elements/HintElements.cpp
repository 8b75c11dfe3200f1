/*
 * Builds the elements for buttons, hold buttons, labels and fading layouts, and writes finger
 * presses onto them. BuildHierarchy comes first: it creates the element and points the component's
 * PressReporter at it, and until then a press is tracked but reported nowhere. Pointer down, up,
 * exit and disable then pass through that reporter, whose pressed flag lets one press end once.
 * The hold button adds a per-frame watch on the clock, and the layout reacts to its element's
 * visibility instead of to presses.
 */
#include "ui/guidance/hints/elements/HintElements.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ui::Hints {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;

namespace {

// An element under the parent for the object; a parentless call builds nothing.
DuderoEntity* CreateUnder(DuderoContext& context, DuderoEntity* parent, const std::string& name, EUiType type,
                          Platform::Engine::SceneObject& node) {
    if (parent == nullptr) return nullptr;
    return DuderoContextExtensions::Create(context, *parent, name, type, {}, &node);
}

} // namespace

void PressReporter::Down(Platform::Ui::PointerEventData& data) {
    _pressed = true;
    if (DuderoEntity* element = Element()) element->ReplacePointerDown(data.weak_from_this());
    // Held weakly, so the event may be gone by the time the object is disabled; the release is
    // then still reported, with an empty pointer.
    _pointerEventData = data.weak_from_this();
}

bool PressReporter::Up(const Platform::Ui::PointerEventData* data) {
    // An exit is often followed by an up or a disable for the same press; the first one clears the
    // flag and the rest stop here.
    if (!_pressed) return false;
    _pressed = false;
    if (DuderoEntity* element = Element())
        element->ReplacePointerUp(data != nullptr ? data->weak_from_this()
                                                  : std::weak_ptr<const Platform::Ui::PointerEventData>());
    _pointerEventData.reset();
    return true;
}

bool PressReporter::UpWithStored() {
    const std::shared_ptr<const Platform::Ui::PointerEventData> stored = _pointerEventData.lock();
    return Up(stored.get());
}

DuderoEntity* UiButtonElement::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = Element()) return built;
    DuderoEntity* element = CreateUnder(context, parent, Owner().Name(), EUiType::Button, Owner());
    if (element == nullptr) return nullptr;
    _press.Follow(*element);
    element->isActive(Owner().ActiveSelf());
    return element;
}

DuderoEntity* UiButtonElement::BuildHierarchy(DuderoContext& context, DuderoEntity* parent,
                                              const std::string& additive) {
    if (DuderoEntity* built = Element()) return built;
    // An object Slot with additive 3 becomes Slot[3]. The first build fixes the name, since a
    // later call with another additive returns above.
    const std::string name = additive.empty() ? Owner().Name() : Owner().Name() + "[" + additive + "]";
    DuderoEntity* element = CreateUnder(context, parent, name, EUiType::Button, Owner());
    if (element != nullptr) _press.Follow(*element);
    return element;
}

void UiButtonElement::SetActive(bool active) {
    Owner().SetActive(active);
    // Before the element is built only the object changes; the two-argument BuildHierarchy reads
    // that state from it later.
    if (DuderoEntity* element = Element()) element->isActive(active);
}

// The waiting coroutine holds only a reference to this object, so it has to be cancelled before
// the object goes.
UiHoldButtonElement::~UiHoldButtonElement() { StopWatch(); }

DuderoEntity* UiHoldButtonElement::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = Element()) return built;
    DuderoEntity* element = CreateUnder(context, parent, Owner().Name(), EUiType::Button, Owner());
    if (element != nullptr) _press.Follow(*element);
    return element;
}

void UiHoldButtonElement::OnPointerDown(Platform::Ui::PointerEventData& data) {
    _press.Down(data);
    // This flag and the press time must be set before the watch starts, because its condition
    // reads both through Tick.
    _canHoldAction = true;
    if (DuderoEntity* element = Element()) element->isSelected(true);
    _pressedTime = _time.RealtimeSinceStartup();
    // One watch a press: the frames until the hold is told or the press ends.
    StopWatch();
    _watch = std::make_unique<Platform::Tasks::CancellationSource>();
    // The object and token are passed as parameters, which the coroutine frame keeps. Captures
    // would live in the temporary lambda, which is gone once this statement ends while the wait
    // goes on.
    [](UiHoldButtonElement& self, Platform::Tasks::CancellationToken token) -> Platform::Tasks::Task<> {
        co_await self._scheduler.WaitUntil(
            [&self] {
                self.Tick();
                return !self._canHoldAction;
            },
            token);
    }(*this, _watch->Token());
}

void UiHoldButtonElement::Tick() {
    // For a press at 10.00 s, a frame at 10.32 returns here and one at 10.34 goes on to the
    // callback.
    if (!_canHoldAction || _time.RealtimeSinceStartup() - _pressedTime < HoldSeconds) return;
    // Cleared before the callback, so a callback that calls back into Tick cannot run it twice; it
    // also ends the watch.
    _canHoldAction = false;
    if (_onHoldAction) _onHoldAction();
}

void UiHoldButtonElement::Release(const Platform::Ui::PointerEventData* data, bool stored) {
    // Keeps the up callback to one run per press when an exit is followed by an up.
    if (!_press.IsPressed()) return;
    _canHoldAction = false;
    StopWatch();
    if (stored) {
        _press.UpWithStored();
    } else {
        _press.Up(data);
    }
    if (DuderoEntity* element = Element()) element->isSelected(false);
    // Runs last, when the press is fully closed. A press of 0.8 s gets no up callback, nor does
    // one of exactly 1 s; one of 1.2 s does.
    if (_time.RealtimeSinceStartup() - _pressedTime > LongPressSeconds && _onPointerUpAction) _onPointerUpAction();
}

DuderoEntity* UiLabelElement::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = Element()) return built;
    DuderoEntity* element = CreateUnder(context, parent, Owner().Name(), EUiType::Label, Owner());
    if (element != nullptr) _press.Follow(*element);
    return element;
}

Platform::Rect UiLabelElement::ContentRect() const {
    const Platform::Ui::Label* label = _target.Get();
    if (label == nullptr) return AUiDrawerBehaviour::ContentRect();
    const Platform::Rect bounds = label->TextBounds();
    const Platform::Vector3 localCentre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, 0.0f};
    // Only the centre is transformed. Bounds at (10, 4) sized 20 by 6 have their centre at (20,
    // 7); an object merely shifted by (100, 50) moves it to (120, 57), giving a corner at (110,
    // 54) with the size unchanged.
    const Platform::Vector3 centre = Platform::Engine::PoseOf(label->Owner()).TransformPoint(localCentre);
    return {centre.x - bounds.width * 0.5f, centre.y - bounds.height * 0.5f, bounds.width, bounds.height};
}

DuderoEntity* UiVisibleLayoutElement::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    if (element != nullptr) element->ReplaceOnVisibleChangedListener(this);
    return element;
}

void UiVisibleLayoutElement::OnVisibleChanged(DuderoEntity& entity) {
    const bool visible = entity.isVisible();
    // The old fade stops first, or two fades could write opposite values to the same alpha.
    _fade.Kill();
    Platform::Ui::CanvasGroup* group = _group.Get();
    if (group == nullptr) return;
    // The fade captures this handle, not the component, and looks the group up on each use, so a
    // destroyed group is skipped.
    const Platform::Engine::Ref<Platform::Ui::CanvasGroup> target = _group;
    _fade = _tweens.To<float>(
        [target] {
            const Platform::Ui::CanvasGroup* live = target.Get();
            return live != nullptr ? live->Alpha() : 0.0f;
        },
        [target](const float& value) {
            if (Platform::Ui::CanvasGroup* live = target.Get()) live->Alpha(value);
        },
        visible ? 1.0f : 0.0f, visible ? _showingTime : _hidingTime);
    // Touches switch at once, not at the end of the fade: a layout fading out stops taking them
    // immediately.
    group->Interactable(visible);
    group->BlocksRaycasts(visible);
}

} // namespace Ui::Hints
