#include "ui/login/GameAccountLoginServices.h"

#include "platform/core/Exception.h"
#include "platform/services/GameServices.h"
#include "services/logging/D.h"

namespace Ui::LogIn {

using Platform::Services::ESignInResult;

void AndroidGameAccountLoginService::Initialize() {
    // The stand-in needs no client configuration: activating it is taking the platform object.
    _platform = &_gameServices;
    D::Log("[AndroidGameAccountLoginService] Game services activated");
}

Platform::Services::IGameServices& AndroidGameAccountLoginService::GameServices() const {
    if (_platform == nullptr)
        throw Platform::Exception("[AndroidGameAccountLoginService] Used before it was initialized");
    return *_platform;
}

std::string AndroidGameAccountLoginService::GetId() const { return GameServices().PlayerId(); }

bool AndroidGameAccountLoginService::IsLogIn() const { return GameServices().IsSignedIn(); }

void AndroidGameAccountLoginService::LogIn() {
    GameServices().SignIn([changed = Changed()](ESignInResult result) {
        if (const auto event = changed.lock()) event->Fire(result == ESignInResult::Success);
    });
}

void AndroidGameAccountLoginService::LogInSilently() {
    GameServices().SignInSilently([](ESignInResult) {});
}

void AndroidGameAccountLoginService::LogOut() {
    if (GameServices().IsSignedIn()) GameServices().SignOut();
    ChangedLogStatus().Fire(false);
}

std::string GameCenterLoginService::GetId() const { return _gameServices.PlayerId(); }

bool GameCenterLoginService::IsLogIn() const { return _gameServices.IsSignedIn(); }

void GameCenterLoginService::LogIn() {
    _gameServices.SignIn([changed = Changed()](ESignInResult result) {
        const bool success = result == ESignInResult::Success;
        D::Log("[GameCenterLoginManager]", success ? "Success" : "Failed to authenticate");
        if (const auto event = changed.lock()) event->Fire(success);
    });
}

void GameCenterLoginService::LogOut() { ChangedLogStatus().Fire(false); }

void MockGameAccountLoginService::LogIn() {
    _isLogIn = true;
    _changed.Fire(true);
}

void MockGameAccountLoginService::LogOut() {
    _isLogIn = false;
    _changed.Fire(false);
}

} // namespace Ui::LogIn
