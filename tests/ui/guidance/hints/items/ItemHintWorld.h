/*
 * Gives item hint tests a small world whose answers come from plain maps and short lists. Count
 * queries go to the carried, container and mailbox fakes, which look the item's text up in maps a
 * test can fill directly. The helpers of the world struct create container and location entities
 * in their contexts and add station rows, and the container helper also writes the matching stack
 * counts. The counter is wired to the same fakes and the same storekeeper context, so a test sets
 * the data first and then asks.
 */
#pragma once

// What the item hint reads, as tests set it: the carried, chest and mailbox counts per item, the
// stations table, the texts, and the Game, Map and Storekeeper contexts.

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/core/Exception.h"
#include "support/items/NullStacks.h"
#include "support/services/localization/TextTable.h"
#include "ui/guidance/hints/items/ItemCounterController.h"
#include "world/stations/databases/StationsDatabase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tests::ItemHints {

using Zelk::Storekeeper::ItemId;

// An inventory that is nothing but its count map: adding and removing leave the map as it is, so a
// test changes the numbers there.
class Carried final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId&, std::int32_t) override { return {}; }
    void Remove(const ItemId&, std::int32_t) override {}
    // Looking up an item that was not set inserts it with zero, so an unknown item counts as none
    // carried.
    std::int32_t Count(const ItemId& item) override { return counts[item.Value()]; }
    // Goes through Count, so the two answers cannot disagree.
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return false; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return {}; }

    std::map<std::string, std::int32_t> counts;
};

// Counts per container and item; a container holds an item it counts any of.
class Stacks final : public Support::Items::NullStacks {
public:
    std::int32_t Count(ContainerId container, const ItemId& item) override {
        // Uses find, so asking about a missing pair answers 0 without adding an entry, unlike the
        // subscript in the other two fakes.
        const auto found = counts.find({container.Value(), item.Value()});
        return found != counts.end() ? found->second : 0;
    }
    bool Contains(ContainerId container, const ItemId& item) override { return Count(container, item) > 0; }

    // Keyed by container id first and item text second, so the same item in two containers has two
    // separate counts.
    std::map<std::pair<std::int32_t, std::string>, std::int32_t> counts;
};

// Answers Count from its map and otherwise behaves as an empty storage.
class Mailbox final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const ItemId&) override { return {}; }
    // Has to return a reference to an entity and has none to give, so it throws where the other
    // calls simply do nothing.
    StorageEntity& Add(const ItemId&, std::int32_t) override { throw Platform::Exception("not in these tests"); }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId& item) override { return counts[item.Value()]; }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { return _none; }
    void MarkAllAsViewed() override {}
    void Load() override {}

    std::map<std::string, std::int32_t> counts;

private:
    // Must stay above the set, which is constructed from it: members are built in the order they
    // are declared.
    std::vector<Platform::Ecs::EntitySet<StorageEntity>::Position> _positions;
    // Kept as a member because GetAll returns a reference, which must outlive the call.
    Platform::Ecs::EntitySet<StorageEntity> _none{_positions};
};

struct ItemHintWorld {
    // Runs before a helper can create a container, so the indices are there from the first entity
    // on.
    ItemHintWorld() { storekeeper.InitializeEntityIndices(); }

    // A container of the kind with the item counts given; shared unless told otherwise.
    StorekeeperEntity& Container(std::int32_t id, Ecs::Storekeeper::EContainerType type,
                                 std::vector<std::pair<std::string, std::int32_t>> items, bool shared = true) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddContainer(Zelk::Storekeeper::ContainerId(id));
        container.AddContainerType(type);
        container.isSharedContainer(shared);
        // Uses the same id as the entity above, which is what links the two. Container 3 with
        // {"Nails", 5} stores 5 under (3, "Nails"); an item listed twice keeps its last count.
        for (const auto& [item, count] : items) stacks.counts[{id, item}] = count;
        return container;
    }

    // A map location whose expected loot lists the items.
    MapEntity& Location(const std::string& name, std::vector<std::string> items) {
        MapEntity& location = *map.CreateEntity();
        location.AddLocation(Plan::LocationId(name));
        Platform::InsertionOrderedMap<ItemId, float> loot;
        // The items get the same value, so what a test varies is which keys the loot has.
        for (const std::string& item : items) loot.Set(ItemId(item), 1.0f);
        location.AddRewardsExtended(loot);
        return location;
    }

    // A station of the kind whose recipes make the items, each at its station level.
    void Station(const std::string& id, Stations::EStationType type,
                 std::vector<std::pair<std::string, std::int32_t>> recipes) {
        auto station = std::make_shared<Stations::Station>();
        station->Id = Stations::StationId(id);
        station->Type = type;
        // Makes one blueprint per pair: {"Nails", 2} becomes "Blueprint.Nails" at station level 2,
        // with a single entry that yields one Nails.
        for (const auto& [item, level] : recipes) {
            auto blueprint = std::make_shared<::Blueprints::Blueprint>();
            blueprint->Id = ::Blueprints::BlueprintId("Blueprint." + item);
            blueprint->StationLevel = level;
            ::Blueprints::BlueprintEntry entry;
            ::Blueprints::RangeIngredient result;
            result.Item = ItemId(item);
            result.Quantity = 1;
            entry.Result.push_back(result);
            blueprint->Levels.push_back(entry);
            station->Blueprints.push_back(blueprint);
        }
        // Appends without looking for an equal id, so calling twice with one id leaves two rows.
        stationRows.Stations.push_back(station);
    }

    GameContext game;
    MapContext map;
    StorekeeperContext storekeeper;
    Carried carried;
    Stacks stacks;
    Mailbox mailbox;
    Testing::TextTable texts;
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Stations::StationsDatabaseAsset stationRows;
    // Stays last, because its initializer uses the three fakes and the storekeeper context
    // declared above it.
    Ui::ItemInformationPanel::ItemCounterController counter{{carried, stacks, mailbox}, storekeeper};
};

} // namespace Tests::ItemHints
