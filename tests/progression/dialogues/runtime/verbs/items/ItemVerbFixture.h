#pragma once

// The item and station verbs over real contexts, real databases and a store in memory; the player's
// goods and the mailbox chain are recording stand-ins that keep counts.

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "progression/dialogues/runtime/verbs/items/ItemListTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/items/ItemTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/items/StationTalmisFunctions.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ItemVerbTests {

using Orvantis::Languages::Talmis::Value;
using Strings = std::vector<std::string>;
using Values = std::vector<Value>;

inline const InstanceId PlayerId{7};

// Counts per item; the calls as "Add Wood 3". Remove takes what there is.
class CountingInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    std::map<std::string, std::int32_t> counts;
    Strings calls;

    void Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        calls.push_back("Add " + item.Value() + " " + std::to_string(quantity));
        counts[item.Value()] += quantity;
    }
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        calls.push_back("Remove " + item.Value() + " " + std::to_string(quantity));
        counts[item.Value()] -= std::min(quantity, counts[item.Value()]);
    }
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override {
        const auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override { return {}; }
};

class CountingTradeInventory final : public Trade::IInventory {
public:
    std::map<std::string, std::int32_t> counts;

    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return counts.contains(id.Value()); }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
};

// Keeps what fits in a pocket of a fixed room; the rest goes to the mailbox, as the game's safe give
// does. Each gift as "#7 Wood 3".
class PocketAndMailbox final : public ::Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    std::int32_t room = 1000;
    Strings pocket;
    Strings mailbox;

    bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        const std::string gift = receiver.ToString() + " " + item.Value() + " " + std::to_string(quantity);
        if (quantity > room) {
            mailbox.push_back(gift);
            return false;
        }
        room -= quantity;
        pocket.push_back(gift);
        return true;
    }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        return Give(PlayerId, item, quantity);
    }
};

// The counters a test sets.
class CountedStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, std::int32_t> counts;
    void IncrementValue(const std::string& key, double value) override {
        counts[key] += static_cast<std::int32_t>(value);
    }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        Zelk::Statistics::StatisticsEntry entry;
        const auto found = counts.find(key);
        if (found != counts.end()) entry.Count = found->second;
        return entry;
    }
};

inline Blueprints::BlueprintRef MakeBlueprint(const std::string& id,
                                              std::vector<std::vector<Blueprints::Ingredient>> levels) {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId(id);
    for (auto& ingredients : levels) {
        Blueprints::BlueprintEntry entry;
        entry.Ingredients = std::move(ingredients);
        Blueprints::RangeIngredient result;
        result.Item = Zelk::Storekeeper::ItemId(id + ".Result" + std::to_string(blueprint->Levels.size()));
        result.Quantity = 1;
        result.Max = 1;
        entry.Result.push_back(result); // the tables refuse a level without a result
        blueprint->Levels.push_back(std::move(entry));
    }
    return blueprint;
}

inline Blueprints::Ingredient Item(const std::string& id, std::int32_t quantity) {
    return {Zelk::Storekeeper::ItemId(id), quantity};
}

// Two blueprints: "Blueprint.Axe" at the workbench (two levels), "Blueprint.Rope" alone.
struct Tables {
    Tables() {
        axe = MakeBlueprint("Blueprint.Axe", {{Item("Wood", 2), Item("Stone", 1)}, {Item("Iron", 5)}});
        rope = MakeBlueprint("Blueprint.Rope", {{Item("Fiber", 3)}});
        auto workbench = std::make_shared<Stations::Station>();
        workbench->Id = Stations::StationId("Station.Workbench");
        workbench->Blueprints = {axe};
        stationAsset.Stations = {workbench};

        Ecs::Quests::Quest quest;
        quest.Id = Ecs::Quests::QuestId("Quest.Gate");
        quest.Rewards = {Item("Coins", 50), Item("Experience", 10), Item("Wood", 4)};
        quests.Quests.push_back(quest);
    }

    Blueprints::BlueprintRef axe;
    Blueprints::BlueprintRef rope;
    Stations::StationsDatabaseAsset stationAsset;
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Ecs::Quests::QuestsDatabase quests;
};

struct World : Tables {
    World() {
        structures.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, Ecs::Umpire::Character{});
        player.isPlayer(true);
        player.AddId(PlayerId);
        bus.DeclareSignal<Dialogs::ItemsSignal>();
        token = bus.Subscribe<Dialogs::ItemsSignal>(
            [this](const Dialogs::ItemsSignal& signal) { shown.push_back(signal); });
    }

    StructureEntity& Station(const std::string& station, std::optional<std::int32_t> level, bool built = false) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddStation(Stations::StationId(station));
        if (level) entity.AddStationLevel(*level);
        entity.isBuilt(built);
        return entity;
    }

    UmpireEntity& Player() { return *umpire.playerEntity(); }

    StructureContext structures;
    UmpireContext umpire;
    Platform::Di::SignalBus bus{"Verbs"};
    std::vector<Dialogs::ItemsSignal> shown;
    Platform::Di::SignalToken token = 0;
    CountingInventory inventory;
    CountingTradeInventory trade;
    PocketAndMailbox give;
    CountedStatistics statistics;
    Support::Persistence::MemoryDataService data;
    Stations::StationsDatabase stations{stationAsset, products};
    Blueprints::BlueprintDatabase blueprints{std::vector<Blueprints::BlueprintRef>{axe, rope}};
};

} // namespace ItemVerbTests
