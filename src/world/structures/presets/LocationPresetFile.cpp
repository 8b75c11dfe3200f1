/*
 * Turns a location's optional presets JSON into two shared assets. Loading from disk and parsing
 * from text both end in Read, which hands each section it finds to that asset's own reader and
 * leaves the pointer null for a section that is absent.
 */
#include "world/structures/presets/LocationPresetFile.h"

#include "platform/engine/Files.h"
#include "services/databases/ContentFields.h"

namespace Ecs::Structures {

namespace {

LocationPresetFile Read(const nlohmann::json& document, const std::string& fileName) {
    LocationPresetFile file;
    ::Databases::Content::Fields fields(document, fileName);
    if (const nlohmann::json* plan = fields.Object("Plan"))
        file.Plan = PlanDatabaseAsset::Read(*plan, fileName + ", Plan");
    if (const nlohmann::json* bases = fields.Object("BuildingPreset"))
        file.BuildingPreset = PlanBuildingPresetAsset::Read(*bases, fileName + ", BuildingPreset");
    fields.Done();
    return file;
}

} // namespace

LocationPresetFile LocationPresetFile::Load(const std::filesystem::path& file) {
    // Absence is a normal case: both pointers stay null, so a caller has to test them before use.
    if (!Platform::Engine::Files::IsFile(file)) return {};
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

LocationPresetFile LocationPresetFile::Parse(std::string_view text, const std::string& fileName) {
    return Read(::Databases::Content::ParseText(text, fileName), fileName);
}

std::filesystem::path PresetsPath(const std::filesystem::path& content, std::string_view scene) {
    // Scene "Harbor" under "content" gives content/locations/Harbor/Harbor.presets.json.
    return content / "locations" / std::string(scene) / (std::string(scene) + ".presets.json");
}

} // namespace Ecs::Structures
