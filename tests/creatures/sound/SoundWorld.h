#pragma once

// The sound area wired by hand over a headless engine, the audio device and the project's Sound
// and Shared contexts, with a small sound table. Frame() runs the systems in their bound order,
// then the engine's frame (asset loads, waits, the audio device's step).

#include "creatures/sound/AudioControllers.h"
#include "creatures/sound/AudioPools.h"
#include "creatures/sound/SoundClipProvider.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/SoundGenerators.h"
#include "creatures/sound/SoundSceneSystems.h"
#include "creatures/sound/SoundSystems.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SeededRandom.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "support/engine/HeadlessEngine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace SoundTests {

inline constexpr const char* AudioContent = R"({
  "clips": [
    { "key": "Sounds/Click", "name": "Click", "length": 0.5 },
    { "key": "Sounds/Long", "name": "Long", "length": 4.0 },
    { "key": "Sounds/StepA", "name": "StepA", "length": 0.25 },
    { "key": "Sounds/StepB", "name": "StepB", "length": 0.25 },
    { "key": "Voice/A", "name": "VoiceA", "length": 0.5 },
    { "key": "Voice/B", "name": "VoiceB", "length": 0.5 },
    { "key": "Voice/C", "name": "VoiceC", "length": 0.5 },
    { "key": "Music/City", "name": "City", "length": 10.0, "channels": 2 },
    { "key": "Music/Map", "name": "Map", "length": 10.0, "channels": 2 }
  ],
  "mixers": [
    { "key": "Audio/Main", "name": "Main",
      "groups": [ { "name": "Music" }, { "name": "Sound" }, { "name": "Ui", "parent": "Sound" } ],
      "parameters": [
        { "name": "MasterVolume", "group": "Master" },
        { "name": "MusicVolume", "group": "Music", "value": -8.5 },
        { "name": "SoundVolume", "group": "Sound" }
      ] }
  ]
})";

// The sound table of the tests; the gameplay pool's size and strictness are the fixture's.
std::string SoundTable(int gameplaySources, bool strict);

struct SoundWorld {
    explicit SoundWorld(int gameplaySources = 2, bool strict = true);

    // Runs the frame's sound systems as the containers order them, then the engine's frame.
    void Frame();
    void Frames(int count);

    SoundEntity& Request(const std::string& clip, Ecs::Sound::ESoundType type = Ecs::Sound::ESoundType::Sound,
                         float delay = 0.0f);

    // The gameplay pool's engine sources in pool order, and the clips they play.
    std::vector<Platform::Audio::AudioSource*> GameplaySources();
    // The names of the clips the audio device started, in order.
    std::vector<std::string> Started() const;
    int Requests();
    std::size_t LoadsOf(const std::string& key) const;
    float Level(const char* parameter) const;

    Support::Engine::HeadlessEngine engine{0.125};
    Platform::Audio::AudioEngine audio{engine.loop, engine.time};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Tween::TweenManager tweens{engine.time};
    Platform::Engine::SeededRandom random{7};
    SoundContext sound;
    SharedContext shared;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    ::Shared::SharedContextProvider sharedProvider{shared};

    std::shared_ptr<Ecs::Sound::SoundDatabaseAsset> asset;
    std::shared_ptr<Platform::Audio::AudioMixer> mixer;

    Audio::SoundDatabase sounds{{*asset}};
    Audio::SoundClipDatabase references{{*asset}};
    Audio::RandomAudioClipDatabase randomClips{{*asset}};
    Ecs::Sound::SceneSounds scenes{{*asset}};
    Audio::SoundClipProvider clips{{sounds, references, engine.assets, scheduler}};
    Audio::NoneSoundGenerator none;
    Audio::RandomSoundGenerator randomGenerator{{randomClips, random}};
    Audio::SequenceSoundGenerator sequence{{randomClips}};
    Audio::SoundGeneratorProvider generators{{sounds, {&none, &randomGenerator, &sequence}}};

    Ecs::Sound::AudioSourceCreateSystem createSource{soundProvider};
    Audio::GameplaySoundsPool gameplayPool{{sounds, *mixer, engine.host, tweens, {&createSource}, {&audio}}};
    Audio::MusicPool musicPool{{sounds, *mixer, engine.host, tweens, {&createSource}, {&audio}}};
    Audio::SoundController controller{{gameplayPool, sounds, clips, random, soundProvider}};
    Audio::MusicController music{{musicPool, sounds, clips}};
    Audio::Controllers::MainAudioMixerController mainMixer{{*mixer}};

    Ecs::Sound::IsPlayingAudioSourceSystem isPlaying{soundProvider};
    Ecs::Sound::CreateClipSystem createClip{{sounds, generators}, soundProvider};
    Ecs::Sound::ReplaceActionSoundNameWithSoundIdSystem replaceAction{{sounds, generators}, soundProvider};
    Ecs::Sound::MusicSoundProvider musicProvider{{music, sharedProvider}, soundProvider};
    Ecs::Sound::GameplaySoundProvider gameplayProvider{{controller, sharedProvider}, soundProvider};
    Ecs::Sound::SoundPlayFacade facade{{{&musicProvider, &gameplayProvider}}};
    Ecs::Sound::SoundPlaySystem playSystem{{facade}, soundProvider};
    Ecs::Sound::StopSoundSystem stopSystem{soundProvider};
    Ecs::Sound::SoundCleanSystem clean{soundProvider};
    Ecs::Sound::AudioListenerInitializer listener{{*asset, *mixer, engine.host, {&audio}}, soundProvider};

private:
    std::shared_ptr<Platform::Audio::AudioMixer> LoadMixer();
};

} // namespace SoundTests
