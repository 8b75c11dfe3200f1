#pragma once

// The touch visualiser: markers where the fingers are, from the touch controller or from the
// device's raw touches. Shown by no window of the shipped game; its presenter tells whether it is.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string_view>
#include <vector>

namespace Behaviours {
class IInput;
}
namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Controls {
class ITouchController;
}

namespace Ui::DebugView {

class TouchLogPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> TouchCenterPoints;
    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> TouchCornerPoints;
    // Covers the screen area the markers are placed in.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
    Platform::Engine::Ref<Platform::Ui::Button> ToggleInput;
    Platform::Engine::Ref<Platform::Ui::Button> TogglePoints;
};

class TouchLogPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // True while the touch panel is shown.
    Dudero::MutableProperty<bool> IsActive{false};

    void Dispose() override { IsActive.Dispose(); }
};

// What TouchLogPanel keeps.
struct TouchLogPanelNeeds {
    Ui::Controls::ITouchController& _touchController;
    TouchLogPanelPresenter& _presenter;
    const Behaviours::IInput& _input;
};

class TouchLogPanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::ITickable,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<TouchLogPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~TouchLogPanel() override;

    // The first call initializes the panel, then builds its element as every panel does.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Initialize();
    // Raw device touches instead of the controller's, and back.
    void ToggleInput() { _useRaw = !_useRaw; }
    // Centre markers instead of corner markers, and back.
    void TogglePoints() { _useCornerPoints = !_useCornerPoints; }
    void Tick() override;
    void Dispose() override { _disposable.Dispose(); }

    void CollectRawTouches();
    void CollectCameraTouches();
    // A screen position scaled to the container; an axis of screen size 0 gives 0.
    Platform::Vector2 ConvertTouchCoordinate(const Platform::Vector2& position) const;
    static void PlaceTouch(const Platform::Vector2& position, Platform::Ui::RectTransform& marker) {
        marker.AnchoredPosition(position);
    }

    // This frame's positions.
    const std::vector<Platform::Vector2>& Touches() const { return _touches; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    bool _initialized = false;
    bool _useRaw = false;
    bool _useCornerPoints = true;
    std::vector<Platform::Vector2> _touches;
    Platform::CompositeDisposable _disposable;
};

inline constexpr std::string_view TouchLogPanelAddress = "Ui/TouchLogPanel";

// How many markers of each kind the template has.
inline constexpr int TouchLogMarkers = 5;

// The layout: the two switches, the full-screen container and its hidden markers.
void BuildTouchLogPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::DebugView
