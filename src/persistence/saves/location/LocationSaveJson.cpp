/*
 * Builds a location record from JSON. The entry point at the end fills a fresh record field by
 * field and hands each collection to a reader for one element, while structures, stations and item
 * entries go through their own JSON conversions. A missing key leaves the default, and a refused
 * value ends the read before the caller's record is replaced. Unlike the binary reader it does not
 * branch on a record version, so it understands one layout of each element.
 */
#include "persistence/saves/location/LocationSaveJson.h"

#include "persistence/saves/ItemSaveEntryJson.h"
#include "persistence/saves/JsonFields.h"
#include "persistence/saves/location/StructureSavesJson.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace Saves {

using namespace JsonFields;

namespace {

// Passed to the helpers as the record name, so a refusal inside an element still names the
// location record; the dotted field path, such as Npc.Max, tells where.
constexpr std::string_view R = "LocationSave";

// A whole number that must fit the narrower type its record keeps it in.
template <typename T>
T Narrow(const Json& value, const std::string& field) {
    // Read at full width first, then checked: 40000 for an int16 field is refused, where a bare
    // cast would store -25536.
    const std::int32_t number = Int(value, R, field);
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        Refuse(R, field, "is out of range");
    return static_cast<T>(number);
}

NpcSave ReadNpc(const Json& json) {
    Object(json, R, "Npc");
    // Starts from the type's own defaults, so an empty object is accepted and yields a default
    // NPC.
    NpcSave npc;
    ReadField(json, "Version", [&](const Json& v) { npc.Version = Narrow<std::uint8_t>(v, "Npc.Version"); });
    ReadField(json, "Group", [&](const Json& v) { npc.Group = String(v, R, "Npc.Group"); });
    ReadField(json, "Id", [&](const Json& v) { npc.Id = String(v, R, "Npc.Id"); });
    ReadField(json, "Max", [&](const Json& v) { npc.Max = Narrow<std::int16_t>(v, "Npc.Max"); });
    ReadField(json, "Available", [&](const Json& v) { npc.Available = Narrow<std::int16_t>(v, "Npc.Available"); });
    // Team is read as a full 32-bit number, so it skips the range check that the version and the
    // two counts need.
    ReadField(json, "Team", [&](const Json& v) { npc.Team = Int(v, R, "Npc.Team"); });
    return npc;
}

ContainerSave ReadContainer(const Json& json) {
    Object(json, R, "Containers");
    ContainerSave container;
    // Carried over as data: it does not choose a layout here, and a missing key leaves 1.
    ReadField(json, "Version", [&](const Json& v) { container.Version = Int(v, R, "Containers.Version"); });
    ReadField(json, "AdvertiseWatched",
              [&](const Json& v) { container.AdvertiseWatched = Int(v, R, "Containers.AdvertiseWatched"); });
    ReadField(json, "CellsCount", [&](const Json& v) { container.CellsCount = Int(v, R, "Containers.CellsCount"); });
    ReadField(json, "ItemCells", [&](const Json& v) {
        ReadArray(v, R, "Containers.ItemCells", [&](const Json& e) {
            Object(e, R, "Containers.ItemCells");
            Ecs::ContainerCell cell;
            ReadField(e, "Type", [&](const Json& t) {
                // The enum's underlying type is int32, so each integer read here can be held: 11
                // would be kept although no kind has that number.
                cell.Type = static_cast<Ui::Organizers::EContainerCellType>(Int(t, R, "Containers.ItemCells.Type"));
            });
            ReadField(e, "Quantity",
                      [&](const Json& q) { cell.Quantity = Int(q, R, "Containers.ItemCells.Quantity"); });
            // This container's own initializer made the list, so it is neither null nor shared at
            // this point. A copy of the container would point to the same list.
            container.ItemCells->push_back(cell);
        });
    });
    ReadField(json, "Items", [&](const Json& v) {
        // Each entry is read by the conversion of ItemSaveEntry and appended, so the array's order
        // is kept.
        ReadArray(v, R, "Containers.Items", [&](const Json& e) { container.Items.push_back(e.get<ItemSaveEntry>()); });
    });
    return container;
}

StashSave ReadStash(const Json& json) {
    Object(json, R, "Stashes");
    StashSave stash;
    ReadField(json, "IsStashUnlocked",
              [&](const Json& v) { stash.IsStashUnlocked = Bool(v, R, "Stashes.IsStashUnlocked"); });
    return stash;
}

LootboxSave ReadLootbox(const Json& json) {
    Object(json, R, "Lootboxes");
    LootboxSave lootbox;
    ReadField(json, "IsPickedUp", [&](const Json& v) { lootbox.IsPickedUp = Bool(v, R, "Lootboxes.IsPickedUp"); });
    // The grade is stored as its integer, so renumbering EGrade would change what stored lootboxes
    // mean.
    ReadField(json, "Grade", [&](const Json& v) {
        lootbox.Grade = static_cast<Zelk::Storekeeper::EGrade>(Int(v, R, "Lootboxes.Grade"));
    });
    return lootbox;
}

BuildingSave ReadBuilding(const Json& json) {
    Object(json, R, "Buildings");
    BuildingSave building;
    // This string is separate from the building's key in the dictionary, which is an integer read
    // by ReadByIndex.
    ReadField(json, "Id", [&](const Json& v) { building.Id = String(v, R, "Buildings.Id"); });
    ReadField(json, "Name", [&](const Json& v) { building.Name = String(v, R, "Buildings.Name"); });
    ReadField(json, "X", [&](const Json& v) { building.X = Float(v, R, "Buildings.X"); });
    ReadField(json, "Y", [&](const Json& v) { building.Y = Float(v, R, "Buildings.Y"); });
    ReadField(json, "Z", [&](const Json& v) { building.Z = Float(v, R, "Buildings.Z"); });
    ReadField(json, "Angle", [&](const Json& v) { building.Angle = Float(v, R, "Buildings.Angle"); });
    ReadField(json, "IsBuiltin", [&](const Json& v) { building.IsBuiltin = Bool(v, R, "Buildings.IsBuiltin"); });
    ReadField(json, "IsAdditional",
              [&](const Json& v) { building.IsAdditional = Bool(v, R, "Buildings.IsAdditional"); });
    return building;
}

LootSave ReadLoot(const Json& json) {
    Object(json, R, "Loot");
    LootSave loot;
    // Position is a nested object with lower-case keys, while a building has X, Y and Z directly
    // among its fields. A missing axis keeps its default without affecting the other two.
    ReadField(json, "Position", [&](const Json& v) {
        Object(v, R, "Loot.Position");
        ReadField(v, "x", [&](const Json& x) { loot.Position.x = Float(x, R, "Loot.Position.x"); });
        ReadField(v, "y", [&](const Json& y) { loot.Position.y = Float(y, R, "Loot.Position.y"); });
        ReadField(v, "z", [&](const Json& z) { loot.Position.z = Float(z, R, "Loot.Position.z"); });
    });
    ReadField(json, "ItemId", [&](const Json& v) { loot.ItemId = String(v, R, "Loot.ItemId"); });
    ReadField(json, "Quantity", [&](const Json& v) { loot.Quantity = Narrow<std::int16_t>(v, "Loot.Quantity"); });
    return loot;
}

CageSave ReadCage(const Json& json) {
    Object(json, R, "Cages");
    CageSave cage;
    ReadField(json, "IsVisible", [&](const Json& v) { cage.IsVisible = Bool(v, R, "Cages.IsVisible"); });
    ReadField(json, "CapturedNpc", [&](const Json& v) { cage.CapturedNpc = String(v, R, "Cages.CapturedNpc"); });
    return cage;
}

SpawnPointSave ReadSpawnPoint(const Json& json) {
    Object(json, R, "SpawnPoints");
    SpawnPointSave point;
    ReadField(json, "CurrentCount", [&](const Json& v) { point.CurrentCount = Int(v, R, "SpawnPoints.CurrentCount"); });
    return point;
}

// A dictionary field by name, its values read with `readValue`.
template <typename TValue, typename TReadValue>
void ReadByName(const Json& json, std::string_view field, LocationSave::ByName<TValue>& map, TReadValue&& readValue) {
    ReadField(json, field, [&](const Json& v) {
        // Serves only as the path a refusal of a key shows, such as Stations._keys. The value
        // readers spell out the collection's name in their own paths.
        const std::string keys = std::string(field) + "._keys";
        ReadDictionary(
            v, R, field, map, [&](const Json& key) { return String(key, R, keys); }, readValue);
    });
}

// Works as ReadByName does, but the keys must be whole numbers, to suit the int32 maps of
// buildings and loot.
template <typename TValue, typename TReadValue>
void ReadByIndex(const Json& json, std::string_view field, LocationSave::ByIndex<TValue>& map, TReadValue&& readValue) {
    ReadField(json, field, [&](const Json& v) {
        const std::string keys = std::string(field) + "._keys";
        ReadDictionary(
            v, R, field, map, [&](const Json& key) { return Int(key, R, keys); }, readValue);
    });
}

} // namespace

