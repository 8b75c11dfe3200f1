/*
 * Points at interface elements for the tutorial with a tap, an arrow or a joystick gesture, and
 * also plays drags and shows named pictures. BindModels makes each pointer property of the
 * presenter call Aim, which stops the other pointers before attaching the chosen one; OnStop leads
 * to Stop, which ends them all. _currentPoint holds the name of the element aimed at and lets
 * repeated aims return early. The view is fetched anew on each use and may be absent, in which
 * case nothing is drawn. The builders at the end create the objects that the view refers to.
 */
#include "ui/guidance/overlays/TutorialPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/anim/Animator.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/hints/panels/HintPlacement.h"
#include "ui/guidance/overlays/TutorLabel.h"

#include <array>

namespace Ui::Hints {

using Ecs::Duderos::HeldElement;
using Platform::Engine::SceneObject;

// Only the first enabling places the overlay; _placed keeps later ones from changing the sibling
// order again. The group must not block raycasts, or the overlay would catch the touches meant for
// the element it points at.
void TutorialPanelView::OnEnable() {
    PanelView::OnEnable();
    if (_placed) return;
    _placed = true;
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->BlocksRaycasts(false);
    Owner().SetAsLastSibling();
}

// Brings the overlay back to the front, on and fully opaque, whatever state it was left in.
void TutorialPanelView::ShowOverlay() {
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->Alpha(1.0f);
}

ATutorialOverlayPanel::~ATutorialOverlayPanel() { Dispose(); }

// Empties the properties without notifying, so no listener runs during teardown. It may be called
// again by the destructor, hence the early return.
void ATutorialOverlayPanel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_stop != 0) _pointers.OnStop.Unsubscribe(_stop);
    _stop = 0;
    // The scene ends: its elements go with it, so no hold on one may outlast it.
    for (EPointer pointer : Pointers()) Property(pointer).SetValueWithoutNotify(HeldElement());
    StopAll();
}

std::span<const ATutorialOverlayPanel::EPointer> ATutorialOverlayPanel::Pointers() const {
    // The stop runs every frame nothing is pointed at: the list is a constant, not made each time.
    static constexpr std::array<EPointer, 3> all{EPointer::Tap, EPointer::Point, EPointer::MoveJoystick};
    // The joystick comes last in the array so that taking the first two leaves it out. The span
    // stays valid after the return because the array is static.
    return std::span<const EPointer>(all).first(_withJoystick ? 3 : 2);
}

Dudero::MutableProperty<HeldElement>& ATutorialOverlayPanel::Property(EPointer pointer) {
    switch (pointer) {
    case EPointer::Tap:
        return _pointers.TapAt;
    case EPointer::Point:
        return _pointers.PointAt;
    case EPointer::MoveJoystick:
        break;
    }
    // The joystick case leaves the switch to end here, so every path returns a property.
    return _pointers.MoveJoystickAt;
}

// Null when there is no view or the pointer was not built, as with the joystick on the map
// overlay; callers have to test for it.
APointerBehaviour* ATutorialOverlayPanel::Behaviour(EPointer pointer) const {
    TutorialPanelView* view = GetView<TutorialPanelView>();
    if (view == nullptr) return nullptr;
    switch (pointer) {
    case EPointer::Tap:
        return view->TapAt.Get();
    case EPointer::Point:
        return view->PointAt.Get();
    case EPointer::MoveJoystick:
        break;
    }
    return view->MoveJoystickAt.Get();
}

void ATutorialOverlayPanel::BindModels() {
    if (_subscribed) return;
    _subscribed = true;
    using Listener = Dudero::Delegate<void(const HeldElement&)>;
    // The lambda copies the pointer kind, so each property's listener tells Aim which pointer to
    // show.
    for (EPointer pointer : Pointers())
        Property(pointer).Subscribe(
            Listener::Of(*this, [this, pointer](const HeldElement& element) { Aim(element, pointer); }), false);
    _stop = _pointers.OnStop.Subscribe([this] {
        if (!_disposed) Stop();
    });
}

// Announces targets that were set before anyone listened. If Tap and Point both hold elements and
// Tap's has a new name, Aim empties Point, so the loop then skips it and Tap wins.
void ATutorialOverlayPanel::Activate() {
    for (EPointer pointer : Pointers())
        if (Property(pointer).Value()) Property(pointer).Fire();
}

