#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <functional>

namespace Ui::Hud {

// The views' fields are set in their assets.
class BackgroundPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
};

class TopBorderPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

class BackgroundBackPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
};

class BackgroundRootPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
};

// The full-screen background behind a window.
class BackgroundPanel final : public Tarvesk::Windows::APanelBuilder {
public:
};

// The same, its view animated by its asset.
class AnimatedBackgroundPanel final : public Tarvesk::Windows::APanelBuilder {
public:
};

// The strip along the top of the full-screen windows.
class TopBorderPanel final : public Tarvesk::Windows::APanelBuilder {
public:
};

// What ABackgroundButtonPanel keeps; the same for every view and way out.
struct ABackgroundButtonPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// A background whose button changes the window (back, or to the root window). Its hierarchy is the
// short one: its element only, no widget elements; the button works from the first show on.
template <typename TView, void (Tarvesk::Windows::IWindowOpener::*Go)()>
class ABackgroundButtonPanel : public Tarvesk::Windows::APanelBuilder,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<ABackgroundButtonPanelNeeds> {
public:
    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        if (DuderoEntity* built = UiElement()) return built;
        SubscribeButton(Detail::LoadedView<TView>(*this).Button, [this] { (_windowOpener.*Go)(); });
        return CreateOwnElement(context, parent);
    }
    void Dispose() override { _disposable.Dispose(); }

private:
    void SubscribeButton(const Platform::Engine::Ref<Platform::Ui::Button>& button, std::function<void()> click);

    Platform::CompositeDisposable _disposable;
};

class BackgroundBackPanel final
    : public ABackgroundButtonPanel<BackgroundBackPanelView, &Tarvesk::Windows::IWindowOpener::BackWindow> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using ABackgroundButtonPanel::ABackgroundButtonPanel;
};

class BackgroundRootPanel final
    : public ABackgroundButtonPanel<BackgroundRootPanelView, &Tarvesk::Windows::IWindowOpener::RootWindow> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using ABackgroundButtonPanel::ABackgroundButtonPanel;
};

} // namespace Ui::Hud
