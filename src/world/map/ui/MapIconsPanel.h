#pragma once

// The map window's icon layer: the panel whose rectangle the location markers are placed under,
// and its view as the interface asset lays it out.

#include "platform/di/Injection.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Map::Ui {

// The address the map's interface settings give the panel under.
inline constexpr std::string_view MapIconsPanelAddress = "Ui/MapIconsPanel";

class MapIconsPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// Builds one element, "MapIcon" under the map window's, over the view's rectangle, and remembers
// its full name: a second build hands back the element of that name while it exists.
class MapIconsPanel final : public Tarvesk::Windows::APanelBuilder {
public:
    static constexpr const char* ElementName = "MapIcon";

    std::string PanelName() const override { return ElementName; }
    // Throws without a parent or before the view is loaded.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // Empty until the element is built.
    const std::string& ElementFullName() const { return _elementName; }

private:
    std::string _elementName;
};

// The panel's view on the object the asset system makes: a rectangle over the map.
void BuildMapIconsPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler);

// Registers the map window's panel templates at their addresses; the views fade on the tweens and
// wait on the scheduler, and the touch surface steps on the frame loop, which outlive every scene.
void RegisterMapPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Map::Ui
