/*
 * Turns the record of a lost backpack into JSON, back again, and into a one-line text. The JSON
 * nests the position as an object of x, y and z and leaves the items to their own converters. The
 * Timestamp is read as a 64-bit integer, so the Unix seconds are not narrowed.
 */
#include "persistence/saves/records/CorpseSave.h"

#include "persistence/saves/ItemSaveEntryJson.h"
#include "persistence/saves/JsonFields.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace Saves {

using namespace JsonFields;

// Two items in a backpack at (1.5, 0, -2.25), map "A", parent "B", give "Loot in [A]:[(1.50, 0.00,
// -2.25)], parent:[B], items:3", since the backpack counts as an entry. Huge coordinates are cut
// off at the buffer's size by snprintf and do not run past it.
std::string CorpseSave::ToString() const {
    char position[128];
    std::snprintf(position, sizeof(position), "(%.2f, %.2f, %.2f)", static_cast<double>(Position.x),
                  static_cast<double>(Position.y), static_cast<double>(Position.z));
    return "Loot in [" + Map + "]:[" + position + "], parent:[" + Parent + "], items:" + std::to_string(Items.size());
}

void to_json(Json& json, const CorpseSave& save) {
    Json position = Json::object();
    position["x"] = ShortestDouble(save.Position.x);
    position["y"] = ShortestDouble(save.Position.y);
    position["z"] = ShortestDouble(save.Position.z);
    Json items = Json::array();
    // List order has to be kept, because the entry at index 0 is the backpack itself.
    for (const ItemSaveEntry& entry : save.Items) items.push_back(Json(entry));
    json = Json::object();
    json["Map"] = save.Map;
    json["Position"] = std::move(position);
    json["Parent"] = save.Parent;
    json["Items"] = std::move(items);
    json["Timestamp"] = save.Timestamp;
}

// The caller's record is replaced in one move after the last field, so a refused value never
// leaves it half read.
void from_json(const Json& json, CorpseSave& save) {
    constexpr std::string_view R = "CorpseSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    CorpseSave read;
    ReadField(json, "Map", [&](const Json& v) { read.Map = String(v, R, "Map"); });
    ReadField(json, "Position", [&](const Json& v) {
        const Json& position = Object(v, R, "Position");
        ReadField(position, "x", [&](const Json& c) { read.Position.x = Float(c, R, "Position.x"); });
        ReadField(position, "y", [&](const Json& c) { read.Position.y = Float(c, R, "Position.y"); });
        ReadField(position, "z", [&](const Json& c) { read.Position.z = Float(c, R, "Position.z"); });
    });
    ReadField(json, "Parent", [&](const Json& v) { read.Parent = String(v, R, "Parent"); });
    ReadField(json, "Items", [&](const Json& list) {
        ReadArray(list, R, "Items", [&](const Json& element) { read.Items.push_back(element.get<ItemSaveEntry>()); });
    });
    ReadField(json, "Timestamp", [&](const Json& v) { read.Timestamp = Long(v, R, "Timestamp"); });
    save = std::move(read);
}

} // namespace Saves
