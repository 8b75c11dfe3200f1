/*
 * Holds noise-source rows read from JSON and looks them up by id. Load parses a file and hands it
 * to Read, which builds a filled database that Get then searches in row order.
 */
#include "creatures/NoiseSourcesDatabase.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ecs::Games {

// The reference points into NoiseSources, so adding or removing rows later can leave it dangling.
const NoiseSourceEntry& NoiseSourcesDatabase::Get(const NoiseSourceId& id) const {
    for (const NoiseSourceEntry& entry : NoiseSources) {
        if (entry.Id == id) return entry;
    }
    throw Platform::Exception("Noise source for Id '" + id.Value() + "' not found!");
}

std::shared_ptr<NoiseSourcesDatabase> NoiseSourcesDatabase::Read(const nlohmann::json& document,
                                                                 const std::string& fileName) {
    using ::Databases::Content::Fields;
    auto database = std::make_shared<NoiseSourcesDatabase>();
    database->NoiseSources = ::Databases::Content::ReadRows<NoiseSourceEntry>(
        document, fileName, "Id", true, [](Fields& fields, NoiseSourceEntry& row, const std::string& id) {
            row.Id = NoiseSourceId(id);
            fields.Required("Radius", row.Radius);
            fields.Required("Loudness", row.Loudness);
            fields.Required("Lifetime", row.Lifetime);
        });
    return database;
}

std::shared_ptr<NoiseSourcesDatabase> NoiseSourcesDatabase::Load(const std::filesystem::path& file) {
    // generic_string writes the path with forward slashes, so errors name the file alike on each
    // platform.
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Games
