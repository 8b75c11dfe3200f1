#include "ui/login/OnGameAccountLoggedShowPopup.h"

#include "ecs/Dudero/DuderoContext.h"
#include "persistence/cloud/IServerSaveLoadFacade.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/OnGameAccountLogInStatusChangedSignal.h"

#include <string>

namespace Ui::LogIn {

using Signals::OnGameAccountLogInStatusChangedSignal;

OnGameAccountLoggedShowPopup::OnGameAccountLoggedShowPopup(const OnGameAccountLoggedShowPopupNeeds& needs)
    : Keeps(needs) {}

OnGameAccountLoggedShowPopup::~OnGameAccountLoggedShowPopup() { Dispose(); }

void OnGameAccountLoggedShowPopup::Initialize() {
    if (_subscribed) return;
    _token = _bus.Subscribe<OnGameAccountLogInStatusChangedSignal>([this](const OnGameAccountLogInStatusChangedSignal&
                                                                              signal) {
        ShowAccountConnectedPopupOnLog(signal.IsLoggedIn).Own(_lifetime.Token()).OnFailed([](std::exception_ptr error) {
            D::Error("[OnGameAccountLoggedShowPopup] The cloud check failed:",
                     Platform::Tasks::DescribeException(error));
        });
    });
    _subscribed = true;
}

void OnGameAccountLoggedShowPopup::Dispose() {
    _lifetime.Cancel();
    if (!_subscribed) return;
    static_cast<void>(_bus.Unsubscribe<OnGameAccountLogInStatusChangedSignal>(_token));
    _subscribed = false;
}

Platform::Tasks::Task<> OnGameAccountLoggedShowPopup::ShowAccountConnectedPopupOnLog(bool isLoggedIn) {
    if (!isLoggedIn) {
        TurnOffLoadSpinner();
        co_return;
    }
    const auto answer = co_await _serverSaveLoadFacade.LoadDataByPlatform(_logInFacade.GetId());
    TurnOffLoadSpinner();
    if (!answer) {
        D::Log("[OnGameAccountLoggedShowPopup] No answer about the account's cloud save:", answer.Error());
        co_return;
    }
    Zelk::ServerSave::ServerSaveUtils::SetLoadedServerSave(_preferences, true);
    if (answer->has_value()) OpenSaveSelection(**answer);
}

void OnGameAccountLoggedShowPopup::TurnOffLoadSpinner() {
    // A scene without the overlay's element has nothing to hide.
    if (_dudero.hasPurchaseOverlay()) _dudero.ReplacePurchaseOverlay(false);
}

void OnGameAccountLoggedShowPopup::OpenSaveSelection(const Zelk::ServerSave::OutputDataFromServer& save) {
    D::Warning("[OnGameAccountLoggedShowPopup] Refused: the save selection window is not in the game yet; the cloud "
               "save of level",
               std::to_string(save.level), "stays unoffered");
}

} // namespace Ui::LogIn
