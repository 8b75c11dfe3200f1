#pragma once

#include "creatures/sound/keys/Audio/ESoundGenerator.h"
#include "creatures/sound/keys/Audio/SoundClipId.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/ESoundMixerType.h"
#include "creatures/sound/keys/Sound/ESoundType.h"
#include "platform/engine/AssetReference.h"

#include <string>
#include <string_view>
#include <vector>

// The rows of the sound configuration asset's tables, with the defaults a new row gets.

namespace Audio {

// A row of the sound table. Loop is read by no code: gameplay sounds never loop, music always does.
struct AudioClipEntry {
    SoundId Id;
    Platform::Engine::AssetReference ClipReference;
    bool Loop = false;
    float MinVolume = 1.0f;
    float MaxVolume = 1.0f;
    float MinPitch = 1.0f;
    float MaxPitch = 1.0f;
    float MaxDistance = 30.0f;
    Ecs::Sound::ESoundMixerType MixerType = Ecs::Sound::ESoundMixerType::Ui;
    ESoundGenerator Generator = ESoundGenerator::None;
};

struct AudioClipReference {
    SoundClipId Id;
    Platform::Engine::AssetReference Reference;
};

// The clips a Random or Sequence row chooses from.
struct RandomAudioClip {
    SoundId Id;
    std::vector<SoundClipId> ClipReference;
};

// One channel's pool: the name of its parent object, how many sources, the source template.
struct AudioSettings {
    std::string Name;
    int BufferSize = 0;
    Platform::Engine::AssetReference Prefab;
    bool StrictExceptionMode = true;
};

struct AudioSettingsEntry {
    Ecs::Sound::ESoundType Type = Ecs::Sound::ESoundType::Music;
    AudioSettings Settings;
};

// A mixer group by its key in the mixer asset: "<group>" of the project's audio mixer.
struct AudioMixerEntry {
    Ecs::Sound::ESoundMixerType Type = Ecs::Sound::ESoundMixerType::Ui;
    std::string Mixer;
};

inline bool TryParse(std::string_view name, ESoundGenerator& value) {
    if (name == "None")
        value = ESoundGenerator::None;
    else if (name == "Random")
        value = ESoundGenerator::Random;
    else if (name == "Sequence")
        value = ESoundGenerator::Sequence;
    else
        return false;
    return true;
}

} // namespace Audio

namespace Ecs::Sound {

inline bool TryParse(std::string_view name, ESoundType& value) {
    if (name == "Music")
        value = ESoundType::Music;
    else if (name == "Sound")
        value = ESoundType::Sound;
    else
        return false;
    return true;
}

inline bool TryParse(std::string_view name, ESoundMixerType& value) {
    if (name == "Ui")
        value = ESoundMixerType::Ui;
    else if (name == "Gameplay")
        value = ESoundMixerType::Gameplay;
    else if (name == "Music")
        value = ESoundMixerType::Music;
    else
        return false;
    return true;
}

namespace SceneSoundsTypes {

// The theme of one scene, by the scene's id.
struct Entry {
    std::string Scene;
    ::Audio::SoundId Theme;
};

struct Data {
    std::vector<Entry> All;
};

} // namespace SceneSoundsTypes

} // namespace Ecs::Sound
