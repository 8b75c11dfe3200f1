#pragma once

// The options button the play screen and the world map carry: a tap opens the options window.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ui/Controls.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

namespace Ui::Windows {

// The options window the button opens, named "Options". A least form until the options screen and
// its OptionsPanel are written: it only names the window, so the button has a window to ask for.
class OptionsWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    OptionsWindow() : Tarvesk::Windows::StandInWindow<>("Options") {}
};

} // namespace Ui::Windows

namespace Ui::Hud {

// The view's button is the toolkit's own, not an element: guidance never points at it.
class OptionButtonPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> OptionButton;
};

// What OptionButtonPanel keeps.
struct OptionButtonPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// Its hierarchy is the short one, built once: the panel's element only, with no transform; the
// button's click is subscribed with it and lives until the panel is disposed.
class OptionButtonPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<OptionButtonPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Hud
