#pragma once

// The cloud copy follows the local save: after every game save, while signed in, the save file is
// uploaded. The save facade fires the game-saved signal only once this run's cloud check is done.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

namespace Ui::LogIn {
class IGameAccountLogInFacade;
}

namespace Zelk::ServerSave {

class IServerSaveLoadFacade;

// What GameSavedServerSaveHandler keeps.
struct GameSavedServerSaveHandlerNeeds {
    Platform::Di::SignalBus& _bus; // the project's
    IServerSaveLoadFacade& _facade;
    Ui::LogIn::IGameAccountLogInFacade& _logInFacade;
};

// Declares the game-saved signal optional, so a save with nobody listening is no error. The upload
// is not awaited; the facade starts no second one while one runs.
class GameSavedServerSaveHandler final : public Platform::Di::IInitializable,
                                         public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<GameSavedServerSaveHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    explicit GameSavedServerSaveHandler(const GameSavedServerSaveHandlerNeeds& needs);
    ~GameSavedServerSaveHandler() override;
    GameSavedServerSaveHandler(const GameSavedServerSaveHandler&) = delete;
    GameSavedServerSaveHandler& operator=(const GameSavedServerSaveHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

    void OnGameSavedStartServerSave();

private:
    Platform::Di::SignalToken _token{};
    bool _subscribed = false;
};

} // namespace Zelk::ServerSave
