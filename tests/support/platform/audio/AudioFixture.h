#pragma once

#include "platform/audio/AudioContent.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "support/engine/HeadlessEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace Support::Audio {

// The content most audio tests need: a one-second and a ten-second clip, and a mixer with the
// channel groups the game's parameters drive.
inline constexpr const char* StandardContent = R"({
  "clips": [
    { "key": "Sounds/Click", "name": "Click", "length": 1.0 },
    { "key": "Music/Theme", "name": "Theme", "length": 10.0, "channels": 2 }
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

// A headless engine stepping at 0.125 s (a step the clips' lengths divide exactly) with the audio engine, the standard
// content and a listener at the origin in the persistent scene.
struct AudioFixture {
    AudioFixture() : audio(engine.loop, engine.time) {
        engine.host.AddScene("Gameplay");
        Platform::Audio::RegisterAudioContent(engine.assets, "audio.json", StandardContent);
        auto& object = engine.host.CreateObject("AudioListenerUnique");
        object.DontDestroyOnLoad();
        listener = &object.AddBehaviour<Platform::Audio::AudioListener>();
        audio.Add(*listener);
    }

    // The asset under the key, loaded through the asset system as the game loads it.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& key) {
        auto handle = engine.assets.LoadAssetAsync(key);
        for (int i = 0; i < 10 && !handle.IsDone(); ++i) engine.loop.RunFrame();
        if (!handle.Succeeded()) return nullptr;
        if constexpr (std::is_same_v<T, const Platform::Audio::AudioClip>)
            return Platform::Audio::ClipFromAsset(handle.Result());
        else
            return Platform::Audio::MixerFromAsset(handle.Result());
    }

    // A source on a new object, not playing on awake, added to the audio engine.
    Platform::Audio::AudioSource& Source(const std::string& name,
                                         std::shared_ptr<const Platform::Audio::AudioClip> clip) {
        auto& object = engine.host.CreateObject(name);
        object.SetActive(false);
        auto& source = object.AddBehaviour<Platform::Audio::AudioSource>();
        source.PlayOnAwake = false;
        source.Clip = std::move(clip);
        object.SetActive(true);
        audio.Add(source);
        return source;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }

    // The kinds of the recorded events of the object, in order: "start", "stop".
    std::vector<std::string> EventsOf(const Platform::Engine::SceneObject& object) const {
        std::vector<std::string> kinds;
        for (const auto& event : audio.Events()) {
            if (event.objectId == object.InstanceId())
                kinds.push_back(event.kind == Platform::Audio::EAudioEvent::Started ? "start" : "stop");
        }
        return kinds;
    }

    // The gain the object was heard at in the last step, or -1 when it was not heard.
    float HeardGain(const Platform::Engine::SceneObject& object) const {
        for (const auto& heard : audio.Audible()) {
            if (heard.objectId == object.InstanceId()) return heard.gain;
        }
        return -1.0f;
    }

    Support::Engine::HeadlessEngine engine{0.125};
    Platform::Audio::AudioEngine audio;
    Platform::Audio::AudioListener* listener = nullptr;
};

} // namespace Support::Audio
