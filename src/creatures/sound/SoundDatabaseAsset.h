#pragma once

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

// The sound configuration asset. So far it carries the window sound table only; the other sound
// tables join it with the sound systems.
class SoundDatabaseAsset final {
public:
    static constexpr const char* FileName = "sounds.json";

    WindowSoundsTypes::Data WindowSounds;

    // {"WindowSounds": [{"Window": window name, "Open": sound id}]}, one row per window. Throws
    // Platform::DataException naming the file, the row and the field at the first fault.
    static std::shared_ptr<SoundDatabaseAsset> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Sound
