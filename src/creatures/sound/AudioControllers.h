#pragma once

#include "creatures/sound/AudioPools.h"
#include "creatures/sound/SoundClipProvider.h"
#include "creatures/sound/SoundDatabases.h"
#include "ecs/Sound/SoundEntity.h"
#include "platform/audio/AudioMixer.h"
#include "platform/di/Injection.h"

namespace Audio {

// The one music source: taken from the music pool on the first play and kept for the run.
class IMusicController {
public:
    virtual ~IMusicController() = default;
    virtual void PlayMusic(SoundEntity& request) = 0;
    // The music channel's level, in decibels, over the seconds.
    virtual void Fade(float endValue, float duration) = 0;
    virtual void StopMusic() = 0;
};

struct MusicControllerNeeds {
    IMusicPool& _pool;
    const ISoundDatabase& _sounds;
    ISoundClipProvider& _clips;
};

class MusicController final : public IMusicController, private Platform::Di::Keeps<MusicControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMusicController>;
    using Keeps::Keeps;

    void PlayMusic(SoundEntity& request) override;
    void Fade(float endValue, float duration) override;
    void StopMusic() override;

    IAudioSourceBehaviour* Source() const { return _source; }

private:
    Platform::Tasks::Task<> StartMusic(SoundId clip);

    IAudioSourceBehaviour* _source = nullptr;
};

} // namespace Audio

namespace Audio::Controllers {

class IMainAudioMixerController {
public:
    virtual ~IMainAudioMixerController() = default;
    // Unless already muted: remembers the master level and silences it.
    virtual void StopAll() = 0;
    // When muted: restores the remembered master level.
    virtual void Resume() = 0;
};

struct MainAudioMixerControllerNeeds {
    Platform::Audio::AudioMixer& _mixer;
};

// The game's main mixer: silenced while a rewarded advert plays.
class MainAudioMixerController final : public IMainAudioMixerController,
                                       private Platform::Di::Keeps<MainAudioMixerControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMainAudioMixerController>;
    using Keeps::Keeps;

    static constexpr const char* MasterVolume = "MasterVolume";

    void StopAll() override;
    void Resume() override;
    bool IsMuted() const { return _isMuted; }

private:
    bool _isMuted = false;
    float _currentVolume = 0.0f;
};

} // namespace Audio::Controllers
