#pragma once

#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/keys/Audio/IAudioSourceBehaviour.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Audio {

// The behaviour on a pooled source's object: its engine source and the channel it serves.
class AudioSourceBehaviour final : public Platform::Engine::ABehaviour, public IAudioSourceBehaviour {
public:
    AudioSourceBehaviour(Platform::Audio::AudioSource& source, Ecs::Sound::ESoundType type,
                         Platform::Tween::TweenManager& tweens)
        : _source(source), _type(type), _tweens(tweens) {}

    Platform::Audio::AudioSource& Source() const override { return _source; }
    Ecs::Sound::ESoundType Type() const override { return _type; }
    void Fade(float endValue, float duration) override;
    Platform::Engine::SceneObject& Object() const override { return Owner(); }

private:
    Platform::Audio::AudioSource& _source;
    Ecs::Sound::ESoundType _type;
    Platform::Tween::TweenManager& _tweens;
    Platform::Tween::TweenHandle _fade;
};

// Told of every pooled source as its pool makes it.
class IAudioSourceOnCreated {
public:
    virtual ~IAudioSourceOnCreated() = default;
    virtual void Process(IAudioSourceBehaviour& source) = 0;
};

class IAudioPool {
public:
    virtual ~IAudioPool() = default;
    // A source ready to play: null when none is vacant, or the pool's exception in strict mode.
    virtual IAudioSourceBehaviour* Get() = 0;
    virtual void Return(IAudioSourceBehaviour& source) = 0;
    virtual void Stop() = 0;
};

class IGameplaySoundsPool : public virtual IAudioPool {};
class IMusicPool : public virtual IAudioPool {};

struct AudioPoolNeeds {
    const ISoundDatabase& _sounds;
    // The sources play through the group named after their channel ("Music", "Sound").
    Platform::Audio::AudioMixer& _mixer;
    Platform::Engine::SceneHost& _host;
    Platform::Tween::TweenManager& _tweens;
    std::vector<IAudioSourceOnCreated*> _hooks;
    // The audio device that plays and records the sources; none in a build without sound.
    std::vector<Platform::Audio::AudioEngine*> _engines;
};

// A fixed set of one channel's sources, made once and lent out again and again. The sources live
// under the pool's object, itself under the "AudioPool" root that every pool shares, kept across
// scene loads.
class AAudioPool : public virtual IAudioPool,
                   public Platform::Di::IDisposable,
                   private Platform::Di::Keeps<AudioPoolNeeds> {
public:
    static constexpr const char* RootName = "AudioPool";
    static constexpr const char* ExhaustedText =
        "No vacant audio sources in pool! You exceeds a buffer of available audio sources!";

    IAudioSourceBehaviour* Get() override;
    void Return(IAudioSourceBehaviour& source) override;
    void Stop() override;
    void Dispose() override;
    virtual Ecs::Sound::ESoundType Type() const = 0;

    std::size_t VacantCount() const { return _vacant.size(); }
    std::size_t OccupiedCount() const { return _occupied.size(); }

protected:
    // Builds the sources at once: a pool is made when the container first needs it.
    AAudioPool(const AudioPoolNeeds& needs, Ecs::Sound::ESoundType type);

private:
    void Refresh();
    Platform::Engine::SceneObject& Root();

    const AudioSettings& _settings;
    std::vector<IAudioSourceBehaviour*> _vacant;
    std::vector<IAudioSourceBehaviour*> _occupied;
    std::vector<IAudioSourceBehaviour*> _buffer;
    Platform::Engine::SceneObject* _parent = nullptr;
};

class GameplaySoundsPool final : public AAudioPool, public IGameplaySoundsPool {
public:
    using Injection = Platform::Di::Interfaces<IGameplaySoundsPool, IAudioPool, Platform::Di::IDisposable>;
    explicit GameplaySoundsPool(const ::Audio::AudioPoolNeeds& needs)
        : AAudioPool(needs, Ecs::Sound::ESoundType::Sound) {}
    Ecs::Sound::ESoundType Type() const override { return Ecs::Sound::ESoundType::Sound; }
};

class MusicPool final : public AAudioPool, public IMusicPool {
public:
    using Injection = Platform::Di::Interfaces<IMusicPool, IAudioPool, Platform::Di::IDisposable>;
    explicit MusicPool(const ::Audio::AudioPoolNeeds& needs) : AAudioPool(needs, Ecs::Sound::ESoundType::Music) {}
    Ecs::Sound::ESoundType Type() const override { return Ecs::Sound::ESoundType::Music; }
};

} // namespace Audio