void from_json(const Json& json, LocationSave& save) {
    Object(json, R, "record");
    LocationSave read;
    ReadField(json, "Id", [&](const Json& v) { read.Id = String(v, R, "Id"); });
    ReadField(json, "Preset", [&](const Json& v) { read.Preset = String(v, R, "Preset"); });
    ReadField(json, "Timestamp", [&](const Json& v) { read.Timestamp = Long(v, R, "Timestamp"); });
    // Read at full width, so a -1 in the JSON stays -1, whereas the binary form brings it back as
    // 255.
    ReadField(json, "BuildingVersionPreset",
              [&](const Json& v) { read.BuildingVersionPreset = Int(v, R, "BuildingVersionPreset"); });
    ReadByName(json, "Structures", read.Structures, [](const Json& v) { return v.get<StructureSave>(); });
    // NPCs have no key, so they come as a plain array, and entries with equal ids are all kept in
    // order.
    ReadField(json, "Npc",
              [&](const Json& v) { ReadArray(v, R, "Npc", [&](const Json& e) { read.Npc.push_back(ReadNpc(e)); }); });
    ReadByName(json, "Containers", read.Containers, ReadContainer);
    ReadByName(json, "Stations", read.Stations, [](const Json& v) { return v.get<StationSave>(); });
    ReadByName(json, "Stashes", read.Stashes, ReadStash);
    ReadByName(json, "Lootboxes", read.Lootboxes, ReadLootbox);
    ReadByIndex(json, "Buildings", read.Buildings, ReadBuilding);
    ReadByIndex(json, "Loot", read.Loot, ReadLoot);
    ReadByName(json, "Cages", read.Cages, ReadCage);
    ReadByName(json, "SpawnPoints", read.SpawnPoints, ReadSpawnPoint);
    save = std::move(read);
}

} // namespace Saves
