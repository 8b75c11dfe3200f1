/*
 * Converts the structure, station and building records to and from their JSON form. Each to_json
 * builds a fresh object, and each from_json fills a local record and assigns it at the end, so a
 * refused value leaves the target unchanged. Fields are looked up by key, so their order in the
 * text does not matter and a missing key keeps the default. The building list holds structure and
 * station records and converts them through the other overloads here. The structure and station
 * readers finish with RequireDomain, the same check the byte form uses.
 */
#include "persistence/saves/location/StructureSavesJson.h"

#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Saves {

using namespace JsonFields;

namespace {

// Writes a missing list as an empty array and not as null. The parentheses convert the vector
// itself; with braces the JSON library may wrap the result in one more array.
template <typename T>
Json List(const std::shared_ptr<std::vector<T>>& list) {
    return list ? Json(*list) : Json::array();
}

} // namespace

// Enumerations go out as integers, Operate as the combined value of its flags. Renaming a member
// therefore keeps stored records readable, while renumbering one changes what they mean.
void to_json(Json& json, const StructureSave& save) {
    json = Json::object();
    json["Signal"] = save.Signal;
    json["Operate"] = static_cast<std::int32_t>(save.Operate);
    json["IsLocked"] = save.IsLocked;
    json["IsBlocked"] = save.IsBlocked;
    json["IsHidden"] = save.IsHidden;
    json["State"] = static_cast<std::int32_t>(save.State);
}

void from_json(const Json& json, StructureSave& save) {
    // Passed with the field name to each conversion, so that a refusal can say which record and
    // field it concerns.
    constexpr std::string_view R = "StructureSave";
    Object(json, R, "record");
    StructureSave read;
    ReadField(json, "Signal", [&](const Json& v) { read.Signal = Double(v, R, "Signal"); });
    // The integer is cast without a look at the members, so a number beyond the flags gets as far
    // as RequireDomain below, which refuses it.
    ReadField(json, "Operate", [&](const Json& v) {
        read.Operate = static_cast<Ecs::Structures::EStructureOperate>(Int(v, R, "Operate"));
    });
    ReadField(json, "IsLocked", [&](const Json& v) { read.IsLocked = Bool(v, R, "IsLocked"); });
    ReadField(json, "IsBlocked", [&](const Json& v) { read.IsBlocked = Bool(v, R, "IsBlocked"); });
    ReadField(json, "IsHidden", [&](const Json& v) { read.IsHidden = Bool(v, R, "IsHidden"); });
    ReadField(json, "State",
              [&](const Json& v) { read.State = static_cast<Ecs::Structures::EStructureState>(Int(v, R, "State")); });
    read.RequireDomain();
    save = read;
}

// Numbers are written whole here, unlike in the byte form: a StationLevel of 300 stays 300, where
// Serialize would keep 44. Ids are wrapped in an object under the key _value, which IdValue takes
// apart again when reading.
void to_json(Json& json, const StationSave& save) {
    json = Json::object();
    json["StationId"] = Json{{"_value", save.StationId.Value()}};
    json["IsBuilt"] = save.IsBuilt;
    json["IsNeedUiNotification"] = save.IsNeedUiNotification;
    // Without a booster the engine writes an empty one, which a restore passes over.
    const BoosterSave booster = save.Booster.value_or(BoosterSave{});
    json["Booster"] = Json{{"Id", Json{{"_value", booster.Id.Value()}}}, {"BoostedDuration", booster.BoostedDuration}};
    // Starts as an array because a default Json value is null, and an empty or missing queue has
    // to come out as an empty array.
    Json queue = Json::array();
    if (save.Queue) {
        for (const Stations::BlueprintQueueElement& element : *save.Queue) {
            queue.push_back(Json{{"Blueprint", Json{{"_value", element.Blueprint.Value()}}},
                                 {"Timestamp", element.Timestamp},
                                 {"BoostedDuration", element.BoostedDuration},
                                 {"IsComplete", element.IsComplete}});
        }
    }
    json["Queue"] = std::move(queue);
    Json items = Json::array();
    if (save.StoredItems) {
        for (const Blueprints::Ingredient& item : *save.StoredItems)
            items.push_back(Json{{"Item", Json{{"_value", item.Item.Value()}}}, {"Quantity", item.Quantity}});
    }
    json["StoredItems"] = std::move(items);
    json["MaxCapacity"] = save.MaxCapacity;
    json["Capacity"] = save.Capacity;
    json["LockedSlots"] = save.LockedSlots;
    json["UnlockedSlots"] = save.UnlockedSlots;
    // From here on a null list and an empty one look the same; reading gives an empty list for
    // both.
    json["QueueTimestamps"] = List(save.QueueTimestamps);
    json["QueueRuns"] = List(save.QueueRuns);
    json["CountAds"] = save.CountAds;
    json["StationLevel"] = save.StationLevel;
    json["IsUpgradeCraft"] = save.IsUpgradeCraft;
    json["Timestamp"] = save.Timestamp;
    json["Stage"] = static_cast<std::int32_t>(save.Stage);
    json["Alias"] = save.Alias;
    json["OfferShowCount"] = save.OfferShowCount;
}

