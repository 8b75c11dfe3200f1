#pragma once

// The sound area wired by hand over a headless engine, the audio device and the project's Sound
// and Shared contexts, with a small sound table. Frame() runs the systems in their bound order,
// then the engine's frame (asset loads, waits, the audio device's step).

#include "creatures/sound/AudioControllers.h"
#include "creatures/sound/AudioPools.h"
#include "creatures/sound/SoundClipProvider.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/SoundGenerators.h"
#include "creatures/sound/SoundSceneSystems.h"
#include "creatures/sound/SoundSystems.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundMatcher.h"
#include "platform/audio/AudioContent.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SeededRandom.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "support/engine/HeadlessEngine.h"

#include <nlohmann/json.hpp>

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
inline std::string SoundTable(int gameplaySources, bool strict) {
    return R"({
  "AudioSettings": [
    {"Type": "Sound", "Name": "Sounds", "BufferSize": )" +
           std::to_string(gameplaySources) + R"(, "Prefab": "AudioSource", "StrictExceptionMode": )" +
           (strict ? "true" : "false") + R"(},
    {"Type": "Music", "Name": "Music", "BufferSize": 2, "Prefab": "MusicSource"}
  ],
  "All": [
    {"Id": "Ui.Click", "ClipReference": "Sounds/Click", "MixerType": "Ui"},
    {"Id": "Long", "ClipReference": "Sounds/Long", "MixerType": "Gameplay", "MaxDistance": 12},
    {"Id": "Ranged", "ClipReference": "Sounds/Click", "MinVolume": 0.5, "MaxVolume": 0.75, "MinPitch": 0.9,
     "MaxPitch": 1.1, "MaxDistance": 20, "MixerType": "Gameplay"},
    {"Id": "Step", "Generator": "Sequence", "MixerType": "Gameplay"},
    {"Id": "Voice", "Generator": "Random", "MixerType": "Gameplay"},
    {"Id": "Theme.City", "ClipReference": "Music/City", "MaxVolume": 0.8, "MixerType": "Music"},
    {"Id": "Theme.Map", "ClipReference": "Music/Map", "MixerType": "Music"},
    {"Id": "Silent", "ClipReference": "00000000-0000-0000-0000-000000000000"}
  ],
  "References": [
    {"Id": "Step.A", "Reference": "Sounds/StepA"},
    {"Id": "Step.B", "Reference": "Sounds/StepB"},
    {"Id": "Voice.A", "Reference": "Voice/A"},
    {"Id": "Voice.B", "Reference": "Voice/B"},
    {"Id": "Voice.C", "Reference": "Voice/C"},
    {"Id": "Only.Reference", "Reference": "Sounds/Click"}
  ],
  "AudioMixers": [
    {"Type": "Ui", "Mixer": "Ui"}, {"Type": "Gameplay", "Mixer": "Sound"}, {"Type": "Music", "Mixer": "Music"}
  ],
  "RandomGenerator": [
    {"Id": "Step", "ClipReference": ["Step.A", "Step.B"]},
    {"Id": "Voice", "ClipReference": ["Voice.A", "Voice.B", "Voice.C"]}
  ],
  "SceneSounds": [
    {"Scene": "City", "Theme": "Theme.City"}, {"Scene": "Map", "Theme": "Theme.Map"}
  ]
})";
}

struct SoundWorld {
    explicit SoundWorld(int gameplaySources = 2, bool strict = true)
        : asset(Ecs::Sound::SoundDatabaseAsset::Read(nlohmann::json::parse(SoundTable(gameplaySources, strict)),
                                                     "sounds.json")),
          mixer(LoadMixer()) {
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        engine.loop.Tweens(&tweens);
        shared.SetGameSettings(true, true, true, 0);
        listener.Initialize();
    }

    // Runs the frame's sound systems as the containers order them, then the engine's frame.
    void Frame() {
        isPlaying.Execute();
        createClip.Execute();
        replaceAction.Execute();
        playSystem.Execute();
        stopSystem.Execute();
        musicProvider.Cleanup();
        gameplayProvider.Cleanup();
        clean.Cleanup();
        engine.loop.RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    SoundEntity& Request(const std::string& clip, Ecs::Sound::ESoundType type = Ecs::Sound::ESoundType::Sound,
                         float delay = 0.0f) {
        return Ecs::Sound::SoundContextExtensions::Play(sound, Audio::SoundId(clip), type, delay);
    }

    // The gameplay pool's engine sources in pool order, and the clips they play.
    std::vector<Platform::Audio::AudioSource*> GameplaySources() {
        std::vector<Platform::Audio::AudioSource*> sources;
        for (SoundEntity* entity : sound.GetGroup(SoundMatcher::GameplaySound()))
            sources.push_back(&entity->audioSource().Value->Source());
        return sources;
    }
    // The names of the clips the audio device started, in order.
    std::vector<std::string> Started() const {
        std::vector<std::string> names;
        for (const auto& event : audio.Events()) {
            if (event.kind == Platform::Audio::EAudioEvent::Started)
                names.push_back(event.clip ? event.clip->name : "");
        }
        return names;
    }
    int Requests() { return sound.GetGroup(SoundMatcher::Clip()).count(); }
    std::size_t LoadsOf(const std::string& key) const {
        std::size_t count = 0;
        for (const auto& [operation, requested] : engine.assets.Requests())
            count += operation == Platform::Engine::EAssetOperation::LoadAsset && requested == key ? 1 : 0;
        return count;
    }
    float Level(const char* parameter) const {
        float decibels = 0.0f;
        return mixer->GetFloat(parameter, decibels) ? decibels : 1000.0f;
    }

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
    Audio::SoundController controller{{gameplayPool, sounds, clips, random}, soundProvider};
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
    std::shared_ptr<Platform::Audio::AudioMixer> LoadMixer() {
        Platform::Audio::RegisterAudioContent(engine.assets, "audio.json", AudioContent);
        auto handle = engine.assets.LoadAssetAsync("Audio/Main");
        for (int i = 0; i < 10 && !handle.IsDone(); ++i) engine.loop.RunFrame();
        return Platform::Audio::MixerFromAsset(handle.Result());
    }
};

} // namespace SoundTests
