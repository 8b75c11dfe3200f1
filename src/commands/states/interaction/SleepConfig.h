#pragma once

// How much one night in a bed gives back and how long the bed then rests.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Stations {

// A settings asset, bound into the gameplay scene's container as an instance.
class SleepConfig {
public:
    // In the content's "stations" folder.
    static constexpr const char* FileName = "sleep_config.json";

    // The bed's cooldown, in minutes.
    float Delay = 0.0f;
    // The shares of each need's reference that one sleep restores.
    float Health = 0.0f;
    float Stamina = 0.0f;
    float Psyche = 0.0f;
    float Immunity = 0.0f;

    // {"Delay", "Health", "Stamina", "Psyche", "Immunity"}, all required; a value below 0 or not a
    // finite number is refused, naming the file.
    static std::shared_ptr<SleepConfig> Parse(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<SleepConfig> Load(const std::filesystem::path& file);
};

} // namespace Stations
