/*
 * Looks up the window that became current by its name and plays the open sound of the row found.
 */
#include "ui/framework/windows/listeners/OpenWindowSoundSystem.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ui/framework/windows/keys/IWindow.h"

namespace Ecs::Systems {

// The provider is asked for its context once, here; the reference kept must stay valid as long as
// this object.
OpenWindowSoundSystem::OpenWindowSoundSystem(const OpenWindowSoundSystemNeeds& needs,
                                             ::Shared::SoundContextProvider& sound)
    : Keeps(needs), _sound(sound.Context()) {}

void OpenWindowSoundSystem::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    if (window == nullptr) return;
    const Sound::WindowSounds::Entry* entry = nullptr;
    if (!_windowSounds.TryGet(window->Name(), entry)) return;
    Sound::SoundContextExtensions::Play(_sound, entry->Open, Sound::ESoundType::Sound, 0.0f);
}

} // namespace Ecs::Systems
