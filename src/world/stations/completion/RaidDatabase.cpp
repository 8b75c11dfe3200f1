/*
 * Parses the raid settings in two layers, the document and its Config object, and returns a filled
 * database once the checks have passed.
 */
#include "world/stations/completion/RaidDatabase.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ecs::Raids {

std::shared_ptr<RaidDatabase> RaidDatabase::Read(const nlohmann::json& document, const std::string& fileName) {
    ::Databases::Content::Fields fields(document, fileName);
    const nlohmann::json* config = fields.Object("Config");
    // Refuse must not return here, because config is dereferenced right below.
    if (config == nullptr) fields.Refuse("Config", "missing");
    fields.Done();
    ::Databases::Content::Fields settings(*config, fileName, "Config");
    auto database = std::make_shared<RaidDatabase>();
    std::string station;
    settings.Required("RaidStation", station);
    // The raw text is tested while it is still a local string; the StationId is built from it at
    // the end.
    if (station.empty()) settings.Refuse("RaidStation", "expected a station id, found an empty string");
    settings.Required("MaxFuel", database->Config.MaxFuel);
    if (database->Config.MaxFuel < 0) settings.Refuse("MaxFuel", "expected zero or more fuel cans");
    settings.Done();
    database->Config.RaidStation = ::Stations::StationId(station);
    return database;
}

} // namespace Ecs::Raids