// Repeats are recognised by name alone: aiming at the current name does nothing, even with another
// pointer kind, until Stop clears it. An unnamed element counts as the empty name, so it is
// ignored right after a Stop.
void ATutorialOverlayPanel::Aim(const HeldElement& held, EPointer shown) {
    DuderoEntity* element = held.Get();
    if (element == nullptr || _disposed) return;
    // Both sides lvalues, so the name is read in place: the steps aim every frame.
    static const std::string unnamed;
    const std::string& name = element->hasName() ? element->name().Value : unnamed;
    if (name == _currentPoint) return;
    _currentPoint = name;
    if (TutorialPanelView* view = GetView<TutorialPanelView>()) view->ShowOverlay();
    for (EPointer other : Pointers()) {
        if (other == shown) continue;
        // Emptying a property can call Aim again for that pointer; the call returns at its null
        // test and leaves _currentPoint as set above.
        Property(other).Value(HeldElement());
        if (APointerBehaviour* pointer = Behaviour(other)) pointer->StopPrevious();
    }
    // Attached after the others were stopped, so two pointers do not show at once.
    if (APointerBehaviour* pointer = Behaviour(shown)) pointer->AttachTo(*element);
    Aimed(shown);
}

// Ends the animations only; the properties and _currentPoint are left for the caller to deal with.
void ATutorialOverlayPanel::StopAll() {
    for (EPointer pointer : Pointers())
        if (APointerBehaviour* live = Behaviour(pointer)) live->StopPrevious();
}

void ATutorialOverlayPanel::Stop() {
    // Clearing the name is what lets the same element be aimed at again after a stop.
    _currentPoint.clear();
    StopAll();
    for (EPointer pointer : Pointers()) Property(pointer).Value(HeldElement());
    Stopped();
}

// The two rectangles are measured once, at the call, so an element that moves later is not
// followed. Without a root canvas they are the far off-screen rectangle of HintHelper. The
// pointers and _currentPoint are left alone.
void ATutorialOverlayPanel::DragAndDrop(DuderoEntity& from, DuderoEntity& to) {
    TutorialPanelView* view = GetView<TutorialPanelView>();
    if (view == nullptr) return;
    view->ShowOverlay();
    if (DndAnimationBehaviour* drag = view->DragAndDrop.Get())
        drag->DragAndDrop(HintHelper::GetElementRect(from), HintHelper::GetElementRect(to));
}

void ATutorialOverlayPanel::StopDragAndDrop() {
    if (TutorialPanelView* view = GetView<TutorialPanelView>())
        if (DndAnimationBehaviour* drag = view->DragAndDrop.Get()) drag->Stop();
}

// Names must match exactly. Showing "RotateCamera" turns every other listed picture off, and an
// unknown name turns off all named ones while the overlay itself stays on.
void ATutorialOverlayPanel::ActivatePanel(std::string_view name) {
    TutorialPanelView* view = GetView<TutorialPanelView>();
    if (view == nullptr) return;
    view->ShowOverlay();
    for (const Platform::Engine::Ref<SceneObject>& panel : view->_tutorialPanel)
        if (SceneObject* live = panel.Get()) live->SetActive(live->Name() == name);
}

// Acts as ActivatePanel would with an empty name, so a named picture is switched off. The overlay
// stays active, since the pointers share it.
void ATutorialOverlayPanel::DeactivatePanel() {
    TutorialPanelView* view = GetView<TutorialPanelView>();
    if (view == nullptr) return;
    for (const Platform::Engine::Ref<SceneObject>& panel : view->_tutorialPanel)
        if (SceneObject* live = panel.Get()) live->SetActive(live->Name().empty());
}

void TutorialPanel::SetJoystick(bool value) {
    static const std::string joystickName(JoystickName);
    // The stop runs every frame nothing is pointed at: the joystick hears of a change only.
    DuderoEntity* joystick = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, joystickName);
    // A joystick that has no boolean yet is written to even when the value is false, so its state
    // is set from the first call on.
    if (joystick != nullptr && !(joystick->hasBoolean() && joystick->boolean().Value == value))
        joystick->ReplaceBoolean(value);
}

