#pragma once

namespace Ui::LogIn::Signals {

// Fired on the project's signal bus whenever the game account's sign-in status changes, and once at
// start with the stored status.
struct OnGameAccountLogInStatusChangedSignal {
    bool IsLoggedIn = false;
};

} // namespace Ui::LogIn::Signals
