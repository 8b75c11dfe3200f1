/*
 * Reads the loot landing settings from JSON and checks their ranges; Load parses a file and passes
 * its path along, so that a refused field can be traced to it.
 */
#include "commands/loot/LootSpawnConfig.h"

#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Ecs::Loot {

std::shared_ptr<LootSpawnConfig> LootSpawnConfig::Read(const nlohmann::json& document, const std::string& fileName) {
    auto config = std::make_shared<LootSpawnConfig>();
    ::Databases::Content::Fields fields(document, fileName);
    fields.Required("Radius", config->Radius);
    fields.Required("Angle", config->Angle);
    // The comparison is negated so that NaN, which fails every ordered comparison, is refused as
    // well.
    if (!(config->Radius >= 0.0f)) fields.Refuse("Radius", "expected zero or more metres");
    if (!(config->Angle >= 0.0f && config->Angle <= 180.0f)) fields.Refuse("Angle", "expected 0 to 180 degrees");
    fields.Done();
    return config;
}

std::shared_ptr<LootSpawnConfig> LootSpawnConfig::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Loot
