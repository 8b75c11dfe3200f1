#include "creatures/NoiseSourcesDatabase.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ecs::Games {

const NoiseSourceEntry* NoiseSourcesDatabase::Get(const std::string& id) const {
    for (const NoiseSourceEntry& entry : NoiseSources) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

std::shared_ptr<NoiseSourcesDatabase> NoiseSourcesDatabase::Read(const nlohmann::json& document,
                                                                 const std::string& fileName) {
    using ::Databases::Content::Fields;
    auto database = std::make_shared<NoiseSourcesDatabase>();
    database->NoiseSources = ::Databases::Content::ReadRows<NoiseSourceEntry>(
        document, fileName, "Id", false, [](Fields& fields, NoiseSourceEntry& row, const std::string& id) {
            row.Id = id;
            fields.Required("Radius", row.Radius);
            fields.Required("Loudness", row.Loudness);
            fields.Required("Lifetime", row.Lifetime);
        });
    return database;
}

std::shared_ptr<NoiseSourcesDatabase> NoiseSourcesDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Games
