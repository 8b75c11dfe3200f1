#pragma once

// The raid table's settings as far as the stations read them: which station is the raid station
// and how many fuel cans make its full tank. The raids themselves bring the rest of the table.

#include "world/stations/keys/StationId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Ecs::Raids {

struct RaidSettings {
    ::Stations::StationId RaidStation{};
    std::int32_t MaxFuel = 0;
};

class RaidDatabase {
public:
    static constexpr const char* FileName = "raid_settings.json";

    RaidSettings Config;

    // {"Config": {"RaidStation": id, "MaxFuel": cans}}; a missing or misspelt field, an empty
    // station id or a negative count is a data error naming the file.
    static std::shared_ptr<RaidDatabase> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Raids
