#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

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
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;
};

// The same, its view animated by its asset.
class AnimatedBackgroundPanel final : public Tarvesk::Windows::APanelBuilder {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;
};

// The strip along the top of the full-screen windows.
class TopBorderPanel final : public Tarvesk::Windows::APanelBuilder {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;
};

// A background whose button goes back (or, below, to the root window). Its hierarchy is the short
// one: its element only, no widget elements; the button works from the first show on.
class BackgroundBackPanel final : public Tarvesk::Windows::APanelBuilder, public Platform::Di::IDisposable {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IDisposable>, Tarvesk::Windows::IWindowOpener&>;
    explicit BackgroundBackPanel(Tarvesk::Windows::IWindowOpener& windowOpener) : _windowOpener(windowOpener) {}

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Platform::CompositeDisposable _disposable;
};

class BackgroundRootPanel final : public Tarvesk::Windows::APanelBuilder, public Platform::Di::IDisposable {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IDisposable>, Tarvesk::Windows::IWindowOpener&>;
    explicit BackgroundRootPanel(Tarvesk::Windows::IWindowOpener& windowOpener) : _windowOpener(windowOpener) {}

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Hud
