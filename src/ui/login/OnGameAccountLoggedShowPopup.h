#pragma once

// What a sign-in during play leads to: the wait overlay goes, and a signed-in account is asked for
// its cloud save, which the save selection window offers.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

class DuderoContext;
namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class IPreferences;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::ServerSave {
class IServerSaveLoadFacade;
class OutputDataFromServer;
} // namespace Zelk::ServerSave

namespace Ui::LogIn {

class IGameAccountLogInFacade;
namespace Signals {
struct OnGameAccountLogInStatusChangedSignal;
}

// What OnGameAccountLoggedShowPopup keeps.
struct OnGameAccountLoggedShowPopupNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Zelk::ServerSave::IServerSaveLoadFacade& _serverSaveLoadFacade;
    IGameAccountLogInFacade& _logInFacade;
    DuderoContext& _dudero;
    Platform::Di::SignalBus& _bus;
    Platform::Engine::IPreferences& _preferences;
    // The scene's, where the save selection window is found by its name: it sits above this area.
    Platform::Di::Container& _container;
};

// A signed-out status only hides the overlay. A signed-in one asks the cloud for the account's
// save; once the service has answered, "ServerSave.HasLoaded" is set (game saves upload from then
// on) and a save that came back is offered. When the question got no answer (no internet, a failed
// exchange, an unreadable body) the flag stays as it was, so a later save can't overwrite a cloud
// copy nobody has seen.
class OnGameAccountLoggedShowPopup final : public Platform::Di::IInitializable,
                                           public Platform::Di::IDisposable,
                                           private Platform::Di::Keeps<OnGameAccountLoggedShowPopupNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    explicit OnGameAccountLoggedShowPopup(const OnGameAccountLoggedShowPopupNeeds& needs);
    ~OnGameAccountLoggedShowPopup() override;
    OnGameAccountLoggedShowPopup(const OnGameAccountLoggedShowPopup&) = delete;
    OnGameAccountLoggedShowPopup& operator=(const OnGameAccountLoggedShowPopup&) = delete;

    void Initialize() override;
    void Dispose() override;

    Platform::Tasks::Task<> ShowAccountConnectedPopupOnLog(bool isLoggedIn);
    // Hides the purchase overlay, shown or not.
    void TurnOffLoadSpinner();

private:
    // A scene without the save selection window leaves the save unoffered, with a log.
    void OpenSaveSelection(const Zelk::ServerSave::OutputDataFromServer& save);

    Platform::Di::SignalToken _token{};
    bool _subscribed = false;
    // Cancelled at Dispose: a cloud question still running then never resumes into a gone scene.
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::LogIn
