#pragma once

#include "persistence/saves/keys/EFpsSetting.h"
#include "persistence/saves/keys/EGraphicSetting.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

#include <memory>
#include <string>

namespace Shared {
class SharedContextProvider;
}

namespace Platform::Engine {
class INetworkStatus;
class IUrlOpener;
} // namespace Platform::Engine
namespace Platform::Services {
class IClipboard;
}
namespace Ui {
class IUserIdProvider;
}
namespace Ui::LogIn {
class DisconnectAccountPopupBuilder;
class IGameAccountLogInFacade;
class NoInternetPopupBuilder;
class SaveAccountConnectionPopupBuilder;
namespace Signals {
struct OnGameAccountLogInStatusChangedSignal;
}
} // namespace Ui::LogIn
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Localization {
class ILocalizationLanguage;
}

namespace Ui::Windows {

class OptionsLinks;
class OptionsPanelPresenter;

// What OptionsPanelModel keeps.
struct OptionsPanelModelNeeds {
    LogIn::SaveAccountConnectionPopupBuilder& _saveAccountConnectionPopup;
    LogIn::DisconnectAccountPopupBuilder& _disconnectAccountPopup;
    LogIn::NoInternetPopupBuilder& _noInternetPopup;
    LogIn::IGameAccountLogInFacade& _logInFacade;
    Platform::Di::SignalBus& _signalBus;
    Zelk::Analytics::IAnalytics& _analytics;
    OptionsPanelPresenter& _presenter;
    const OptionsLinks& _links;
    // The game's one Shared context, through its provider: a context asked for by its own type
    // would be a new, empty one.
    ::Shared::SharedContextProvider& _shared;
    Zelk::Localization::ILocalizationLanguage& _language;
    IUserIdProvider& _userIdProvider;
    Platform::Services::IClipboard& _clipboard;
    Platform::Engine::IUrlOpener& _browser;
    const Platform::Engine::INetworkStatus& _network;
};

// What the options window does: the game-settings entity's choices into the presenter and back,
// the language steps, the player's id, the account buttons and the links.
class OptionsPanelModel final : public Platform::Di::IDisposable, private Platform::Di::Keeps<OptionsPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~OptionsPanelModel() override;
    OptionsPanelModel(const OptionsPanelModel&) = delete;
    OptionsPanelModel& operator=(const OptionsPanelModel&) = delete;

    // Follows the account's sign-in status from now on; the buttons show the current one.
    void Initialize();
    void OnShow();
    void Sound();
    void Music();
    void ChangeLanguage(bool next);
    void OnQuality(const Ecs::Shared::EGraphicSetting& quality);
    void OnFps(const Ecs::Shared::EFpsSetting& fps);
    void CopyUserId();
    void SetUserId(const std::string& id);
    void ConnectAccount();
    void DisconnectAccount();
    void OnLogInStatusChanged(const LogIn::Signals::OnGameAccountLogInStatusChangedSignal& signal);
    void OpenTerms();
    void OpenPolicy();
    void OpenDiscord();
    void AndroidSubscriptions();
    void Dispose() override;

private:
    void UpdateAccountButtons(bool isLoggedIn);
    void Open(const std::string& address);

    bool _subscribed = false;
    Platform::Di::SignalToken _logInToken{};
    // The user-id reply may come after the model is gone: it checks this first.
    std::shared_ptr<OptionsPanelModel*> _self = std::make_shared<OptionsPanelModel*>(this);
};

} // namespace Ui::Windows
