#pragma once

#include "creatures/sound/SoundTables.h"
#include "creatures/sound/keys/Audio/SoundId.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Sound {

namespace WindowSoundsTypes {

// The sound a window makes when it becomes current.
struct Entry {
    std::string Window;
    ::Audio::SoundId Open;
};

struct Data {
    std::vector<Entry> All;
};

} // namespace WindowSoundsTypes

// The sound configuration asset: its tables in their declared order. The creature, item and action
// tables are filled in code by their own classes until their rows ship.
class SoundDatabaseAsset final {
public:
    static constexpr const char* FileName = "sounds.json";

    std::vector<::Audio::AudioSettingsEntry> AudioSettings;
    std::vector<::Audio::AudioClipEntry> All;
    std::vector<::Audio::AudioClipReference> References;
    std::vector<::Audio::AudioMixerEntry> AudioMixers;
    std::vector<::Audio::RandomAudioClip> RandomGenerator;
    SceneSoundsTypes::Data SceneSounds;
    WindowSoundsTypes::Data WindowSounds;

    // {"AudioSettings": [...], "All": [...], "References": [...], "AudioMixers": [...],
    //  "RandomGenerator": [...], "SceneSounds": [...], "WindowSounds": [...]}, each table optional.
    // Throws Platform::DataException naming the file, the table, the row and the field at the first
    // fault; a random-clip row without clips is one.
    static std::shared_ptr<SoundDatabaseAsset> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Sound
