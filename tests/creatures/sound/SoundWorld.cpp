/*
 * Feeds a small JSON sound table and a loaded mixer to the hand-built sound systems and steps them
 * frame by frame. A test puts a request into the sound context, calls Frame() so that the systems
 * act on it, and reads the outcome back from the context's groups, the audio event log, the asset
 * request log or the mixer. Everything shares one engine loop, which is advanced by Frame() and,
 * during construction, by the mixer's load.
 */
#include "SoundWorld.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Sound/SoundMatcher.h"
#include "platform/audio/AudioContent.h"

#include <nlohmann/json.hpp>

namespace SoundTests {

// Step and Voice name no clip of their own: their RandomGenerator lists hold reference ids, which
// References maps to asset keys, so Step leads through Step.A to Sounds/StepA. With the arguments
// 2 and true, the Sound entry reads BufferSize 2 and StrictExceptionMode true, both as bare JSON
// literals.
std::string SoundTable(int gameplaySources, bool strict) {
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

// Members declared after asset and mixer dereference both in their own initializers, so the two
// must be filled here and not in the body.
SoundWorld::SoundWorld(int gameplaySources, bool strict)
    : asset(Ecs::Sound::SoundDatabaseAsset::Read(nlohmann::json::parse(SoundTable(gameplaySources, strict)),
                                                 "sounds.json")),
      mixer(LoadMixer()) {
    // Subscribed after LoadMixer() has run its frames, so those frames don't update the scheduler.
    // The captured pointer ties the subscription to this object's address.
    engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    engine.loop.Tweens(&tweens);
    shared.SetGameSettings(true, true, true, 0);
    listener.Initialize();
}

void SoundWorld::Frame() {
    isPlaying.Execute();
    createClip.Execute();
    replaceAction.Execute();
    playSystem.Execute();
    stopSystem.Execute();
    musicProvider.Cleanup();
    gameplayProvider.Cleanup();
    clean.Cleanup();
    // Comes last so that sources started above get their audio device step within the same call.
    engine.loop.RunFrame();
}

void SoundWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Runs no system itself; the request is handled by a later Frame().
SoundEntity& SoundWorld::Request(const std::string& clip, Ecs::Sound::ESoundType type, float delay) {
    return Ecs::Sound::SoundContextExtensions::Play(sound, Audio::SoundId(clip), type, delay);
}

std::vector<Platform::Audio::AudioSource*> SoundWorld::GameplaySources() {
    std::vector<Platform::Audio::AudioSource*> sources;
    for (SoundEntity* entity : sound.GetGroup(SoundMatcher::GameplaySound()))
        sources.push_back(&entity->audioSource().Value->Source());
    return sources;
}

std::vector<std::string> SoundWorld::Started() const {
    std::vector<std::string> names;
    for (const auto& event : audio.Events()) {
        // A start without a clip adds an empty name, which keeps positions in line with the
        // Started events.
        if (event.kind == Platform::Audio::EAudioEvent::Started) names.push_back(event.clip ? event.clip->name : "");
    }
    return names;
}

int SoundWorld::Requests() { return sound.GetGroup(SoundMatcher::Clip()).count(); }

std::size_t SoundWorld::LoadsOf(const std::string& key) const {
    std::size_t count = 0;
    // Adds one per matching entry, so a key loaded twice gives 2, while other operations on that
    // key don't count.
    for (const auto& [operation, requested] : engine.assets.Requests())
        count += operation == Platform::Engine::EAssetOperation::LoadAsset && requested == key ? 1 : 0;
    return count;
}

float SoundWorld::Level(const char* parameter) const {
    float decibels = 0.0f;
    // 1000 marks a parameter that can't be read, since 0 would pass for a real level in decibels.
    return mixer->GetFloat(parameter, decibels) ? decibels : 1000.0f;
}

std::shared_ptr<Platform::Audio::AudioMixer> SoundWorld::LoadMixer() {
    Platform::Audio::RegisterAudioContent(engine.assets, "audio.json", AudioContent);
    auto handle = engine.assets.LoadAssetAsync("Audio/Main");
    // IsDone() is tested before each frame, so a finished load costs no frame and a stuck one
    // stops the wait after 10.
    for (int i = 0; i < 10 && !handle.IsDone(); ++i) engine.loop.RunFrame();
    return Platform::Audio::MixerFromAsset(handle.Result());
}

} // namespace SoundTests
