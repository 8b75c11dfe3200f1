#pragma once

#include "world/structures/presets/BuildingsPreset.h"
#include "world/structures/presets/PlanDatabaseAsset.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Ecs::Structures {

// The preset assets a location's plan holds, from "<scene>.presets.json" beside the plan:
// {"Plan"?: room templates, "BuildingPreset"?: versioned bases}. Either may be left out.
struct LocationPresetFile {
    std::shared_ptr<const PlanDatabaseAsset> Plan;
    std::shared_ptr<const PlanBuildingPresetAsset> BuildingPreset;

    // Empty when the file is not there; a file that is there but bad throws.
    static LocationPresetFile Load(const std::filesystem::path& file);
    static LocationPresetFile Parse(std::string_view text, const std::string& fileName);
};

// Where a location scene's presets are kept in the content folder.
std::filesystem::path PresetsPath(const std::filesystem::path& content, std::string_view scene);

} // namespace Ecs::Structures
