#pragma once

// Hand-wired: the craft rules and station queue alone, over fakes for the inventory, mailbox and tables.

// A headless base: a player with a character sheet and two carrying containers, fakes for the
// inventory, the mailbox, the give strategy, the item table and the counters, and the real craft
// rules and station queue over them.
//
// The base is wired once in the station tests' fixture library; this header names the fakes and
// what tests reach, so a test includes the base and the systems it checks, not every one the base
// wires.

#include "platform/di/Injection.h"
#include "world/stations/StationFixtures.h"

#include "core/ids/InstanceId.h"
#include "core/time/Clock.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Storage/StorageFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/ecs/EntityIndex.h"
#include "support/services/analytics/NullStatistics.h"
#include "world/stations/craft/BoostStationBlueprint.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/keys/BlueprintQueueElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Blueprints {
class BlueprintCraft;
} // namespace Blueprints
namespace CoreTests {
class ManualTime;
}
namespace Ecs::Umpire {
class Character;
}
namespace Shared {
class SharedContextProvider;
}
namespace Stations {
class StationCraft;
class StationsDatabase;
class StationsDatabaseAsset;
} // namespace Stations
namespace Support::Analytics {
class RecordingAnalyticsProvider;
}
namespace TradeImplementation::Assets {
class ProductsDatabaseAsset;
}
namespace Ui::InventoryUi {
class TemporaryMessageRecorder;
}
namespace Zelk::Analytics {
class AnalyticsController;
}
namespace Support::Notifications {
struct NotificationStack;
}

namespace StationTests {

using Zelk::Storekeeper::EItemType;

class FakeClock final : public Ecs::IClock {
public:
    float Time() const override { return time; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return static_cast<std::int64_t>(static_cast<double>(now) + duration);
    }
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return timestamp > now ? static_cast<std::int32_t>(timestamp - now) : 0;
    }
    std::int64_t now = 1'700'000'000;
    float time = 0;
};

// Held counts by item, and how much room each item has (unlimited when not set).
class FakeInventory final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        held[item.Value()] += quantity;
        return {item, 0};
    }
    void Remove(const ItemId& item, std::int32_t quantity) override {
        auto& count = held[item.Value()];
        count = quantity > count ? 0 : count - quantity;
    }
    std::int32_t Count(const ItemId& item) override { return held.count(item.Value()) ? held[item.Value()] : 0; }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId& item, std::int32_t quantity) override {
        const auto found = room.find(item.Value());
        return found == room.end() || quantity <= found->second;
    }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return {}; }
    bool HasCloth(::Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(::Ecs::Shared::ECloth) override { return nullptr; }

    std::map<std::string, std::int32_t> held;
    std::map<std::string, std::int32_t> room;
};

// What FakeStorage keeps.
struct FakeStorageNeeds {
    StorageContext& _context;
};

class FakeStorage final : public Trade::IStorage, private Platform::Di::Keeps<FakeStorageNeeds> {
public:
    using Keeps::Keeps;
    std::vector<StorageEntity*> GetItems(const ItemId&) override { return {}; }
    StorageEntity& Add(const ItemId& item, std::int32_t quantity) override;
    void Remove(const ItemId& item, std::int32_t quantity) override {
        if (added.count(item.Value())) added[item.Value()] -= std::min(quantity, added[item.Value()]);
    }
    std::int32_t Count(const ItemId& item) override { return added.count(item.Value()) ? added[item.Value()] : 0; }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override;
    void MarkAllAsViewed() override {}
    void Load() override {}

    std::map<std::string, std::int32_t> added;
};

// What FakeGive keeps.
struct FakeGiveNeeds {
    FakeInventory& _inventory;
    FakeStorage& _storage;
};

// Gives to the inventory when it fits, else wholly to the mailbox, as the real strategy does.
class FakeGive final : public Storekeeper::PickingUp::ISafeGiveStrategy, private Platform::Di::Keeps<FakeGiveNeeds> {
public:
    using Keeps::Keeps;
    bool Give(InstanceId, const ItemId&, std::int32_t) override { return false; }
    bool GiveToPlayer(const ItemId& item, std::int32_t quantity) override {
        if (_inventory.IsEnoughSpace(item, quantity) && _inventory.Add(item, quantity).Fits()) return true;
        (void)_storage.Add(item, quantity);
        return false;
    }
};

class FakeItems final : public Zelk::Storekeeper::IItemsDatabase {
public:
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override;
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return items; }
    bool Has(const ItemId& id) const override;
    void Define(const std::string& id, EItemType type);
    std::vector<Zelk::Storekeeper::Item> items;
};

