/*
 * Turns touches on the panel's drag surface into camera movement, a gesture anchor and a switch
 * for the markers. BuildHierarchy connects the surface to OnTouch, which routes each event by its
 * state, while Tick refreshes the camera as long as the presenter's IsActive flag, set by the show
 * and hide hooks, is true. BuildMapTouchPanel makes the scene object and the view with the Drag
 * reference that BuildHierarchy requires.
 */
#include "world/map/ui/MapTouchPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/TouchController.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/camera/MapCamera.h"

#include <string>

namespace Map::Ui {

using ::Ui::Hud::ETouchState;
using ::Ui::Hud::TouchEvent;

DuderoEntity* MapTouchPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated build returns before Subscribe, so the surface does not get a second handler and
    // a drag is not applied twice.
    if (DuderoEntity* built = UiElement()) return built;
    MapTouchPanelView* view = GetView<MapTouchPanelView>();
    ::Ui::Controls::DragBehaviour* surface = view != nullptr ? view->Drag.Get() : nullptr;
    if (surface == nullptr) {
        throw Platform::Exception("[MapTouchPanel] The panel's view has no drag surface",
                                  "Load the panel first, from an asset whose view is a MapTouchPanelView with a Drag");
    }
    surface->Subscribe([this](const TouchEvent& e) { OnTouch(e); });
    return CreateOwnElement(context, parent);
}

void MapTouchPanel::OnShowBegin() { _presenter.IsActive->Value(true); }

void MapTouchPanel::OnHideBegin() { _presenter.IsActive->Value(false); }

void MapTouchPanel::Tick() {
    if (_presenter.IsActive->Value()) _camera.Refresh(false);
}

void MapTouchPanel::OnTouch(const TouchEvent& e) {
    switch (e.State) {
    case ETouchState::Released:
        _touches.RemoveTouch(e);
        // While another touch is still counted, lifting one finger leaves the markers as they are;
        // they are switched on again when the count reaches 0.
        if (_touches.Count() == 0) _elements.SetInteractable(true);
        return;
    case ETouchState::Pressed:
        return;
    case ETouchState::Click:
        // The click that closes a drag only ends it.
        if (_dragging)
            _dragging = false;
        else
            _touches.PutAnchor(e);
        return;
    case ETouchState::BeginDrag:
        _dragging = true;
        _camera.BeginDrag(e);
        // No marker takes a tap while the map moves under the finger.
        _elements.SetInteractable(false);
        return;
    case ETouchState::Drag:
        _camera.Drag(e);
        return;
    case ETouchState::EndDrag:
        _camera.EndDrag(e);
        _dragging = false;
        return;
    case ETouchState::Exit:
        break;
    }
    // Reached by Exit and by a value outside the enum; the message carries the state's number.
    throw Platform::Exception("[MapTouchPanel] No handling for touch state " +
                              std::to_string(static_cast<int>(e.State)));
}

void BuildMapTouchPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Anchors on the parent's opposite corners make the rectangle stretch with its parent.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    auto& view = object.AddBehaviour<MapTouchPanelView>(tweens, scheduler);
    Platform::Engine::SceneObject& surface = object.CreateChild("Drag");
    surface.AddBehaviour<Platform::Ui::RectTransform>();
    auto& drag = surface.AddBehaviour<::Ui::Controls::DragBehaviour>(loop);
    // Without this reference BuildHierarchy throws.
    view.Drag = surface.GetBehaviourRefTo(drag);
}

} // namespace Map::Ui