// Reads the record key by key into a local. The four shared lists are created before their keys
// are looked up, so a record without such a key has an empty list, as after Deserialize, and the
// lambdas can append without a null test.
void from_json(const Json& json, StationSave& save) {
    constexpr std::string_view R = "StationSave";
    Object(json, R, "record");
    StationSave read;
    ReadField(json, "StationId",
              [&](const Json& v) { read.StationId = Stations::StationId(IdValue(v, R, "StationId")); });
    ReadField(json, "IsBuilt", [&](const Json& v) { read.IsBuilt = Bool(v, R, "IsBuilt"); });
    ReadField(json, "IsNeedUiNotification",
              [&](const Json& v) { read.IsNeedUiNotification = Bool(v, R, "IsNeedUiNotification"); });
    // An object under this key makes the booster present even when its id is empty and its
    // duration 0. A station saved without a booster therefore comes back with an empty one, which
    // Restore ignores.
    ReadField(json, "Booster", [&](const Json& v) {
        Object(v, R, "Booster");
        BoosterSave booster;
        ReadField(v, "Id",
                  [&](const Json& id) { booster.Id = Zelk::Storekeeper::ItemId(IdValue(id, R, "Booster.Id")); });
        ReadField(v, "BoostedDuration",
                  [&](const Json& d) { booster.BoostedDuration = Double(d, R, "Booster.BoostedDuration"); });
        read.Booster = std::move(booster);
    });
    read.Queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>();
    ReadField(json, "Queue", [&](const Json& v) {
        // Each element starts from its defaults, so a key missing in one does not take over the
        // value of the element before it.
        ReadArray(v, R, "Queue", [&](const Json& e) {
            Object(e, R, "Queue");
            Stations::BlueprintQueueElement element;
            ReadField(e, "Blueprint", [&](const Json& b) {
                element.Blueprint = Blueprints::BlueprintId(IdValue(b, R, "Queue.Blueprint"));
            });
            ReadField(e, "Timestamp", [&](const Json& t) { element.Timestamp = Double(t, R, "Queue.Timestamp"); });
            ReadField(e, "BoostedDuration",
                      [&](const Json& d) { element.BoostedDuration = Double(d, R, "Queue.BoostedDuration"); });
            ReadField(e, "IsComplete", [&](const Json& c) { element.IsComplete = Bool(c, R, "Queue.IsComplete"); });
            read.Queue->push_back(std::move(element));
        });
    });
    read.StoredItems = std::make_shared<std::vector<Blueprints::Ingredient>>();
    ReadField(json, "StoredItems", [&](const Json& v) {
        ReadArray(v, R, "StoredItems", [&](const Json& e) {
            Object(e, R, "StoredItems");
            Blueprints::Ingredient item;
            ReadField(e, "Item",
                      [&](const Json& i) { item.Item = Zelk::Storekeeper::ItemId(IdValue(i, R, "StoredItems.Item")); });
            ReadField(e, "Quantity", [&](const Json& q) { item.Quantity = Int(q, R, "StoredItems.Quantity"); });
            read.StoredItems->push_back(std::move(item));
        });
    });
    // Numbers over 255 are accepted here; they are cut, with an error, if the record is later
    // written as bytes.
    ReadField(json, "MaxCapacity", [&](const Json& v) { read.MaxCapacity = Int(v, R, "MaxCapacity"); });
    ReadField(json, "Capacity", [&](const Json& v) { read.Capacity = Int(v, R, "Capacity"); });
    // This list is a plain vector inside the record, so unlike the shared ones it needs no
    // creation first.
    ReadField(json, "LockedSlots", [&](const Json& v) {
        ReadArray(v, R, "LockedSlots", [&](const Json& e) { read.LockedSlots.push_back(String(e, R, "LockedSlots")); });
    });
    ReadField(json, "UnlockedSlots", [&](const Json& v) { read.UnlockedSlots = Int(v, R, "UnlockedSlots"); });
    read.QueueTimestamps = std::make_shared<std::vector<double>>();
    ReadField(json, "QueueTimestamps", [&](const Json& v) {
        ReadArray(v, R, "QueueTimestamps",
                  [&](const Json& e) { read.QueueTimestamps->push_back(Double(e, R, "QueueTimestamps")); });
    });
    read.QueueRuns = std::make_shared<std::vector<std::int32_t>>();
    ReadField(json, "QueueRuns", [&](const Json& v) {
        ReadArray(v, R, "QueueRuns", [&](const Json& e) { read.QueueRuns->push_back(Int(e, R, "QueueRuns")); });
    });
    ReadField(json, "CountAds", [&](const Json& v) { read.CountAds = Int(v, R, "CountAds"); });
    ReadField(json, "StationLevel", [&](const Json& v) { read.StationLevel = Int(v, R, "StationLevel"); });
    ReadField(json, "IsUpgradeCraft", [&](const Json& v) { read.IsUpgradeCraft = Bool(v, R, "IsUpgradeCraft"); });
    ReadField(json, "Timestamp", [&](const Json& v) { read.Timestamp = Double(v, R, "Timestamp"); });
    ReadField(json, "Stage",
              [&](const Json& v) { read.Stage = static_cast<Ecs::Structures::EStructureStage>(Int(v, R, "Stage")); });
    ReadField(json, "Alias", [&](const Json& v) { read.Alias = String(v, R, "Alias"); });
    ReadField(json, "OfferShowCount", [&](const Json& v) { read.OfferShowCount = Int(v, R, "OfferShowCount"); });
    // Has to run before the assignment: up to this point the stage is an integer cast without a
    // check, and a run count may be negative.
    read.RequireDomain();
    // The move hands over the lists made above, so the record shares them with no entity until it
    // is restored.
    save = std::move(read);
}

