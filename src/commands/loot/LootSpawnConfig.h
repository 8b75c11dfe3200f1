#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Ecs::Loot {

// Where loot of a death or a throw lands: every spot Radius from the body, within Angle degrees
// either side of the direction away from the player.
struct LootSpawnConfig {
    // In the content's "items" folder.
    static constexpr const char* FileName = "loot_spawn.json";

    float Radius = 1.5f;
    float Angle = 45.0f;

    // A radius below 0 or an angle outside 0 to 180 degrees is refused, naming the file.
    static std::shared_ptr<LootSpawnConfig> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<LootSpawnConfig> Load(const std::filesystem::path& file);
};

} // namespace Ecs::Loot
