#include "ui/framework/windows/listeners/OpenWindowSoundSystem.h"

#include "ui/framework/windows/keys/IWindow.h"

namespace Ecs::Systems {

OpenWindowSoundSystem::OpenWindowSoundSystem(::Shared::SoundContextProvider& sound,
                                             const Sound::IWindowSounds& windowSounds,
                                             Sound::SoundContextExtensions& sounds)
    : _sound(sound), _windowSounds(windowSounds), _sounds(sounds) {}

void OpenWindowSoundSystem::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    if (window == nullptr) return;
    const Sound::WindowSounds::Entry* entry = nullptr;
    if (!_windowSounds.TryGet(window->Name(), entry)) return;
    _sounds.Play(_sound, entry->Open, Sound::ESoundType::Sound, 0.0f);
}

} // namespace Ecs::Systems
