// The game-account sign-in's bindable classes. The project's sign-in row binds the Android service
// and its analytics-id row the provider, under the names the manifest gives them.

#include "platform/di/catalog/Registration.h"
#include "ui/login/AnalyticsIdProvider.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/GameAccountLoginServices.h"
#include "ui/login/GameSavedServerSaveHandler.h"
#include "ui/login/LogInSaves.h"
#include "ui/login/OnGameAccountLoggedShowPopup.h"
#include "ui/login/ServerSavePopups.h"

namespace Registries {

// The text is the name a manifest row uses to reach the class, so a change to either side must be
// made on both.
void RegisterLogIn(Composition::Registry& registry) {
    // This name differs from the class's own: a row that asks for "GameServicesLoginService" gets
    // the Android service. The game centre and mock services are not added by this function.
    registry.Add<Ui::LogIn::AndroidGameAccountLoginService>("GameServicesLoginService");
    registry.Add<Ui::LogIn::GameAccountLogInFacade>("GameAccountLogInFacade");
    // Here too the name is not the class's: AnalyticsIdProvider answers to
    // "ProductAnalyticsIdProvider".
    registry.Add<Ui::LogIn::AnalyticsIdProvider>("ProductAnalyticsIdProvider");
    registry.Add<Ui::LogIn::Saves::LogInLoadProcessor>("LogInLoadProcessor");
    registry.Add<Ui::LogIn::Saves::LogInSaveProcessor>("LogInSaveProcessor");
    registry.Add<Ui::LogIn::OnGameAccountLoggedShowPopup>("OnGameAccountLoggedShowPopup");
    registry.Add<Zelk::ServerSave::GameSavedServerSaveHandler>("GameSavedServerSaveHandler");
    // The four popup builders below each keep a reference to this one, so binding any of them
    // needs it bound as well.
    registry.Add<Ui::LogIn::BaseServerSavePopupBuilder>("BaseServerSavePopupBuilder");
    registry.Add<Ui::LogIn::NoInternetPopupBuilder>("NoInternetPopupBuilder");
    registry.Add<Ui::LogIn::DisconnectAccountPopupBuilder>("DisconnectAccountPopupBuilder");
    registry.Add<Ui::LogIn::SaveAccountConnectionPopupBuilder>("SaveAccountConnectionPopupBuilder");
    registry.Add<Ui::LogIn::AccountConnectedQuitPopupBuilder>("AccountConnectedQuitPopupBuilder");
}

} // namespace Registries
