#include "startup/pools/InitializeSoundButtonInPoolObjectSystem.h"

#include "creatures/keys/Audio/IAudioButtonBehaviour.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Sound/SoundContext.h"

namespace Zelk {

void InitializeSoundButtonInPoolObjectSystem::Process(Platform::Engine::ABehaviour& component) {
    for (Audio::IAudioButtonBehaviour* button :
         component.Owner().GetBehavioursInChildren<Audio::IAudioButtonBehaviour>(true)) {
        // The button outlives its own callback, which it drops when destroyed.
        button->Subscribe([this, button] {
            if (button->IsActive())
                Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), button->Clip(),
                                                         Ecs::Sound::ESoundType::Sound, 0.0f);
        });
    }
}

} // namespace Zelk
