/*
 * Connects the drag surface to the gesture state machine, and registers the templates that the
 * building window's panels are made from. BuildBuildingTouchPanel puts a BuildingTouchPanelView
 * and its Drag on a scene object; BuildHierarchy later finds that view, subscribes to the surface
 * and leaves the element itself to APanelBuilder. From then on touches go straight to _fsm, until
 * _disposable clears the handler. The view therefore has to be loaded before the hierarchy is
 * built.
 */
#include "world/building/ui/BuildingTouchPanel.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/RectTransform.h"
#include "world/building/ui/BuildingConstructionPanel.h"
#include "world/building/ui/BuildingContextMenuPanel.h"
#include "world/building/ui/BuildingDescriptionPanel.h"
#include "world/building/ui/BuildingExitPanel.h"
#include "world/building/ui/BuildingFilterPanel.h"
#include "world/building/ui/BuildingRecipesPanel.h"
#include "world/building/ui/BuildingSidePanels.h"
#include "world/building/ui/BuildingTouchStates.h"
#include "world/map/camera/BuildingCameraModel.h"

#include <string>

namespace Ecs::Building::Ui {

using ::Ui::Hud::TouchEvent;

DuderoEntity* BuildingTouchPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Returning here keeps a repeated build from subscribing again and adding a second entry to
    // _disposable.
    if (DuderoEntity* built = UiElement()) return built;
    BuildingTouchPanelView* view = GetView<BuildingTouchPanelView>();
    ::Ui::Controls::DragBehaviour* surface = view != nullptr ? view->Drag.Get() : nullptr;
    // A missing view, a view of another type and a view without a live Drag all end here. Nothing
    // has been subscribed yet, so the build can be tried again once the right view is loaded.
    if (surface == nullptr) {
        throw Platform::Exception(
            "[BuildingTouchPanel] The panel's view has no drag surface",
            "Load the panel first, from an asset whose view is a BuildingTouchPanelView with a Drag");
    }
    // The handler captures this panel, so it must be cleared before the panel goes away; the entry
    // added next does that.
    surface->Subscribe([this](const TouchEvent& e) { _fsm.OnTouch(e); });
    // Captures a copy of the reference instead of the raw pointer, because the surface may be
    // destroyed before the panel is disposed. Get then gives null and there is nothing left to
    // clear.
    _disposable.Add([drag = view->Drag] {
        if (::Ui::Controls::DragBehaviour* live = drag.Get()) live->Subscribe(nullptr);
    });
    // The base makes the element; this override only adds the surface's wiring and the check
    // before it.
    return APanelBuilder::BuildHierarchy(context, parent);
}

// Needs its partner OnHideBegin: the camera is told of both ends of the panel's showing.
void BuildingTouchPanel::OnShowBegin() { _camera.OnShow(); }

void BuildingTouchPanel::OnHideBegin() { _camera.OnHide(); }

void BuildBuildingTouchPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Anchors at opposite corners stretch the rectangle with its parent, whatever the screen's
    // size.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    auto& view = object.AddBehaviour<BuildingTouchPanelView>(tweens, scheduler);
    Platform::Engine::SceneObject& surface = object.CreateChild("Drag");
    auto& area = surface.AddBehaviour<Platform::Ui::RectTransform>();
    // The child needs the same stretch, or touches near the edges would fall outside the surface.
    area.AnchorMin({0.0f, 0.0f});
    area.AnchorMax({1.0f, 1.0f});
    // Of this panel's parts, only the drag surface takes the frame loop.
    auto& drag = surface.AddBehaviour<::Ui::Controls::DragBehaviour>(loop);
    // BuildHierarchy reaches the surface through this reference alone and throws if it is unset.
    view.Drag = surface.GetBehaviourRefTo(drag);
}

// The callbacks hold the tween manager, the scheduler and, for the touch panel, the frame loop by
// reference, so these must outlive any use of the templates. A new panel needs its own address and
// a builder that adds the view type the panel asks for.
void RegisterBuildingPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(BuildingTouchPanelAddress),
                            [&tweens, &scheduler, &loop](Platform::Engine::SceneObject& object) {
                                BuildBuildingTouchPanel(object, tweens, scheduler, loop);
                            });
    assets.RegisterTemplate(std::string(BuildingContextMenuPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingContextMenuPanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingConstructionPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingConstructionPanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingFilterPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingFilterPanel(object, tweens, scheduler);
                            });
    // Its builder adds the BuildingMessagePanelView that BuildingMessagePanel requests; with
    // another view type there, the panel would find no lines.
    assets.RegisterTemplate(std::string(BuildingMessagePanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingMessagePanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingCurrencyPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingCurrencyPanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingExitPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingExitPanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingDefencePanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingDefencePanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingLayerPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingLayerPanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingDescriptionPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingDescriptionPanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(BuildingRecipesPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildBuildingRecipesPanel(object, tweens, scheduler);
                            });
}

} // namespace Ecs::Building::Ui
