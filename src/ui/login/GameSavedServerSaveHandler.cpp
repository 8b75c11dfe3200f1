/*
 * Joins the game-saved signal on the bus to the cloud upload. Initialize subscribes, each signal
 * then runs the upload step, and Dispose ends the subscription; the flag and the token change
 * together, so both calls may be repeated.
 */
#include "ui/login/GameSavedServerSaveHandler.h"

#include "persistence/cloud/IServerSaveLoadFacade.h"
#include "persistence/saves/OnGameSavedSignal.h"
#include "services/logging/D.h"
#include "ui/login/GameAccountLogInFacade.h"

#include <optional>

namespace Zelk::ServerSave {

GameSavedServerSaveHandler::GameSavedServerSaveHandler(const GameSavedServerSaveHandlerNeeds& needs) : Keeps(needs) {
    _bus.DeclareSignal<Saves::OnGameSavedSignal>().OptionalSubscriber();
}

GameSavedServerSaveHandler::~GameSavedServerSaveHandler() { Dispose(); }

void GameSavedServerSaveHandler::Initialize() {
    // A second subscription would overwrite the first one's token, and Dispose could then end only
    // the later one.
    if (_subscribed) return;
    _token = _bus.Subscribe<Saves::OnGameSavedSignal>(
        [this](const Saves::OnGameSavedSignal&) { OnGameSavedStartServerSave(); });
    _subscribed = true;
}

void GameSavedServerSaveHandler::Dispose() {
    if (!_subscribed) return;
    // False when the bus let the token go already: nothing left to undo.
    static_cast<void>(_bus.Unsubscribe<Saves::OnGameSavedSignal>(_token));
    _subscribed = false;
}

void GameSavedServerSaveHandler::OnGameSavedStartServerSave() {
    if (!_logInFacade.IsLoggedIn()) return;
    // A failed upload is only logged here; the next game save while signed in asks for another.
    _facade.Save(_logInFacade.GetId(), std::nullopt).OnFailed([](std::exception_ptr error) {
        D::Error("[GameSavedServerSaveHandler] The upload failed:", Platform::Tasks::DescribeException(error));
    });
}

} // namespace Zelk::ServerSave
