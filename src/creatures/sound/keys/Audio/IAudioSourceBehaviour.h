#pragma once

#include "creatures/sound/keys/Sound/ESoundType.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/SceneObject.h"

#include <memory>

namespace Platform::Audio {
class AudioSource;
class AudioListener;
} // namespace Platform::Audio

namespace Audio {

// One pooled engine source and the channel it serves.
class IAudioSourceBehaviour {
public:
    virtual ~IAudioSourceBehaviour() = default;
    virtual Platform::Audio::AudioSource& Source() const = 0;
    virtual Ecs::Sound::ESoundType Type() const = 0;
    // Moves the channel's "{0}Volume" level of the source's mixer to endValue decibels over the
    // seconds; a new fade replaces a running one.
    virtual void Fade(float endValue, float duration) = 0;
    // The scene object the source lives on.
    virtual Platform::Engine::SceneObject& Object() const = 0;
};

// What the Sound components hold of scene objects: handles that read as gone with their object.
using AudioSourceBehaviourRef = Platform::Engine::Ref<IAudioSourceBehaviour>;
using AudioListenerRef = Platform::Engine::Ref<Platform::Audio::AudioListener>;
using AudioMixerGroupRef = std::shared_ptr<Platform::Audio::AudioMixerGroup>;

} // namespace Audio
