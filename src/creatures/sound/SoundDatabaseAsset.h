#pragma once

#include "combat/keys/Weapons/EItemSoundName.h"
#include "combat/keys/Weapons/EItemSoundType.h"
#include "creatures/sound/SoundTables.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "creatures/sound/keys/Sound/EAgentSoundName.h"
#include "creatures/sound/keys/Sound/EAgentSoundType.h"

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

// A row of the creature, item or action sound table: the sounds of one kind, by occasion. The row
// keeps its list as written; an occasion named twice plays its first sound.
template <class TType, class TName>
struct SoundRow {
    struct Sound {
        TName Name{};
        ::Audio::SoundId Id;
    };

    TType Type{};
    std::vector<Sound> All;

    // SoundId.None when the row has no sound of that name.
    const ::Audio::SoundId& Get(TName name) const {
        for (const Sound& sound : All)
            if (sound.Name == name) return sound.Id;
        static const ::Audio::SoundId none = ::Audio::SoundId::None();
        return none;
    }
    bool Has(TName name) const {
        for (const Sound& sound : All)
            if (sound.Name == name) return true;
        return false;
    }
};

namespace AgentSoundsTypes {
using Entry = SoundRow<EAgentSoundType, EAgentSoundName>;
struct Data {
    std::vector<Entry> All;
};
} // namespace AgentSoundsTypes

namespace ItemSoundsTypes {
using Entry = SoundRow<Games::Weapons::EItemSoundType, Games::Weapons::EItemSoundName>;
struct Data {
    std::vector<Entry> All;
};
} // namespace ItemSoundsTypes

namespace ActionSoundsTypes {
using Entry = SoundRow<EActionSoundType, EActionSoundName>;
struct Data {
    std::vector<Entry> All;
};
} // namespace ActionSoundsTypes

// The sound configuration asset: its tables in their declared order.
class SoundDatabaseAsset final {
public:
    static constexpr const char* FileName = "sounds.json";

    std::vector<::Audio::AudioSettingsEntry> AudioSettings;
    std::vector<::Audio::AudioClipEntry> All;
    std::vector<::Audio::AudioClipReference> References;
    std::vector<::Audio::AudioMixerEntry> AudioMixers;
    std::vector<::Audio::RandomAudioClip> RandomGenerator;
    AgentSoundsTypes::Data AgentSounds;
    ItemSoundsTypes::Data ItemSounds;
    ActionSoundsTypes::Data ActionSounds;
    SceneSoundsTypes::Data SceneSounds;
    WindowSoundsTypes::Data WindowSounds;

    // {"AudioSettings": [...], "All": [...], "References": [...], "AudioMixers": [...],
    //  "RandomGenerator": [...], "AgentSounds": {"All": [...]}, "ItemSounds": {"All": [...]},
    //  "ActionSounds": {"All": [...]}, "SceneSounds": [...], "WindowSounds": [...]}, each table
    // optional. Throws Platform::DataException naming the file, the table, the row and the field at
    // the first fault; a random-clip row without clips is one, and so is a kind given two rows.
    static std::shared_ptr<SoundDatabaseAsset> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Sound
