#pragma once

// The options button the play screen and the world map carry: a tap opens the options window
// ("Options"), asked for by its name, as the options screen sits above both.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ui/Controls.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string_view>

namespace Ui::Hud {

// The name of the window the button opens.
inline constexpr std::string_view OptionsWindowName = "Options";

// The view's button is the toolkit's own, not an element: guidance never points at it.
class OptionButtonPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> OptionButton;
};

// What OptionButtonPanel keeps.
struct OptionButtonPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Platform::Di::Container& _container;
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
