/*
 * Turns a location's map record into JSON and back, and converts a timer's floating-point time to
 * the integer that record holds. Writing and reading use the same eight keys, so a renamed key has
 * to change in both, and records stored under the former name would then read as the default.
 */
#include "persistence/saves/location/LocationMapSave.h"

#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Saves {

using namespace JsonFields;

std::int64_t TruncateTimestamp(double timestamp) {
    using Limits = std::numeric_limits<std::int64_t>;
    // NaN compares false with both bounds below, so without this test it would reach the cast,
    // which is undefined for it.
    if (std::isnan(timestamp)) return 0;
    // 2^63 is exact as a double; anything at or above it (or at or below -2^63) is out of range.
    constexpr double Bound = 9223372036854775808.0;
    if (timestamp >= Bound) return Limits::max();
    if (timestamp <= -Bound) return Limits::min();
    // Only values strictly inside the bounds get here: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<std::int64_t>(std::trunc(timestamp));
}

void to_json(Json& json, const LocationMapSave& save) {
    json = Json::object();
    json["Id"] = save.Id;
    json["IsAvailable"] = save.IsAvailable;
    json["LootCollectedPercentage"] = ShortestDouble(save.LootCollectedPercentage);
    json["LootTotal"] = save.LootTotal;
    json["TargetTimestamp"] = save.TargetTimestamp;
    json["TimerTarget"] = static_cast<std::int32_t>(save.TimerTarget);
    json["IncidentId"] = Json{{"_value", save.IncidentId.Value()}};
    json["IsRecalculatedLootTotal"] = save.IsRecalculatedLootTotal;
}

void from_json(const Json& json, LocationMapSave& save) {
    constexpr std::string_view R = "LocationMapSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    // Filled apart from the caller's record, so a refused field leaves that one untouched and a
    // missing key gives the default, not the caller's former value.
    LocationMapSave read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = String(v, R, "Id"); });
    ReadField(json, "IsAvailable", [&](const Json& v) { read.IsAvailable = Bool(v, R, "IsAvailable"); });
    ReadField(json, "LootCollectedPercentage",
              [&](const Json& v) { read.LootCollectedPercentage = Float(v, R, "LootCollectedPercentage"); });
    ReadField(json, "LootTotal", [&](const Json& v) { read.LootTotal = Int(v, R, "LootTotal"); });
    ReadField(json, "TargetTimestamp", [&](const Json& v) { read.TargetTimestamp = Long(v, R, "TargetTimestamp"); });
    ReadField(json, "TimerTarget", [&](const Json& v) {
        read.TimerTarget = static_cast<Ecs::Maps::ELocationTimerTarget>(Int(v, R, "TimerTarget"));
    });
    ReadField(json, "IncidentId",
              [&](const Json& v) { read.IncidentId = Ecs::Incidents::IncidentId(IdValue(v, R, "IncidentId")); });
    ReadField(json, "IsRecalculatedLootTotal",
              [&](const Json& v) { read.IsRecalculatedLootTotal = Bool(v, R, "IsRecalculatedLootTotal"); });
    save = read;
}

} // namespace Saves
