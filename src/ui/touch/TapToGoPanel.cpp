/*
 * Turns raw touch events from the view's drag surface into signals on _bus. BuildHierarchy must
 * run first, since it subscribes OnTouch to the surface; from then on OnTouch picks a signal by
 * the event's state. _begin carries the drag's start from BeginDrag to EndDrag, where the
 * difference becomes a swipe direction.
 */
#include "ui/touch/TapToGoPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"

#include <cmath>

namespace Ui::Hud {

using ::Behaviours::ESwipeDirection;

TapToGoPanel::TapToGoPanel(const TapToGoPanelNeeds& needs) : Keeps(needs) {
    // A starting value that no subscriber sees: EndDrag overwrites it before the swipe signal is
    // fired.
    _onScreenSwipeCached.Direction = ESwipeDirection::Up;
}

DuderoEntity* TapToGoPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call leaves here, before Subscribe, so one touch is not handled twice.
    if (DuderoEntity* built = UiElement()) return built;
    TapToGoPanelView* view = GetView<TapToGoPanelView>();
    Ui::Controls::DragBehaviour* surface = view != nullptr ? view->Panel.Get() : nullptr;
    // A view of another type or none, and a view with an empty Panel, both end up as null here;
    // throwing before Subscribe leaves nothing half built.
    if (surface == nullptr) {
        throw Platform::Exception("[TapToGoPanel] The panel's view has no touch surface",
                                  "Load the panel first, from an asset whose view is a TapToGoPanelView with a Panel");
    }
    // The handler holds a bare this, so the panel has to live as long as the surface can call it.
    surface->Subscribe([this](const TouchEvent& e) { OnTouch(e); });
    // The element stands for the surface, so the free screen area has its rectangle.
    return CreateOwnElement(context, parent, &surface->Owner());
}

void TapToGoPanel::OnTouch(const TouchEvent& e) {
    switch (e.State) {
    case ETouchState::Click:
        _onScreenClickCached.Event = e;
        _bus.Fire(_onScreenClickCached);
        break;
    case ETouchState::BeginDrag:
        _begin = e.Position;
        _onScreenDragCached.Event = e;
        _bus.Fire(_onScreenDragCached);
        break;
    case ETouchState::Drag:
        _onScreenDraggingCached.Event = e;
        _bus.Fire(_onScreenDraggingCached);
        break;
    case ETouchState::EndDrag: {
        // Net movement from start to end, whatever path lay between: from (100, 200) to (160, 230)
        // gives (60, 30), a swipe to the Right.
        const Platform::Vector2 moved = e.Position - _begin;
        _onScreenSwipeCached.Direction = GetSwipeDirection(moved.x, moved.y);
        _bus.Fire(_onScreenSwipeCached);
        // BeginDrag fires this same signal object, so a subscriber tells start from end by the
        // State inside Event.
        _onScreenDragCached.Event = e;
        _bus.Fire(_onScreenDragCached);
        break;
    }
    // These fire nothing and leave _begin untouched, so one arriving in mid-drag does not disturb
    // the swipe.
    case ETouchState::Released:
    case ETouchState::Pressed:
    case ETouchState::Exit:
        break;
    }
}

ESwipeDirection TapToGoPanel::GetSwipeDirection(float dx, float dy) {
    // (-50, 20) gives Left. A tie such as (30, 30) falls through to the vertical test and gives
    // Up; no movement at all, (0, 0), gives Down because 0 > 0 is false.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0.0f ? ESwipeDirection::Right : ESwipeDirection::Left;
    return dy > 0.0f ? ESwipeDirection::Up : ESwipeDirection::Down;
}

} // namespace Ui::Hud
