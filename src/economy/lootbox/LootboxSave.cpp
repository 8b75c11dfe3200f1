/*
 * Converts the crate slots' record to JSON and back. The nlohmann library finds these to_json and
 * from_json overloads by argument type, so the record's functions reach the entry's through
 * Json(entry) and get. Each reader fills a fresh local value and moves it out at the end, so a
 * refusal part way leaves the caller's object as it was.
 */
#include "economy/lootbox/LootboxSave.h"

#include "persistence/saves/JsonFields.h"

#include <string>
#include <string_view>

namespace Ecs::Lootbox {

using namespace Saves::JsonFields;
using Ui::Styles::ELootCrateState;

namespace {

Json IngredientJson(const Blueprints::Ingredient& ingredient) {
    Json json = Json::object();
    json["Item"] = ingredient.Item.Value();
    json["Quantity"] = ingredient.Quantity;
    return json;
}

// A missing Item or Quantity keeps the ingredient's default, while a value that isn't an object is
// refused.
Blueprints::Ingredient ReadIngredient(const Json& json) {
    constexpr std::string_view R = "LootboxSaveEntry.Items";
    if (!json.is_object()) Refuse(R, "item", "is not an object");
    Blueprints::Ingredient read;
    ReadField(json, "Item", [&](const Json& v) { read.Item = Zelk::Storekeeper::ItemId(String(v, R, "Item")); });
    ReadField(json, "Quantity", [&](const Json& v) { read.Quantity = Int(v, R, "Quantity"); });
    return read;
}

} // namespace

void to_json(Json& json, const LootboxSaveEntry& entry) {
    Json items = Json::array();
    for (const Blueprints::Ingredient& item : entry.Items) items.push_back(IngredientJson(item));
    // The keys are added in field order, and the ordered JSON type keeps that order in the text.
    json = Json::object();
    json["Id"] = entry.Id.Value();
    json["State"] = static_cast<std::int32_t>(entry.State);
    json["Timestamp"] = entry.Timestamp;
    json["Items"] = std::move(items);
}

void from_json(const Json& json, LootboxSaveEntry& entry) {
    constexpr std::string_view R = "LootboxSaveEntry";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    LootboxSaveEntry read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = LootCrateId(String(v, R, "Id")); });
    ReadField(json, "State", [&](const Json& v) {
        const std::int32_t state = Int(v, R, "State");
        // The range is tested on the integer, before the cast could make a state without a name.
        // The bounds are Empty and Opened, so a state numbered above Opened would be refused here
        // until the bound moves.
        if (state < static_cast<std::int32_t>(ELootCrateState::Empty) ||
            state > static_cast<std::int32_t>(ELootCrateState::Opened)) {
            Refuse(R, "State", std::to_string(state) + " names no crate state");
        }
        read.State = static_cast<ELootCrateState>(state);
    });
    ReadField(json, "Timestamp", [&](const Json& v) { read.Timestamp = Double(v, R, "Timestamp"); });
    ReadField(json, "Items", [&](const Json& v) {
        ReadArray(v, R, "Items", [&](const Json& element) { read.Items.push_back(ReadIngredient(element)); });
    });
    entry = std::move(read);
}

void to_json(Json& json, const LootboxSave& save) {
    Json list = Json::array();
    for (const LootboxSaveEntry& entry : save.List) list.push_back(Json(entry));
    json = Json::object();
    json["List"] = std::move(list);
}

void from_json(const Json& json, LootboxSave& save) {
    constexpr std::string_view R = "LootboxSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    LootboxSave read;
    ReadField(json, "List", [&](const Json& v) {
        // One refused entry ends the reading of the whole list; LootboxLoadProcessor then keeps
        // the text aside and starts without crates.
        ReadArray(v, R, "List", [&](const Json& element) { read.List.push_back(element.get<LootboxSaveEntry>()); });
    });
    save = std::move(read);
}

} // namespace Ecs::Lootbox
