#pragma once

// The game-account sign-in services: the store's games service on Android, the platform's game
// centre on iOS, and a mock. The status event is raised as each service's rules say, not on every
// change the platform reports.

#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <memory>
#include <string>

namespace Platform::Services {
class IGameServices;
}

namespace Ui::LogIn {

class IGameAccountLogInService {
public:
    virtual ~IGameAccountLogInService() = default;
    // Raised with the new status.
    virtual Platform::Event<bool>& ChangedLogStatus() = 0;
    virtual std::string GetId() const = 0;
    virtual void LogIn() = 0;
    virtual void LogInSilently() = 0;
    virtual void LogOut() = 0;
    virtual bool IsLogIn() const = 0;
};

// What the services over the platform keep.
struct GameServicesLoginNeeds {
    Platform::Services::IGameServices& _gameServices;
};

// An answer may come after the service is gone: it reaches the event only while the service lives.
class AGameServicesLoginService : public IGameAccountLogInService,
                                  protected Platform::Di::Keeps<GameServicesLoginNeeds> {
public:
    using Keeps::Keeps;
    Platform::Event<bool>& ChangedLogStatus() override { return *_changed; }

protected:
    std::weak_ptr<Platform::Event<bool>> Changed() const { return _changed; }

private:
    std::shared_ptr<Platform::Event<bool>> _changed = std::make_shared<Platform::Event<bool>>();
};

class AndroidGameAccountLoginService final : public AGameServicesLoginService, public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<IGameAccountLogInService, Platform::Di::IInitializable>;
    using AGameServicesLoginService::AGameServicesLoginService;

    // Activates the games service; every later call goes to the platform object activation gave.
    void Initialize() override;
    std::string GetId() const override;
    // Prompts allowed; the answer raises the event with whether it succeeded.
    void LogIn() override;
    // No prompt; the answer is not reported.
    void LogInSilently() override;
    // Signs out when signed in, then raises false.
    void LogOut() override;
    bool IsLogIn() const override;

private:
    Platform::Services::IGameServices& GameServices() const;

    Platform::Services::IGameServices* _platform = nullptr;
};

class GameCenterLoginService final : public AGameServicesLoginService {
public:
    using Injection = Platform::Di::Interfaces<IGameAccountLogInService>;
    using AGameServicesLoginService::AGameServicesLoginService;

    std::string GetId() const override;
    // The answer is logged, then raises the event with whether it succeeded.
    void LogIn() override;
    void LogInSilently() override {}
    // Raises false only: the game centre has no sign-out.
    void LogOut() override;
    bool IsLogIn() const override;
};

class MockGameAccountLoginService final : public IGameAccountLogInService {
public:
    using Injection = Platform::Di::Interfaces<IGameAccountLogInService>;

    Platform::Event<bool>& ChangedLogStatus() override { return _changed; }
    std::string GetId() const override { return "MockId"; }
    void LogIn() override;
    void LogInSilently() override { _isLogIn = true; }
    void LogOut() override;
    bool IsLogIn() const override { return _isLogIn; }

private:
    Platform::Event<bool> _changed;
    bool _isLogIn = false;
};

} // namespace Ui::LogIn
