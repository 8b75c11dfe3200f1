/*
 * Reads the table of picture heights per location from JSON and looks rows up in it. Load reads
 * the file and passes the document to Parse, with the path as the name used in messages.
 */
#include "world/map/markers/LocationPreviewSettings.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Map::Configs {

namespace Content = ::Databases::Content;

// Scans the rows in order. The reference points into PreviewData, so it holds only while that
// vector is left unchanged.
const LocationPreviewData& LocationPreviewSettings::Get(const Plan::LocationId& id) const {
    for (const LocationPreviewData& row : PreviewData) {
        if (row.LocationId == id) return row;
    }
    throw Platform::Exception("Location Preview Data for Id[" + id.Value() + "] not found!");
}

std::shared_ptr<LocationPreviewSettings> LocationPreviewSettings::Parse(const nlohmann::json& document,
                                                                        const std::string& fileName) {
    Content::Fields root(document, fileName);
    const nlohmann::json& rows = root.RequiredArray("PreviewData");
    root.Done();
    auto settings = std::make_shared<LocationPreviewSettings>();
    // The file name and "PreviewData" together form the label for the rows. ReadRows hands over
    // each row's id, so the callback reads only the remaining field.
    settings->PreviewData = Content::ReadRows<LocationPreviewData>(
        rows, fileName + ": PreviewData", "LocationId", true,
        [](Content::Fields& fields, LocationPreviewData& row, const std::string& id) {
            row.LocationId = Plan::LocationId(id);
            fields.Required("PreviewYPosition", row.PreviewYPosition);
        });
    return settings;
}

std::shared_ptr<LocationPreviewSettings> LocationPreviewSettings::Load(const std::filesystem::path& file) {
    return Parse(Content::ReadFile(file), file.generic_string());
}

} // namespace Map::Configs
