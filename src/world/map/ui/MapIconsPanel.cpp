/*
 * Builds the map's icon element over the loaded view's rectangle, and registers the templates of
 * the map's panels with the asset system. The template puts the view on a scene object;
 * BuildHierarchy later reads that view's transform, so the panel has to be loaded before it is
 * built.
 */
#include "world/map/ui/MapIconsPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/map/ui/LocationPanelTemplate.h"
#include "world/map/ui/MapTouchPanel.h"

namespace Map::Ui {

DuderoEntity* MapIconsPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A remembered name whose element is gone falls through: the element is built anew and its
    // name replaces the old one.
    if (!_elementName.empty()) {
        if (DuderoEntity* built = Ecs::Duderos::DuderoContextExtensions::Find(context, _elementName)) return built;
    }
    // Checked only after the lookup, so a repeat call with a null parent still succeeds while the
    // element exists.
    if (parent == nullptr) throw Platform::Exception("[MapIconsPanel] The panel has no parent element");
    MapIconsPanelView* view = GetView<MapIconsPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[MapIconsPanel] The panel's view is not a loaded MapIconsPanelView",
                                  "Load the panel first, from an asset whose view is a MapIconsPanelView");
    }
    DuderoEntity* element = CreateOwnElement(context, parent, &view->GetTransform());
    // The name comes from the created element, not from ElementName, because the next lookup goes
    // by it.
    _elementName = element->name().Value;
    return element;
}

void BuildMapIconsPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    object.AddBehaviour<MapIconsPanelView>(tweens, scheduler);
}

void RegisterMapPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(MapIconsPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildMapIconsPanel(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(MapTouchPanelAddress),
                            [&tweens, &scheduler, &loop](Platform::Engine::SceneObject& object) {
                                BuildMapTouchPanel(object, tweens, scheduler, loop);
                            });
    RegisterLocationPanelTemplate(assets, tweens, scheduler);
}

} // namespace Map::Ui
