#pragma once

#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

namespace GameSettings {

// The creatures stop while a window covers the game: every current window pauses them but the
// main windows and the windows that ask not to.
class PauseController final : public Tarvesk::Windows::IOnWindowChangeListener {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IOnWindowChangeListener>;

    explicit PauseController(GameContext& game) : _game(game) {}

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    GameContext& _game;
};

} // namespace GameSettings
