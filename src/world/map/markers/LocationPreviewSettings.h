#pragma once

// Where each location's picture sits on the loading splash shown when the location is entered.

#include "startup/scenes/keys/LocationId.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Map::Configs {

struct LocationPreviewData {
    Plan::LocationId LocationId;
    // The vertical position of the location's picture.
    float PreviewYPosition = 0.0f;
};

// A project settings asset.
class LocationPreviewSettings {
public:
    static constexpr const char* FileName = "location_preview_settings.json";

    std::vector<LocationPreviewData> PreviewData;

    // The first row of the location; throws "Location Preview Data for Id[{0}] not found!" when none.
    const LocationPreviewData& Get(const Plan::LocationId& id) const;

    // {"PreviewData": [{"LocationId", "PreviewYPosition"}]}, both required, a location given once.
    static std::shared_ptr<LocationPreviewSettings> Parse(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<LocationPreviewSettings> Load(const std::filesystem::path& file);
};

} // namespace Map::Configs
