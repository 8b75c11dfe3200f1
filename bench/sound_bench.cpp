// A frame of the sound request chain (requests completed from the table, offered to the providers,
// ended by the clean-up), against the same work over the standard library: a vector of requests,
// each looked up in a hash map of the table and then dropped.

#include "creatures/sound/AudioControllers.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/SoundGenerators.h"
#include "creatures/sound/SoundSystems.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/engine/SeededRandom.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* Table = R"({
  "AudioSettings": [
    {"Type": "Sound", "Name": "Sounds", "BufferSize": 8, "Prefab": "AudioSource"},
    {"Type": "Music", "Name": "Music", "BufferSize": 2, "Prefab": "MusicSource"}
  ],
  "All": [
    {"Id": "Ui.Click", "ClipReference": "Sounds/Click", "MixerType": "Ui"},
    {"Id": "Voice", "Generator": "Random", "MinVolume": 0.8, "MaxPitch": 1.1, "MinPitch": 0.9, "MixerType": "Gameplay"},
    {"Id": "Theme.City", "ClipReference": "Music/City", "MaxVolume": 0.8, "MixerType": "Music"}
  ],
  "References": [{"Id": "Voice.A", "Reference": "Voice/A"}, {"Id": "Voice.B", "Reference": "Voice/B"}],
  "AudioMixers": [{"Type": "Ui", "Mixer": "Ui"}],
  "RandomGenerator": [{"Id": "Voice", "ClipReference": ["Voice.A", "Voice.B"]}],
  "SceneSounds": []
})";

// Both switches are off in the measured frames: the requests run the whole chain and reach the
// providers, and none starts a clip, so the controllers are never asked.
class SilentMusic final : public Audio::IMusicController {
public:
    void PlayMusic(SoundEntity&) override {}
    void Fade(float, float) override {}
    void StopMusic() override {}
};
class SilentSounds final : public Audio::ISoundController {
public:
    void Play(SoundEntity&) override {}
    void StopAll() override {}
};

const char* const Requests[] = {"Ui.Click", "Voice", "Theme.City", "Nowhere"};

void BM_SoundRequestFrame(benchmark::State& state) {
    const auto asset = Ecs::Sound::SoundDatabaseAsset::Read(nlohmann::json::parse(Table), "sounds.json");
    SoundContext sound;
    SharedContext shared;
    shared.SetGameSettings(false, false, true, 0);
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    ::Shared::SharedContextProvider sharedProvider{shared};
    Platform::Engine::SeededRandom random{7};
    Audio::SoundDatabase sounds{{*asset}};
    Audio::RandomAudioClipDatabase randomClips{{*asset}};
    Audio::NoneSoundGenerator none;
    Audio::RandomSoundGenerator randomGenerator{{randomClips, random}};
    Audio::SequenceSoundGenerator sequence{{randomClips}};
    Audio::SoundGeneratorProvider generators{{sounds, {&none, &randomGenerator, &sequence}}};
    SilentMusic music;
    SilentSounds controller;
    Ecs::Sound::CreateClipSystem createClip{{sounds, generators}, soundProvider};
    Ecs::Sound::MusicSoundProvider musicProvider{{music, sharedProvider}, soundProvider};
    Ecs::Sound::GameplaySoundProvider gameplayProvider{{controller, sharedProvider}, soundProvider};
    Ecs::Sound::SoundPlayFacade facade{{{&musicProvider, &gameplayProvider}}};
    Ecs::Sound::SoundPlaySystem playSystem{{facade}, soundProvider};
    Ecs::Sound::SoundCleanSystem clean{soundProvider};
    const std::vector<Audio::SoundId> ids(std::begin(Requests), std::end(Requests));
    const auto frame = [&] {
        for (const Audio::SoundId& id : ids)
            Ecs::Sound::SoundContextExtensions::Play(sound, id, Ecs::Sound::ESoundType::Sound, 0.0f);
        createClip.Execute();
        playSystem.Execute();
        musicProvider.Cleanup();
        gameplayProvider.Cleanup();
        clean.Cleanup();
    };
    for (int i = 0; i < 4; ++i) frame(); // warm-up: the pools and lists have their sizes
    for (auto _ : state) {
        frame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_SoundRequestFrame);

// The reference: the same requests as plain records, each looked up in the table and dropped.
void BM_StandardLibraryRequestFrame(benchmark::State& state) {
    struct Row {
        float minVolume = 1.0f;
        float maxVolume = 1.0f;
    };
    struct Request {
        const std::string* id = nullptr;
        float delay = 0.0f;
        const Row* row = nullptr;
    };
    const std::unordered_map<std::string, Row> table{{"Ui.Click", {}}, {"Voice", {0.8f, 1.0f}}, {"Theme.City", {}}};
    const std::vector<std::string> ids(std::begin(Requests), std::end(Requests));
    std::vector<Request> requests;
    requests.reserve(ids.size());
    for (auto _ : state) {
        for (const std::string& id : ids) requests.push_back({&id, 0.0f, nullptr});
        for (Request& request : requests) {
            const auto found = table.find(*request.id);
            request.row = found == table.end() ? nullptr : &found->second;
        }
        benchmark::DoNotOptimize(requests.data());
        requests.clear();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_StandardLibraryRequestFrame);

} // namespace
