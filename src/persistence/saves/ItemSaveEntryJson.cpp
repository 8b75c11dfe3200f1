/*
 * Gives the item entry its JSON form, an object with one key per field. The writer puts in every
 * key, even for null lists, in a fixed order that ordered_json keeps. The reader passes each value
 * through a typed helper into a fresh entry, applies the same domain check as the binary readers
 * and only then replaces the caller's entry. The small wrappers at the top hand this record's name
 * to the shared JsonFields helpers.
 */
#include "persistence/saves/ItemSaveEntryJson.h"

#include "persistence/saves/JsonFields.h"
#include "persistence/saves/RecordBytes.h"
#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Saves {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view ItemSaveEntryJsonRecordName = "ItemSaveEntry";

// JSON numbers are held as doubles, and 0.1f widened directly would print as 0.10000000149011612,
// so floats go through this conversion first.
double ShortestDouble(float value) { return JsonFields::ShortestDouble(value); }

// from_json dereferences the Id pointer right after a check that ends here, which holds only
// because this never returns.
[[noreturn]] void Refuse(std::string_view field, std::string_view why) {
    JsonFields::Refuse(ItemSaveEntryJsonRecordName, field, why);
}

const Json* Member(const Json& object, std::string_view field) { return JsonFields::Member(object, field); }

std::int32_t Int(const Json& value, std::string_view field) {
    return JsonFields::Int(value, ItemSaveEntryJsonRecordName, field);
}

float Float(const Json& value, std::string_view field) {
    return JsonFields::Float(value, ItemSaveEntryJsonRecordName, field);
}

bool Bool(const Json& value, std::string_view field) {
    return JsonFields::Bool(value, ItemSaveEntryJsonRecordName, field);
}

using JsonFields::ReadField;

} // namespace

void to_json(Json& json, const ItemSaveEntry& entry) {
    // Starting from an empty object drops whatever the caller's value held; the order of the lines
    // below is then the order of the text.
    json = Json::object();
    json["Version"] = entry.Version;
    json["Id"] = Json{{"_value", entry.Id.Value()}};
    // Numbers keep their full 32 bits here, while the binary form stores the low 16: a quantity of
    // 70000 stays 70000 in this text but becomes 4464 there.
    json["Quantity"] = entry.Quantity;
    json["Container"] = static_cast<std::int32_t>(entry.Container);
    json["Cell"] = entry.Cell;
    json["Durability"] = ShortestDouble(entry.Durability);
    json["AdditionalDurability"] = ShortestDouble(entry.AdditionalDurability);
    json["AdditionalDurabilityMax"] = ShortestDouble(entry.AdditionalDurabilityMax);
    json["Advertises"] = entry.Advertises;
    json["IsAutoEquipProcessed"] = entry.IsAutoEquipProcessed;
    json["IsBroken"] = entry.IsBroken;
    json["IsRepairable"] = entry.IsRepairable;
    json["Magazine"] = entry.Magazine;
    json["AdditionalMagazine"] = entry.AdditionalMagazine;
    json["AdditionalMagazineMax"] = entry.AdditionalMagazineMax;
    json["BackpackSize"] = entry.BackpackSize;
    Json cells = Json::array();
    if (entry.CellSettings) {
        for (const Ecs::ContainerCell& cell : *entry.CellSettings)
            cells.push_back(Json{{"Type", static_cast<std::int32_t>(cell.Type)}, {"Quantity", cell.Quantity}});
    }
    json["CellSettings"] = std::move(cells);
    // Parentheses matter: braces would be taken as an initializer list and could nest the list one
    // level deeper.
    json["BrokenCells"] = entry.BrokenCells ? Json(*entry.BrokenCells) : Json::array();
}

