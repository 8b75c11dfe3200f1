#pragma once

// The intro comics shown at the end of the City's chapter: its pages change every 15 seconds or on
// a tap, a skip ends them, and the last one sends the player home while the base is already loading.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
class ITime;
} // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Shared {
class MapContextProvider;
}
namespace Ui::Hud {
class ComicsPageBehaviour;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Comics {

class ComicsPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~ComicsPanelPresenter() override { Dispose(); }

    Dudero::MutableProperty<bool> IsActive{false};

    void Dispose() override { IsActive.Dispose(); }
};

class ComicsPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Label> PageText;
    Platform::Engine::Ref<Platform::Ui::Image> Background;
    // The next page.
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    std::vector<Platform::Engine::Ref<Ui::Hud::ComicsPageBehaviour>> PageBehaviours;
    float FadeDuration = 0.5f;
    Platform::Engine::Ref<Platform::Ui::Button> SkipButton;
};

// What ComicsPanel keeps.
struct ComicsPanelNeeds {
    Platform::Di::SignalBus& _bus;
    const Zelk::Localization::ILocalization& _localization;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    ::Shared::MapContextProvider& _map;
    const Platform::Engine::ITime& _time;
    ComicsPanelPresenter& _presenter;
};

class ComicsPanel final : public Tarvesk::Windows::APanelBuilder,
                          public Platform::Di::ITickable,
                          public Platform::Di::IDisposable,
                          private Platform::Di::Keeps<ComicsPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    static constexpr const char* CounterKey = "FirstStartComics";
    static constexpr const char* EventName = "Intro";
    static constexpr const char* ChangeSceneKey = "Tutorial.ChangeSceneTo.Base";
    // A page shows this long unless tapped on.
    static constexpr float PageDuration = 15.0f;
    // Taps within a second of a page change are taken for the tap that changed it.
    static constexpr float TapGuard = 14.0f;

    using Keeps::Keeps;
    ~ComicsPanel() override;

    // Once: the buttons' subscriptions and the panel's element, with one for each button.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Tick() override;
    void Dispose() override { _disposable.Dispose(); }

    void NextPage();
    void Skip();

    std::int32_t PageNumber() const { return _pageNumber; }
    bool IsComplete() const { return _isComplete; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void ChangePage();
    void GoToGame();
    void SendFrame(const char* parameter) const;
    std::int32_t PageCount() const;

    float _countdown = 0.0f;
    bool _isComplete = false;
    Platform::CompositeDisposable _disposable;
    std::int32_t _pageNumber = -1;
    bool _firstSession = false;
    bool _blockInput = false;
};

// Name "Comics"; its one panel is the comics.
class ComicsWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "Comics";
};

inline constexpr std::string_view ComicsPanelAddress = "Ui/ComicsPanel";
// The shipped comics' caption keys, one page each, in order.
inline const std::vector<std::string>& ComicsPageKeys() {
    static const std::vector<std::string> keys = {"Comics.Intro.1", "Comics.Intro.2", "Comics.Intro.3"};
    return keys;
}

ComicsPanelView& BuildComicsPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                  const std::vector<std::string>& pageKeys);
void RegisterComicsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Comics