// Blueprints gated by a drawing and the drawings learnt, by id; the rest of the rules are the
// real processor's and are tested with it.
class FakeDrawings final : public Blueprints::IDrawingsLearnProcessor {
public:
    bool IsDrawingLearned(const ItemId& drawing) const override { return learnt.contains(drawing.Value()); }
    void LearnDrawing(ItemsEntity&) override {}
    void ShowEraseDrawingPopup(ItemsEntity&, std::function<void()>) override {}
    std::optional<ItemId> FindRequiredDrawing(const Blueprints::BlueprintId& blueprint) const override {
        const auto found = gated.find(blueprint.Value());
        if (found == gated.end()) return std::nullopt;
        return ItemId(found->second);
    }
    bool IsDrawingNullOrLearnt(const Blueprints::BlueprintId& blueprint) const override {
        const std::optional<ItemId> drawing = FindRequiredDrawing(blueprint);
        return !drawing || IsDrawingLearned(*drawing);
    }
    bool IsVisibleByDrawing(const Blueprints::BlueprintId& blueprint) const override {
        return !hidden.contains(blueprint.Value()) || IsDrawingNullOrLearnt(blueprint);
    }
    Ui::Drawings::OpenedItemData GetOpenedItemData(const ItemId&) const override { return {}; }

    // blueprint id -> drawing id
    std::map<std::string, std::string> gated;
    std::set<std::string> learnt;
    // Blueprints whose drawing is of the Hidden kind.
    std::set<std::string> hidden;
};

// Counters kept by key, in the order they were first raised.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& key, double value) override {
        auto& entry = entries[key];
        entry.Count += 1;
        entry.Total += value;
        increments.push_back(key);
    }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = entries.find(key);
        return found == entries.end() ? Zelk::Statistics::StatisticsEntry{} : found->second;
    }
    std::map<std::string, Zelk::Statistics::StatisticsEntry> entries;
    std::vector<std::string> increments;
};

// Records the boost offers asked of it; available as set.
class RecordingBoost final : public Stations::IBoostStationBlueprint {
public:
    bool IsAvailable(const StructureEntity&, const Stations::BlueprintQueueElement& element) override {
        asked.push_back(element.Blueprint.Value());
        return available;
    }
    void OpenBoost(StructureEntity&, const Stations::BlueprintQueueElement& element,
                   Stations::BoostStationBlueprintCallback callback) override {
        opened.push_back(element.Blueprint.Value());
        last = std::move(callback);
    }
    void Boost(StructureEntity&, Stations::BlueprintQueueElement& element, double seconds) override {
        boosted.push_back({element.Blueprint.Value(), seconds});
    }
    bool available = false;
    std::vector<std::string> asked;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, double>> boosted;
    Stations::BoostStationBlueprintCallback last;
};

struct BaseWorld {
    static constexpr InstanceId Player{7};

    BaseWorld();
    ~BaseWorld();
    BaseWorld(const BaseWorld&) = delete;
    BaseWorld& operator=(const BaseWorld&) = delete;

    UmpireEntity& PlayerEntity();

    StructureEntity& Station(const Stations::StationRef& definition, std::int32_t capacity = 3, std::int32_t level = 1);

    std::vector<Stations::BlueprintQueueElement>& Queue(StructureEntity& station);

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    SharedContext& shared;
    UmpireContext& umpire;
    StorekeeperContext& storekeeper;
    StructureContext& structures;
    StorageContext& storage;
    std::shared_ptr<Ecs::Umpire::Character> sheet;
    FakeInventory& inventory;
    FakeStorage& mailbox;
    FakeGive& give;
    FakeItems& items;
    CountingStatistics& statistics;
    FakeDrawings& drawings;
    Shared::SharedContextProvider& sharedProvider;
    Blueprints::BlueprintCraft& craft;
    FakeClock& clock;
    Support::Analytics::RecordingAnalyticsProvider& sent;
    CoreTests::ManualTime& time;
    Zelk::Analytics::AnalyticsController& analytics;
    RecordingBoost& boost;
    Ui::InventoryUi::TemporaryMessageRecorder& messages;
    Stations::StationCraft& stationCraft;
    Stations::StationsDatabaseAsset& stationsAsset;
    TradeImplementation::Assets::ProductsDatabaseAsset& products;
    Stations::StationsDatabase& stations;
    Support::Notifications::NotificationStack& notifications;
};

class BaseFixture : public ::testing::Test, public BaseWorld {};

} // namespace StationTests
