#pragma once

// Hand-wired: the item and station verbs alone; the goods and the mailbox are recording stand-ins.

// The item and station verbs over real contexts, real databases and a store in memory; the player's
// goods and the mailbox chain are recording stand-ins that keep counts.
//
// The world's tables and contexts are set up once in the item verbs' fixture library.

#include "character/entities/UmpireContextExtension.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/inventory/IInventoryOverflow.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "progression/dialogues/language/talmis/Value.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/analytics/statistics/StatisticsEntry.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/keys/Ingredient.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ItemVerbTests {

using Orvantis::Languages::Talmis::Value;
using Strings = std::vector<std::string>;
using Values = std::vector<Value>;

inline const InstanceId PlayerId{7};

// Counts per item; the calls as "Add Wood 3". Remove takes what there is. An add above the room
// left is refused whole, as the player's containers do.
class CountingInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    std::map<std::string, std::int32_t> counts;
    Strings calls;
    std::int32_t room = 1000;

    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override;
    bool Has(const Zelk::Storekeeper::ItemId& item) override;
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override;
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override;
};

// What is dropped at the player's feet, as "Wood 3".
class GroundDrops final : public Ecs::Storekeeper::IInventoryOverflow {
public:
    Strings dropped;

    void Drop(const Ecs::Storekeeper::AddResult& left) override;
};

class CountingTradeInventory final : public Trade::IInventory {
public:
    std::map<std::string, std::int32_t> counts;

    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override;
    std::int32_t Count(const Trade::TradeItemId& id) const override;
    bool Has(const Trade::TradeItemId& id) const override;
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override;
};

// Keeps what fits in a pocket of a fixed room; the rest goes to the mailbox, as the game's safe give
// does. Each gift as "#7 Wood 3".
class PocketAndMailbox final : public ::Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    std::int32_t room = 1000;
    Strings pocket;
    Strings mailbox;

    bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
};

// The counters a test sets.
class CountedStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, std::int32_t> counts;
    void IncrementValue(const std::string& key, double value) override;
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override;
};

Blueprints::BlueprintRef MakeBlueprint(const std::string& id, std::vector<std::vector<Blueprints::Ingredient>> levels);

Blueprints::Ingredient Item(const std::string& id, std::int32_t quantity);

// Two blueprints: "Blueprint.Axe" at the workbench (two levels), "Blueprint.Rope" alone.
struct Tables {
    Tables();

    Blueprints::BlueprintRef axe;
    Blueprints::BlueprintRef rope;
    Stations::StationsDatabaseAsset stationAsset;
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Ecs::Quests::QuestsDatabase quests;
};

struct World : Tables {
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    StructureEntity& Station(const std::string& station, std::optional<std::int32_t> level, bool built = false);
    UmpireEntity& Player();

    StructureContext structures;
    UmpireContext umpire;
    Platform::Di::SignalBus bus{"Verbs"};
    std::vector<Dialogs::ItemsSignal> shown;
    Platform::Di::SignalToken token = 0;
    CountingInventory inventory;
    GroundDrops ground;
    CountingTradeInventory trade;
    PocketAndMailbox give;
    CountedStatistics statistics;
    Support::Persistence::MemoryDataService data;
    Stations::StationsDatabase stations{{products}, stationAsset};
    Blueprints::BlueprintDatabase blueprints{std::vector<Blueprints::BlueprintRef>{axe, rope}};
};

} // namespace ItemVerbTests