// Structure and Station become JSON through the to_json overloads above, which the library calls
// for the nested values, so a change to either form changes this one too.
void to_json(Json& json, const BuildingStructuresSave& save) {
    json = Json::object();
    Json list = Json::array();
    for (const BuildingStructureSave& entry : save.List)
        list.push_back(Json{
            {"Id", Json{{"_value", entry.Id.Value()}}}, {"Structure", entry.Structure}, {"Station", entry.Station}});
    json["List"] = std::move(list);
    Json positions = Json::array();
    for (const BuildingPositionElement& element : save.DefaultPositions) {
        // A float widened to double shows its rounding tail, so that 0.1f would be written as
        // 0.10000000149011612; the coordinates and the angle go through ShortestDouble instead.
        positions.push_back(Json{{"Id", Json{{"_value", element.Id.Value()}}},
                                 {"Position", Json{{"x", ShortestDouble(element.Position.x)},
                                                   {"y", ShortestDouble(element.Position.y)},
                                                   {"z", ShortestDouble(element.Position.z)}}},
                                 {"Angle", ShortestDouble(element.Angle)}});
    }
    json["DefaultPositions"] = std::move(positions);
}

// Entries are appended in the order of the text and their ids are not compared, so two entries
// with the same id both stay in the list.
void from_json(const Json& json, BuildingStructuresSave& save) {
    constexpr std::string_view R = "BuildingStructuresSave";
    Object(json, R, "record");
    BuildingStructuresSave read;
    ReadField(json, "List", [&](const Json& v) {
        ReadArray(v, R, "List", [&](const Json& e) {
            Object(e, R, "List");
            BuildingStructureSave entry;
            ReadField(e, "Id", [&](const Json& i) { entry.Id = Ecs::Building::BuildingId(IdValue(i, R, "List.Id")); });
            // The get call runs the from_json above with its domain check, and a refusal there
            // ends this read too. Without the key the entry keeps a default record.
            ReadField(e, "Structure", [&](const Json& s) { entry.Structure = s.get<StructureSave>(); });
            ReadField(e, "Station", [&](const Json& s) { entry.Station = s.get<StationSave>(); });
            read.List.push_back(std::move(entry));
        });
    });
    ReadField(json, "DefaultPositions", [&](const Json& v) {
        ReadArray(v, R, "DefaultPositions", [&](const Json& e) {
            Object(e, R, "DefaultPositions");
            BuildingPositionElement element;
            ReadField(e, "Id", [&](const Json& i) {
                element.Id = Ecs::Building::BuildingId(IdValue(i, R, "DefaultPositions.Id"));
            });
            // The coordinates are looked up one by one: a position that has just x set to 2 gives
            // x as 2 and leaves y and z at their defaults.
            ReadField(e, "Position", [&](const Json& p) {
                Object(p, R, "DefaultPositions.Position");
                ReadField(p, "x",
                          [&](const Json& x) { element.Position.x = Float(x, R, "DefaultPositions.Position.x"); });
                ReadField(p, "y",
                          [&](const Json& y) { element.Position.y = Float(y, R, "DefaultPositions.Position.y"); });
                ReadField(p, "z",
                          [&](const Json& z) { element.Position.z = Float(z, R, "DefaultPositions.Position.z"); });
            });
            ReadField(e, "Angle", [&](const Json& a) { element.Angle = Float(a, R, "DefaultPositions.Angle"); });
            read.DefaultPositions.push_back(std::move(element));
        });
    });
    // Reached after both lists have been read in full, so a bad entry at the very end still leaves
    // the caller's record untouched.
    save = std::move(read);
}

} // namespace Saves
