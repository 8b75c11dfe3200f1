#pragma once

// The map window's touch surface: drags move the map camera, two fingers pinch it, a plain tap
// anchors the touch controller's gesture finger.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/keys/TouchEvent.h"

#include <string>
#include <string_view>

namespace Ecs::Building::Ui {
class BuildingCameraModel;
}
namespace Ecs::Maps {
class IMapElementsProcessor;
}
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Controls {
class ITouchController;
}

namespace Map::Ui {

inline constexpr std::string_view MapTouchPanelAddress = "Ui/MapTouchPanel";

class MapTouchPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    // The surface over the whole map that reports the touches.
    Platform::Engine::Ref<::Ui::Controls::DragBehaviour> Drag;
};

// Whether the touch panel shows; the camera coasts only then.
class MapTouchPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {}
};

// What MapTouchPanel keeps.
struct MapTouchPanelNeeds {
    Ecs::Building::Ui::BuildingCameraModel& _camera;
    Ecs::Maps::IMapElementsProcessor& _elements;
    ::Ui::Controls::ITouchController& _touches;
    MapTouchPanelPresenter& _presenter;
};

class MapTouchPanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::ITickable,
                            private Platform::Di::Keeps<MapTouchPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;

    static constexpr const char* ElementName = "MapTouchPanel";

    using Keeps::Keeps;

    std::string PanelName() const override { return ElementName; }
    // Once: subscribes to the view's surface and makes the panel's element; later builds hand it back.
    // Throws before the view is loaded.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // While the panel shows, the camera coasts on.
    void Tick() override;

    void OnTouch(const ::Ui::Hud::TouchEvent& e);
    bool IsDragging() const { return _dragging; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    bool _dragging = false;
};

// The panel's view: a rectangle with the drag surface on a child, stepped by the frame loop.
void BuildMapTouchPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Map::Ui
