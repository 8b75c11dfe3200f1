#pragma once

// Building mode's touch surface, under every other panel of the building window: each touch goes
// to the gesture state machine. While the panel shows, the building camera looks at its own
// target.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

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

namespace Ecs::Building::Ui {

class BuildingCameraModel;
class BuildingTouchFsm;

inline constexpr std::string_view BuildingTouchPanelAddress = "Ui/BuildingTouchPanel";

class BuildingTouchPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    // The surface over the whole view of the base that reports the touches.
    Platform::Engine::Ref<::Ui::Controls::DragBehaviour> Drag;
};

// What BuildingTouchPanel keeps.
struct BuildingTouchPanelNeeds {
    BuildingCameraModel& _camera;
    BuildingTouchFsm& _fsm;
};

class BuildingTouchPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<BuildingTouchPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "Touch";

    using Keeps::Keeps;

    std::string PanelName() const override { return ElementName; }
    // Once: hands the view's surface to the state machine and builds the element "Touch" under the
    // window's; later builds hand it back. Throws before the view is loaded.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Lets go of the surface.
    void Dispose() override { _disposable.Dispose(); }

protected:
    // The camera turns to building mode before the panel shows, and back before it hides.
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    Platform::CompositeDisposable _disposable;
};

// The panel's view: a full-screen rectangle with the drag surface on a child, stepped by the frame
// loop.
void BuildBuildingTouchPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);
// The building window's view templates, under their addresses: the touch surface's, the context
// menu's, the catalogue's and the filter tabs'.
void RegisterBuildingPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ecs::Building::Ui
