#pragma once

#include "creatures/sound/WindowSounds.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

namespace Ecs::Systems {

// What OpenWindowSoundSystem keeps.
struct OpenWindowSoundSystemNeeds {
    const Sound::IWindowSounds& _windowSounds;
};

// Plays a window's open sound each time it becomes current (going back to it too); windows
// without a row in the window sound table are silent.
class OpenWindowSoundSystem final : public Tarvesk::Windows::IOnWindowChangeListener,
                                    private Platform::Di::Keeps<OpenWindowSoundSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IOnWindowChangeListener>;

    OpenWindowSoundSystem(const OpenWindowSoundSystemNeeds& needs, ::Shared::SoundContextProvider& sound);

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    SoundContext& _sound;
};

} // namespace Ecs::Systems