namespace {

using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// A pointer's own object under the overlay: its faded group and the moving part inside it, neither
// of which catches touches.
template <typename TPointer>
TPointer& Pointer(SceneObject& overlay, const char* name, Platform::Tween::TweenManager& tweens,
                  Platform::Engine::FrameLoop& loop) {
    SceneObject& object = ChildRect(overlay, name).Owner();
    auto& pointer = object.AddBehaviour<TPointer>(tweens, loop);
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    // Starts at zero alpha, so the pointer stays unseen until something raises its group.
    group.Alpha(0.0f);
    group.BlocksRaycasts(false);
    group.Interactable(false);
    pointer._group = RefTo(group);
    return pointer;
}

Platform::Ui::RectTransform& Moving(SceneObject& pointer, const char* name) {
    Platform::Ui::RectTransform& rect = ChildRect(pointer, name);
    rect.Owner().AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
    return rect;
}

} // namespace

void BuildTutorialPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                            bool withJoystick) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    // Set here directly as well, because the view's OnEnable can do it only once _group has been
    // filled.
    group.BlocksRaycasts(false);
    group.Interactable(false);
    auto& view = object.AddBehaviour<TutorialPanelView>(tweens, scheduler);
    view._group = RefTo(group);

    auto& tap = Pointer<TapAtBehaviour>(object, "TapAt", tweens, loop);
    Platform::Ui::RectTransform& finger = Moving(tap.Owner(), "Finger");
    tap._fingerTransform = RefTo(finger);
    view.TapAt = RefTo(tap);

    auto& point = Pointer<PointAtBehaviour>(object, "PointAt", tweens, loop);
    // The arrow has no image of its own; the picture sits on its Icon child, which takes its size
    // from the behaviour's default.
    Platform::Ui::RectTransform& arrow = ChildRect(point.Owner(), "Arrow");
    point._arrowTransform = RefTo(arrow);
    Platform::Ui::RectTransform& icon = Moving(arrow.Owner(), "Icon");
    icon.SizeDelta(point._defaultSize);
    point._icon = RefTo(icon);
    view.PointAt = RefTo(point);

    // Skipping this leaves MoveJoystickAt empty, so the flag should agree with the panel's
    // _withJoystick.
    if (withJoystick) {
        auto& joystick = Pointer<MoveJoystickBehaviour>(object, "MoveJoystickAt", tweens, loop);
        joystick._fingerTransform = RefTo(Moving(joystick.Owner(), "Finger"));
        view.MoveJoystickAt = RefTo(joystick);
    }

    // Built by hand rather than through Pointer, because this behaviour takes no frame loop.
    SceneObject& drag = ChildRect(object, "DragAndDrop").Owner();
    auto& dnd = drag.AddBehaviour<DndAnimationBehaviour>(tweens);
    auto& dragGroup = drag.AddBehaviour<Platform::Ui::CanvasGroup>();
    dragGroup.Alpha(0.0f);
    dragGroup.BlocksRaycasts(false);
    dnd._group = RefTo(dragGroup);
    dnd._fingerTransform = RefTo(Moving(drag, "Finger"));
    view.DragAndDrop = RefTo(dnd);

    // The picture panels the tutorial names, hidden until asked for.
    SceneObject& rotate = ChildRect(object, "RotateCamera").Owner();
    rotate.AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
    rotate.SetActive(false);
    // ActivatePanel finds pictures only through this list and by object name, so a new one needs
    // both.
    view._tutorialPanel.push_back(rotate.GetRef());
}

// The lambdas hold references to the tween manager, scheduler and frame loop, so these must
// outlive the registered templates. Both overlays share one builder and differ only in the
// joystick flag.
void RegisterOverlayTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(TutorLabel::TutorLabelPanelAddress),
                            [&tweens, &scheduler](SceneObject& object) {
                                TutorLabel::BuildTutorLabelPanelView(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(TutorialPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildTutorialPanelView(object, tweens, scheduler, loop, true);
    });
    assets.RegisterTemplate(std::string(MapTutorialPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildTutorialPanelView(object, tweens, scheduler, loop, false);
    });
}

} // namespace Ui::Hints
