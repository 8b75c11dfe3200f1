#pragma once

#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/ESoundType.h"
#include "platform/math/Vector3.h"

#include <string>

class SoundContext;
class SoundEntity;

namespace Audio {
class IMusicController;
}

namespace Ecs::Sound {

// How features ask for a sound: one request entity in the project's Sound context, which the
// frame's sound systems complete, play and end. A caller may change the request before they run.
class SoundContextExtensions {
public:
    // A new entity with a new Id.
    static SoundEntity& Create(SoundContext& context);
    static SoundEntity& Play(SoundContext& context, const ::Audio::SoundId& clip, ESoundType type, float delay);
    static SoundEntity& Play(SoundContext& context, const std::string& clip, ESoundType type, float delay);
    // Heard from a place in the world: fully 3D.
    static SoundEntity& Play(SoundContext& context, const ::Audio::SoundId& clip, ESoundType type,
                             const Platform::Vector3& position, float delay);
    // By what happened rather than by sound id; it carries no Clip.
    static SoundEntity& Play(SoundContext& context, EActionSoundName action, ESoundType type,
                             const Platform::Vector3& position, float delay);

    // The music level to silence (-80 dB) and back to normal (-8.5 dB) over the seconds.
    static ::Audio::IMusicController& Mute(::Audio::IMusicController& controller, float duration);
    static ::Audio::IMusicController& Unmute(::Audio::IMusicController& controller, float duration);

    // Every pooled source is stopped anew.
    static SoundContext& StopAllSounds(SoundContext& context);

    static constexpr float MutedDecibels = -80.0f;
    static constexpr float MusicDecibels = -8.5f;
};

} // namespace Ecs::Sound
