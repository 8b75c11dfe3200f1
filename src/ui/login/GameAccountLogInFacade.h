#pragma once

// How the game signs the player's game account in and out and learns its status.

#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <optional>
#include <string>

namespace Platform::Di {
class SignalBus;
}

namespace Ui::LogIn {

class IGameAccountLogInService;

class IGameAccountLogInFacade {
public:
    virtual ~IGameAccountLogInFacade() = default;
    virtual bool IsLoggedIn() const = 0;
    // The signed-in account's id; empty text while none is.
    virtual std::string GetId() const = 0;
    virtual void LogIn() = 0;
    virtual void LogInSilently() = 0;
    virtual void LogOut() = 0;
    // Fires the status signal with the status.
    virtual void ChangeLogStatus(bool isLoggedIn) = 0;
};

// What GameAccountLogInFacade keeps.
struct GameAccountLogInFacadeNeeds {
    IGameAccountLogInService& _service;
    Platform::Di::SignalBus& _bus; // the project's
};

// Keeps no state of its own: the service's status is the status. It declares the status signal,
// optional, so firing it with nobody listening is no error.
class GameAccountLogInFacade final : public IGameAccountLogInFacade,
                                     public Platform::Di::IInitializable,
                                     public Platform::Di::IDisposable,
                                     private Platform::Di::Keeps<GameAccountLogInFacadeNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<IGameAccountLogInFacade, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    explicit GameAccountLogInFacade(const GameAccountLogInFacadeNeeds& needs);

    bool IsLoggedIn() const override;
    std::string GetId() const override;
    void LogIn() override;
    void LogInSilently() override;
    void LogOut() override;
    void ChangeLogStatus(bool isLoggedIn) override;

    // Follows the service's status event until Dispose.
    void Initialize() override;
    void Dispose() override;

private:
    std::optional<Platform::Event<bool>::Token> _token;
};

} // namespace Ui::LogIn
