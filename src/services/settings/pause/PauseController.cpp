/*
 * Turns each window change into the game context's NPC pause flag.
 */
#include "services/settings/pause/PauseController.h"

#include "ecs/Game/GameContext.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

namespace GameSettings {

void PauseController::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    // A null window fails both casts, so it pauses the creatures.
    const bool keepsRunning = dynamic_cast<Tarvesk::Windows::INoPauseWindow*>(window) != nullptr ||
                              dynamic_cast<Tarvesk::Windows::IMainWindow*>(window) != nullptr;
    _game.isNpcPaused(!keepsRunning);
}

} // namespace GameSettings
