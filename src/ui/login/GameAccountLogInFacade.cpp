#include "ui/login/GameAccountLogInFacade.h"

#include "platform/di/SignalBus.h"
#include "ui/login/GameAccountLoginServices.h"
#include "ui/login/OnGameAccountLogInStatusChangedSignal.h"

namespace Ui::LogIn {

using Signals::OnGameAccountLogInStatusChangedSignal;

GameAccountLogInFacade::GameAccountLogInFacade(const GameAccountLogInFacadeNeeds& needs) : Keeps(needs) {
    if (!_bus.IsDeclared<OnGameAccountLogInStatusChangedSignal>())
        _bus.DeclareSignal<OnGameAccountLogInStatusChangedSignal>().OptionalSubscriber();
}

bool GameAccountLogInFacade::IsLoggedIn() const { return _service.IsLogIn(); }

std::string GameAccountLogInFacade::GetId() const { return _service.IsLogIn() ? _service.GetId() : std::string(); }

void GameAccountLogInFacade::LogIn() { _service.LogIn(); }

void GameAccountLogInFacade::LogInSilently() { _service.LogInSilently(); }

void GameAccountLogInFacade::LogOut() { _service.LogOut(); }

void GameAccountLogInFacade::ChangeLogStatus(bool isLoggedIn) {
    _bus.Fire(OnGameAccountLogInStatusChangedSignal{isLoggedIn});
}

void GameAccountLogInFacade::Initialize() {
    if (_token) return;
    _token = _service.ChangedLogStatus().Subscribe([this](bool isLoggedIn) { ChangeLogStatus(isLoggedIn); });
}

void GameAccountLogInFacade::Dispose() {
    if (!_token) return;
    // False when the service let the token go already: nothing left to undo.
    static_cast<void>(_service.ChangedLogStatus().Unsubscribe(*_token));
    _token.reset();
}

} // namespace Ui::LogIn
