#pragma once

// The invitation to the game's community server: offered through the deferred queue when the map
// comes up (if the settings say so), at most five times, never again once the player joined.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/map/IOnMapInitializedListener.h"

#include <string>
#include <string_view>

class DeferredMessageContext;

namespace GameSettings {
class MiscellaneousSettings;
}
namespace Platform::Engine {
class AssetSystem;
class IUrlOpener;
} // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Windows {
class OptionsLinks;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Discord {

// The counter of offers (1 each) and of joins (100 each).
inline constexpr const char* DiscordCounterKey = "Discord.Counter";

// What DiscordOpener keeps.
struct DiscordOpenerNeeds {
    DeferredMessageContext& _deferredMessage;
    const GameSettings::MiscellaneousSettings& _settings;
};

class DiscordOpener final : public Ecs::Maps::IOnMapInitializedListener,
                            private Platform::Di::Keeps<DiscordOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Maps::IOnMapInitializedListener>;
    using Keeps::Keeps;

    // Queues the invitation while the settings show it on the map.
    void OnMapInitialized() override;
    // Queues it whatever the settings say; never a second one while one waits.
    void Open();
};

class DiscordPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~DiscordPanelPresenter() override { Dispose(); }

    Dudero::MutableProperty<bool> IsActive{false};

    void Dispose() override { IsActive.Dispose(); }
};

class DiscordWindowPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Button> JoinButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
};

// What DiscordWindowPanel keeps.
struct DiscordWindowPanelNeeds {
    const Ui::Windows::OptionsLinks& _links;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Zelk::Statistics::IStatistics& _statistics;
    Platform::Engine::IUrlOpener& _browser;
    DiscordPanelPresenter& _presenter;
};

class DiscordWindowPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<DiscordWindowPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    // A join lifts the counter past every limit of the offers.
    static constexpr double JoinValue = 100.0;

    using Keeps::Keeps;
    ~DiscordWindowPanel() override;

    // Once: the buttons' subscriptions, then the panel's element with one for each button.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    void Join();
    void Close();

protected:
    void OnShowBegin() override { _presenter.IsActive.Value(true); }
    void OnHideBegin() override { _presenter.IsActive.Value(false); }

private:
    Platform::CompositeDisposable _disposable;
};

// The invitation's popup "Discord": the common background, then the invitation.
class DiscordWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IPopUp {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "Discord";
};

inline constexpr std::string_view DiscordWindowPanelAddress = "Ui/DiscordWindowPanel";

DiscordWindowPanelView& BuildDiscordWindowPanel(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterDiscordWindowPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Discord
