#pragma once

// The cloud save's and game account's popups: no internet, connect an account, disconnect it, and
// the restart after a restored save. They share one frame; each builds and shows its popup at once.

#include "platform/di/Injection.h"

#include <string>

class DuderoContext;
namespace Platform::Engine {
class IApplication;
}
namespace Saves {
class ISaveBridge;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::LogIn {

class IGameAccountLogInFacade;

// What BaseServerSavePopupBuilder keeps.
struct BaseServerSavePopupBuilderNeeds {
    Ui::Popup::IPopupBuilder& _popupBuilder;
};

// The frame of the four: the icon, black, x280 on x380 at the top centre; the header caption; the
// description at the bottom; a background; and, when asked, the close button at the top right.
class BaseServerSavePopupBuilder final : private Platform::Di::Keeps<BaseServerSavePopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Gives the builder with the common blocks added and the popup not yet shown.
    Ui::Popup::IPopupBuilder& BuildBasePopup(const std::string& iconId, const std::string& headerKey,
                                             const std::string& descriptionKey, bool showCloseButton);
};

// What NoInternetPopupBuilder keeps.
struct NoInternetPopupBuilderNeeds {
    BaseServerSavePopupBuilder& _base;
};

class NoInternetPopupBuilder final : private Platform::Di::Keeps<NoInternetPopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    static constexpr const char* Icon = "UiIcons.DownloadNotInternetConnection";
    static constexpr const char* Header = "Ui.ServerSave.NoInternet.Header";
    static constexpr const char* Description = "Ui.ServerSave.NoInternet.Description";
    static constexpr const char* Button = "Ui.Buttons.Good";

    void BuildPopup();
};

// What DisconnectAccountPopupBuilder keeps.
struct DisconnectAccountPopupBuilderNeeds {
    BaseServerSavePopupBuilder& _base;
    IGameAccountLogInFacade& _logInFacade;
    ::Saves::ISaveBridge& _saveBridge;
};

class DisconnectAccountPopupBuilder final : private Platform::Di::Keeps<DisconnectAccountPopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    static constexpr const char* Icon = "UiIcons.Cloud";
    static constexpr const char* Header = "Ui.ServerSave.AccountDisconnect.Header";
    static constexpr const char* Description = "Ui.ServerSave.AccountDisconnect.Description";
    static constexpr const char* Button = "Ui.ServerSave.AccountDisconnect.Button";

    void BuildPopup();
    // Signs out (the status signal fires false), then asks for a plain save so the stored sign-in
    // record says signed out.
    void OnDisconnect();
};

// What SaveAccountConnectionPopupBuilder keeps.
struct SaveAccountConnectionPopupBuilderNeeds {
    const Zelk::Localization::ILocalization& _localization;
    BaseServerSavePopupBuilder& _base;
    IGameAccountLogInFacade& _logInFacade;
    DuderoContext& _dudero;
};

class SaveAccountConnectionPopupBuilder final : private Platform::Di::Keeps<SaveAccountConnectionPopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    static constexpr const char* Icon = "UiIcons.Cloud";
    static constexpr const char* Header = "Ui.ServerSave.AccountConnection.Header";
    static constexpr const char* Description = "Ui.ServerSave.AccountConnection.Description";
    static constexpr const char* ServiceName = "Ui.ServerSave.PlayGames.Label";
    static constexpr const char* Button = "Ui.Download.Button.Connect";
    static constexpr const char* ButtonIcon = "UiIcons.Google";

    void BuildPopup();
    // Shows the wait overlay, then signs in; the answer's status change hides the overlay.
    void OnConnect();
};

// What AccountConnectedQuitPopupBuilder keeps.
struct AccountConnectedQuitPopupBuilderNeeds {
    BaseServerSavePopupBuilder& _base;
    Platform::Engine::IApplication& _application;
};

// After a restored save: no close button, and its only button quits; the next launch reads the
// restored file.
class AccountConnectedQuitPopupBuilder final : private Platform::Di::Keeps<AccountConnectedQuitPopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    static constexpr const char* Icon = "UiIcons.Quit";
    static constexpr const char* Header = "Ui.ServerSave.AccountConnected.Header";
    static constexpr const char* Description = "Ui.ServerSave.AccountConnected.Description";
    static constexpr const char* Button = "Ui.ServerSave.AccountConnected.Reload.Button";

    void BuildPopup();
    void QuitAppOnAccountConnected();
};

} // namespace Ui::LogIn
