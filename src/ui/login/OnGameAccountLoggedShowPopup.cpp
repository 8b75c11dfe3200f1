/*
 * Turns a change of sign-in status into the cloud save offer. The bus handler starts a task that
 * nobody awaits; it asks the facade for the account's save, clears the wait overlay, marks the
 * cloud as checked and opens the selection window when a save came back. Dispose cancels the
 * lifetime that owns those tasks and drops the subscription.
 */
#include "ui/login/OnGameAccountLoggedShowPopup.h"

#include "ecs/Dudero/DuderoContext.h"
#include "persistence/cloud/IServerSaveLoadFacade.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "ui/framework/windows/WindowLookup.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/OnGameAccountLogInStatusChangedSignal.h"

#include <string>
#include <string_view>

namespace Ui::LogIn {

using Signals::OnGameAccountLogInStatusChangedSignal;

namespace OnGameAccountLoggedShowPopupParts {
// The window's name; its class is the save selection screen's, above this area.
constexpr std::string_view SaveSelectionWindowName = "SaveSelection";
} // namespace OnGameAccountLoggedShowPopupParts
using OnGameAccountLoggedShowPopupParts::SaveSelectionWindowName;

OnGameAccountLoggedShowPopup::OnGameAccountLoggedShowPopup(const OnGameAccountLoggedShowPopupNeeds& needs)
    : Keeps(needs) {}

OnGameAccountLoggedShowPopup::~OnGameAccountLoggedShowPopup() { Dispose(); }

void OnGameAccountLoggedShowPopup::Initialize() {
    // A second subscription would start two cloud questions for one signal and lose the first
    // token.
    if (_subscribed) return;
    _token = _bus.Subscribe<OnGameAccountLogInStatusChangedSignal>([this](const OnGameAccountLogInStatusChangedSignal&
                                                                              signal) {
        // Nobody awaits this task, so an exception from it is reported here in the log.
        ShowAccountConnectedPopupOnLog(signal.IsLoggedIn).Own(_lifetime.Token()).OnFailed([](std::exception_ptr error) {
            D::Error("[OnGameAccountLoggedShowPopup] The cloud check failed:",
                     Platform::Tasks::DescribeException(error));
        });
    });
    _subscribed = true;
}

void OnGameAccountLoggedShowPopup::Dispose() {
    // Stands before the early return, so it runs even when nothing is subscribed.
    _lifetime.Cancel();
    if (!_subscribed) return;
    // False when the bus let the token go already: nothing left to undo.
    static_cast<void>(_bus.Unsubscribe<OnGameAccountLogInStatusChangedSignal>(_token));
    _subscribed = false;
}

Platform::Tasks::Task<> OnGameAccountLoggedShowPopup::ShowAccountConnectedPopupOnLog(bool isLoggedIn) {
    if (!isLoggedIn) {
        TurnOffLoadSpinner();
        co_return;
    }
    const auto answer = co_await _serverSaveLoadFacade.LoadDataByPlatform(_logInFacade.GetId());
    // Done before the answer is looked at, so the overlay also goes when there was no answer.
    TurnOffLoadSpinner();
    if (!answer) {
        D::Log("[OnGameAccountLoggedShowPopup] No answer about the account's cloud save:", answer.Error());
        co_return;
    }
    // Set for an account without a cloud save too: the service did answer, and there is no copy an
    // upload could overwrite.
    Zelk::ServerSave::ServerSaveUtils::SetLoadedServerSave(_preferences, true);
    // The answer has two layers: the outer one says whether the service replied, the inner one
    // whether it had a save. The first star opens the reply, the second the save.
    if (answer->has_value()) OpenSaveSelection(**answer);
}

void OnGameAccountLoggedShowPopup::TurnOffLoadSpinner() {
    // A scene without the overlay's element has nothing to hide.
    if (_dudero.hasPurchaseOverlay()) _dudero.ReplacePurchaseOverlay(false);
}

void OnGameAccountLoggedShowPopup::OpenSaveSelection(const Zelk::ServerSave::OutputDataFromServer& save) {
    Tarvesk::Windows::IWindow* window = Tarvesk::Windows::FindWindowNamed(_container, SaveSelectionWindowName);
    if (window == nullptr) {
        D::Warning("[OnGameAccountLoggedShowPopup] The scene has no save selection window; the cloud save of level",
                   std::to_string(save.level), "stays unoffered");
        return;
    }
    // The name only finds the window; it is opened by the type key of the object found, with the
    // save as its argument.
    _windowOpener.OpenWindow(Ui::WindowTypeKey::OfObject(*window), Tarvesk::Windows::WindowArgument::Of(save),
                             Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::LogIn
