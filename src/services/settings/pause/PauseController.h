#pragma once

#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

namespace GameSettings {

// What PauseController keeps.
struct PauseControllerNeeds {
    GameContext& _game;
};

// The creatures stop while a window covers the game: every current window pauses them but the
// main windows and the windows that ask not to.
class PauseController final : public Tarvesk::Windows::IOnWindowChangeListener,
                              private Platform::Di::Keeps<PauseControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IOnWindowChangeListener>;

    using Keeps::Keeps;

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;
};

} // namespace GameSettings