void from_json(const Json& json, ItemSaveEntry& entry) {
    if (!json.is_object()) Refuse("entry", "is not an object");
    // Read into a new entry so that a refused text leaves the caller's entry as it was.
    ItemSaveEntry read;
    ReadField(json, "Version", [&](const Json& v) { read.Version = Int(v, "Version"); });
    ReadField(json, "Id", [&](const Json& v) {
        // Member is asked only once the value is known to be an object; an Id given as bare text
        // is refused.
        const Json* id = v.is_object() ? Member(v, "_value") : nullptr;
        if (id == nullptr || !id->is_string()) Refuse("Id", "is not an object holding \"_value\" text");
        read.Id = Zelk::Storekeeper::ItemId(id->get<std::string>());
    });
    ReadField(json, "Quantity", [&](const Json& v) { read.Quantity = Int(v, "Quantity"); });
    ReadField(json, "Container", [&](const Json& v) {
        read.Container = static_cast<Ecs::Storekeeper::EContainerType>(Int(v, "Container"));
    });
    ReadField(json, "Cell", [&](const Json& v) { read.Cell = Int(v, "Cell"); });
    ReadField(json, "Durability", [&](const Json& v) { read.Durability = Float(v, "Durability"); });
    ReadField(json, "AdditionalDurability",
              [&](const Json& v) { read.AdditionalDurability = Float(v, "AdditionalDurability"); });
    ReadField(json, "AdditionalDurabilityMax",
              [&](const Json& v) { read.AdditionalDurabilityMax = Float(v, "AdditionalDurabilityMax"); });
    ReadField(json, "Advertises", [&](const Json& v) { read.Advertises = Int(v, "Advertises"); });
    ReadField(json, "IsAutoEquipProcessed",
              [&](const Json& v) { read.IsAutoEquipProcessed = Bool(v, "IsAutoEquipProcessed"); });
    ReadField(json, "IsBroken", [&](const Json& v) { read.IsBroken = Bool(v, "IsBroken"); });
    ReadField(json, "IsRepairable", [&](const Json& v) { read.IsRepairable = Bool(v, "IsRepairable"); });
    ReadField(json, "Magazine", [&](const Json& v) { read.Magazine = Int(v, "Magazine"); });
    ReadField(json, "AdditionalMagazine",
              [&](const Json& v) { read.AdditionalMagazine = Int(v, "AdditionalMagazine"); });
    ReadField(json, "AdditionalMagazineMax",
              [&](const Json& v) { read.AdditionalMagazineMax = Int(v, "AdditionalMagazineMax"); });
    ReadField(json, "BackpackSize", [&](const Json& v) { read.BackpackSize = Int(v, "BackpackSize"); });
    ReadField(json, "CellSettings", [&](const Json& v) {
        if (!v.is_array()) Refuse("CellSettings", "is not a list");
        for (const Json& cell : v) {
            if (!cell.is_object()) Refuse("CellSettings", "holds a cell that is not an object");
            Ecs::ContainerCell cellRead;
            ReadField(cell, "Type", [&](const Json& t) {
                cellRead.Type = static_cast<Ui::Organizers::EContainerCellType>(Int(t, "CellSettings.Type"));
            });
            // The dotted name tells a cell's quantity from the item's own in a refusal.
            ReadField(cell, "Quantity", [&](const Json& q) { cellRead.Quantity = Int(q, "CellSettings.Quantity"); });
            // Appends to the list a default entry comes with, which must be non-null, empty and
            // not shared between entries, or cells of one text would turn up in another.
            read.CellSettings->push_back(cellRead);
        }
    });
    ReadField(json, "BrokenCells", [&](const Json& v) {
        if (!v.is_array()) Refuse("BrokenCells", "is not a list");
        for (const Json& index : v) read.BrokenCells->push_back(Int(index, "BrokenCells"));
    });
    // Checked before the move, so an entry whose fields read well but fall outside the domain is
    // refused with the caller's entry still intact.
    RequireItemDomain(read, ItemSaveEntryJsonRecordName);
    entry = std::move(read);
}

} // namespace Saves
