#pragma once

#include "progression/incidents/keys/IncidentId.h"
#include "world/map/keys/ELocationTimerTarget.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace Saves {

// What the world map keeps of a location without loading it: whether it can be entered, how much
// of its loot is gone, its timer and its incident. Stored as JSON under the location id + ".Map".
struct LocationMapSave {
    std::string Id;
    bool IsAvailable = false;
    float LootCollectedPercentage = 0;
    std::int32_t LootTotal = 0;
    std::int64_t TargetTimestamp = 0;
    Ecs::Maps::ELocationTimerTarget TimerTarget = Ecs::Maps::ELocationTimerTarget::None;
    Ecs::Incidents::IncidentId IncidentId{std::string{}};
    bool IsRecalculatedLootTotal = false;

    // The record's key for a location id.
    static std::string ConvertToMapLocation(const std::string& location) { return location + ".Map"; }
};

// A timer's timestamp as the record keeps it: whole seconds, truncated toward zero. A value beyond
// the record's range keeps the nearest end and a NaN is 0, never an undefined conversion.
std::int64_t TruncateTimestamp(double timestamp);

// Field names as keys in field order, the timer target as its integer, the incident as
// {"_value": id}. Reading keeps the default of a missing key and refuses a value of the wrong kind
// with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const LocationMapSave& save);
void from_json(const nlohmann::ordered_json& json, LocationMapSave& save);

} // namespace Saves
