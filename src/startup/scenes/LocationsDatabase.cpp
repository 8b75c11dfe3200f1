#include "startup/scenes/LocationsDatabase.h"

#include "services/databases/ContentTable.h"

namespace Plan {

namespace {

const ::Databases::TableSchema<LocationData>& Schema() {
    static const auto schema =
        ::Databases::TableSchema<LocationData>().Id("Id", &LocationData::Id).Field("Scene", &LocationData::Scene);
    return schema;
}

} // namespace

const LocationData* LocationsDatabase::GetLocation(const LocationId& id) const {
    for (const LocationData& location : Locations) {
        if (location.Id == id) return &location;
    }
    return nullptr;
}

LocationsDatabase LocationsDatabase::Load(const std::filesystem::path& file) {
    LocationsDatabase database;
    database.Locations = ::Databases::ContentTable<LocationData>::Load(file, Schema()).Rows();
    return database;
}

LocationsDatabase LocationsDatabase::Parse(std::string_view text, std::string fileName) {
    LocationsDatabase database;
    database.Locations = ::Databases::ContentTable<LocationData>::Parse(text, std::move(fileName), Schema()).Rows();
    return database;
}

} // namespace Plan
