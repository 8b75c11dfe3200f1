/*
 * Converts trips under way to and from JSON, the list form delegating each element to the
 * single-trip form. Both readers fill a fresh local record and assign it to the caller's only at
 * the end, so an exception part way leaves the caller's record as it was.
 */
#include "world/map/TravelRecords.h"

#include "persistence/saves/JsonFields.h"

namespace Ecs::Maps {

using namespace Saves::JsonFields;

void to_json(Json& json, const MovementSave& save) {
    json = Json::object();
    json["Type"] = static_cast<std::int32_t>(save.Type);
    json["Destination"] = Json{{"_value", save.Destination.Value()}};
    json["Departure"] = Json{{"_value", save.Departure.Value()}};
    json["StartedAt"] = save.StartedAt;
    json["Duration"] = save.Duration;
    json["Boosted"] = save.Boosted;
}

void from_json(const Json& json, MovementSave& save) {
    constexpr std::string_view R = "MovementSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    // Starting from a new record gives a missing key its declared default and not whatever the
    // caller's record held before.
    MovementSave read;
    ReadField(json, "Type", [&](const Json& v) { read.Type = static_cast<EMapPointPathType>(Int(v, R, "Type")); });
    ReadField(json, "Destination",
              [&](const Json& v) { read.Destination = Plan::LocationId(IdValue(v, R, "Destination")); });
    ReadField(json, "Departure", [&](const Json& v) { read.Departure = Plan::LocationId(IdValue(v, R, "Departure")); });
    ReadField(json, "StartedAt", [&](const Json& v) { read.StartedAt = Double(v, R, "StartedAt"); });
    ReadField(json, "Duration", [&](const Json& v) { read.Duration = Int(v, R, "Duration"); });
    ReadField(json, "Boosted", [&](const Json& v) { read.Boosted = Bool(v, R, "Boosted"); });
    save = read;
}

void to_json(Json& json, const MovementSaves& saves) {
    Json list = Json::array();
    // Json(save) goes through the to_json above, which nlohmann finds by argument type.
    for (const MovementSave& save : saves.List) list.push_back(Json(save));
    json = Json::object();
    json["List"] = std::move(list);
}

void from_json(const Json& json, MovementSaves& saves) {
    constexpr std::string_view R = "MovementSaves";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    MovementSaves read;
    ReadField(json, "List", [&](const Json& v) {
        // One refused trip throws out of the whole list; the trips read before it are dropped with
        // the local record.
        ReadArray(v, R, "List", [&](const Json& element) { read.List.push_back(element.get<MovementSave>()); });
    });
    saves = read;
}

} // namespace Ecs::Maps
