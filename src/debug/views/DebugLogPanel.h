#pragma once

// The in-game log on screen: a button opens and closes its text, another empties the log, and the
// text follows the log whenever it changed.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string_view>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::DebugView {

class UiLog;

class DebugLogPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::Button> OpenButton;
    Platform::Engine::Ref<Platform::Ui::Button> ClearButton;
    // Holds the log text.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;
    Platform::Engine::Ref<Platform::Ui::Label> Text;
};

// What DebugLogPanel keeps.
struct DebugLogPanelNeeds {
    UiLog& _log;
};

class DebugLogPanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::ITickable,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<DebugLogPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~DebugLogPanel() override;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Initialize();
    void Open();
    void OnChangeVisible(bool visible);
    void Clear();
    void Tick() override;
    void Dispose() override { _disposable.Dispose(); }

    bool Visible() const { return _visible; }

private:
    bool _initialized = false;
    bool _visible = false;
    Platform::CompositeDisposable _disposable;
};

inline constexpr std::string_view DebugLogPanelAddress = "Ui/DebugLogPanel";

// The layout: the open and clear buttons and the hidden text's container.
void BuildDebugLogPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);

// The templates of the debug views the interface assets name.
void RegisterDebugViewPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::DebugView
