#include "ui/hud/options/AccountStandIns.h"

#include "platform/di/SignalBus.h"
#include "services/logging/D.h"

namespace Ui::Windows {

GameAccountLogInFacade::GameAccountLogInFacade(const GameAccountLogInFacadeNeeds& needs) : Keeps(needs) {
    if (!_bus.IsDeclared<OnGameAccountLogInStatusChangedSignal>())
        _bus.DeclareSignal<OnGameAccountLogInStatusChangedSignal>().OptionalSubscriber();
}

void SaveAccountConnectionPopupBuilder::BuildPopup() {
    D::Warning("[SaveAccountConnectionPopupBuilder] Refused: game accounts can't be connected yet");
}

void DisconnectAccountPopupBuilder::BuildPopup() {
    D::Warning("[DisconnectAccountPopupBuilder] Refused: game accounts can't be disconnected yet");
}

void NoInternetPopupBuilder::BuildPopup() {
    D::Warning("[NoInternetPopupBuilder] Refused: the no-internet popup is not built yet");
}

} // namespace Ui::Windows
