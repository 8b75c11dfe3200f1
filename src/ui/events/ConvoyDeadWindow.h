#pragma once

// The convoy death window ("ConvoyDeadWindow"), a death screen with revive, free revive and
// surrender buttons that only the debug tooling opens, with the cause of death. Its revive button
// asks the revive processor for the revive of no kind, which it does not support: the window is a
// debug tool and logs so at every showing.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/events/EventPanelElements.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs {
class GiveUpProcessorStrategy;
}
namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Shared {
class SharedContextProvider;
}
namespace Trade {
class IInventory;
}
namespace Ui::Revive {
class IFreeRevive;
class IReviveProcessor;
} // namespace Ui::Revive
namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Convoy {

class ConvoyDeadPanel;
class ConvoyDeadPanelModel;

// The convoy death window's view model. Every property fires on each set; the panel subscribes
// without an immediate call.
class ConvoyDeadPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~ConvoyDeadPanelPresenter() override;

    Dudero::EventProperty<void> OnSurrender;
    Dudero::EventProperty<void> OnRevive;
    Dudero::EventProperty<void> OnFreeRevive;
    Dudero::MutableProperty<std::int32_t> ReviveKitCount{0};
    Dudero::MutableProperty<bool> DeathDescriptionVisible{false};
    Dudero::MutableProperty<bool> ReviveButtonVisible{false};
    Dudero::MutableProperty<bool> FreeReviveButtonVisible{false};
    // A ready text.
    Dudero::MutableProperty<std::string> DescriptionText;
    // A damage type key, or "Unknown".
    Dudero::MutableProperty<std::string> DeathCause;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// What ConvoyDeadPanelModel keeps.
struct ConvoyDeadPanelModelNeeds {
    ConvoyDeadPanelPresenter& _presenter;
    const Trade::IInventory& _inventory;
    const Zelk::Localization::ILocalization& _localization;
    Zelk::BbCode::IBbCodeFormatter& _bbCode;
    ::Shared::SharedContextProvider& _shared;
    Ui::Revive::IFreeRevive& _freeRevive;
    Ui::Revive::IReviveProcessor& _revive;
    Ecs::GiveUpProcessorStrategy& _giveUp;
    GameContext& _game;
};

class ConvoyDeadPanelModel final : private Platform::Di::Keeps<ConvoyDeadPanelModelNeeds> {
public:
    static constexpr const char* LogTag = "[ConvoyDeadPanelModel]";
    static constexpr const char* NotWorking = "REVIVE NOT WORKING AS IT SHOULD!";
    static constexpr const char* UnknownCause = "Unknown";
    static constexpr const char* CaptionKey = "Ui.Dead.Caption";
    static constexpr const char* LocationsDomain = "Map.Locations";
    static constexpr const char* DamageTypeDomain = "DamageType";

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The kits, the cause's description and which revive button shows.
    void Initialize();
    void OnRevive();
    void OnFreeRevive();
    void OnSurrender();
};

// The panel's view: the widgets of its asset build the named elements.
class ConvoyDeadPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What ConvoyDeadPanel keeps.
struct ConvoyDeadPanelNeeds {
    ConvoyDeadPanelPresenter& _presenter;
    ConvoyDeadPanelModel& _model;
};

// The window's panel ("Root.ConvoyDeadWindow.Panel").
class ConvoyDeadPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<ConvoyDeadPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ConvoyDeadPanel() override;

    void Dispose() override { _elements.Dispose(); }
    std::string PanelName() const override { return "Panel"; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    static constexpr const char* LogTag = "[ConvoyDeadPanel]";

    Ui::Events::PanelElements _elements;
};

// What ConvoyDeadWindow keeps.
struct ConvoyDeadWindowNeeds {
    ConvoyDeadPanelPresenter& _presenter;
};

class ConvoyDeadWindow final : public Tarvesk::Windows::AWindow,
                               public Tarvesk::Windows::INoPauseWindow,
                               public Tarvesk::Windows::IOpenWindow<std::string>,
                               private Platform::Di::Keeps<ConvoyDeadWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::INoPauseWindow,
                                               Tarvesk::Windows::IOpenWindow<std::string>>;

    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    // The cause of death.
    void Open(const std::string& cause) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "ConvoyDeadWindow";
};

inline constexpr std::string_view ConvoyDeadPanelAddress = "Ui/ConvoyDeadPanel";

ConvoyDeadPanelView& BuildConvoyDeadPanelView(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Convoy
