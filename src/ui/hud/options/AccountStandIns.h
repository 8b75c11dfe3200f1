#pragma once

// Least forms of the game-account sign-in and its three popups, which the options panel calls:
// no account can be signed in yet, so the facade says never logged in and the popups refuse.

#include "platform/di/Injection.h"

#include <string>

namespace Platform::Di {
class SignalBus;
}

namespace Ui::Windows {

// Fired on the signal bus whenever the game account's sign-in status changes.
struct OnGameAccountLogInStatusChangedSignal {
    bool IsLoggedIn = false;
};

class IGameAccountLogInFacade {
public:
    virtual ~IGameAccountLogInFacade() = default;
    virtual bool IsLoggedIn() const = 0;
    // The signed-in account's id; empty while none is.
    virtual std::string Id() const = 0;
};

// What GameAccountLogInFacade keeps.
struct GameAccountLogInFacadeNeeds {
    Platform::Di::SignalBus& _bus; // the project's
};

// Never logged in, with an empty id. It declares the status signal, optional, since nothing fires
// it until accounts can sign in.
class GameAccountLogInFacade final : public IGameAccountLogInFacade,
                                     private Platform::Di::Keeps<GameAccountLogInFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGameAccountLogInFacade>;

    explicit GameAccountLogInFacade(const GameAccountLogInFacadeNeeds& needs);

    bool IsLoggedIn() const override { return false; }
    std::string Id() const override { return {}; }
};

// Asks the player to connect a game account for cloud saves; refused, logged, while accounts are missing.
class SaveAccountConnectionPopupBuilder {
public:
    virtual ~SaveAccountConnectionPopupBuilder() = default;
    virtual void BuildPopup();
};

// Asks the player to confirm disconnecting the account; refused, logged, while accounts are missing.
class DisconnectAccountPopupBuilder {
public:
    virtual ~DisconnectAccountPopupBuilder() = default;
    virtual void BuildPopup();
};

// Tells the player the internet is out of reach; refused, logged, while accounts are missing.
class NoInternetPopupBuilder {
public:
    virtual ~NoInternetPopupBuilder() = default;
    virtual void BuildPopup();
};

} // namespace Ui::Windows
