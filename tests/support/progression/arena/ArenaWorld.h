/*
 * Sets up a complete arena for tests. The constructor fills the level and batch asset, the trade
 * item table, the main container and the starting progress; Model then builds the database and the
 * model over these members on first use. A test steers the model through Progress, Tokens and the
 * room in stacks, and reads the outcome from gifts, stacks.checks, the inventory and Counters.
 */
#pragma once

// The arena's model over a small table and fakes of its collaborators, for the tests of the model
// and of the screens over it: three levels needing 10, 20 and 30 tokens. Level 0 rotates C (no
// tokens), A (15 tokens) and B (30 tokens); levels 1 and 2 fight B. D pays two bandages and a token.
// The player's main container is container 7.

#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/engine/Time.h"
#include "progression/arena/ArenaDatabase.h"
#include "progression/arena/ArenaModel.h"
#include "services/analytics/AnalyticsController.h"
#include "support/economy/CountingInventory.h"
#include "support/items/NullStacks.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Support::Arena {

inline Ui::Arena::ArenaBatchId Batch(const char* id) { return Ui::Arena::ArenaBatchId(std::string(id)); }
inline Trade::TradeItemId TradeItem(const char* id) { return Trade::TradeItemId(std::string(id)); }

inline constexpr const char* Token = "Arena.Token";
inline constexpr const char* Coins = "Currency.Coins";
inline constexpr const char* Bandage = "Bandage";

// Room for a number of items in the main container; every space check is written down.
class RoomStacks final : public Support::Items::NullStacks {
public:
    using NullStacks::IsEnoughSpace;
    // Adds up the quantities of all entries and compares the sum with room: with room 100, entries
    // of 60 and 40 fit, while 60 and 41 do not. The container is written down but does not affect
    // the answer, and room is not used up by a check.
    bool IsEnoughSpace(ContainerId container, std::span<const ItemAmount> entries) override {
        std::int32_t wanted = 0;
        for (const ItemAmount& entry : entries) {
            // Two bandages for container 7 give "7 Bandage 2", one line per entry, also when the
            // answer is no.
            checks.push_back(std::to_string(container.Value()) + " " + entry.first.Value() + " " +
                             std::to_string(entry.second));
            wanted += entry.second;
        }
        return wanted <= room;
    }

    std::int32_t room = 100;
    std::vector<std::string> checks;
};

// Every give to the player, as "item quantity".
class Gifts final : public ::Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    // Giving to anyone but the player fails and leaves no trace in given.
    bool Give(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t) override { return false; }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.push_back(item.Value() + " " + std::to_string(quantity));
        return true;
    }
    std::vector<std::string> given;
};

// The arena of a gameplay scene.
class ArenaWorld {
public:
    ArenaWorld() {
        shared.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        asset.PunishmentPercent = 0.5f;
        asset.DefaultCost = 20;
        asset.TokenCost = 2;
        // The reward is set through the returned reference in the same statement, before the next
        // Level call appends to the list. Level 1 is left without rewards.
        Level(0, 10, {"C", "A", "B"}).Rewards = {{TradeItem(Coins), 100}};
        Level(1, 20, {"B"});
        Level(2, 30, {"B"}).Rewards = {{TradeItem(Bandage), 1}};
        BatchPaying("A", {{TradeItem(Token), 15}});
        BatchPaying("B", {{TradeItem(Token), 30}});
        BatchPaying("C", {{TradeItem(Coins), 40}});
        // No level lists D, so a test has to name it in Progress.
        BatchPaying("D", {{TradeItem(Bandage), 2}, {TradeItem(Token), 1}});
        Row(Token, Trade::ETradeItemType::Currency);
        Row(Coins, Trade::ETradeItemType::Currency);
        Row(Bandage, Trade::ETradeItemType::Item);
        Row("Booster.Defibrillator", Trade::ETradeItemType::Booster);
        StorekeeperEntity& main = *storekeeper.CreateEntity();
        main.AddContainer(Zelk::Storekeeper::ContainerId(7));
        main.AddContainerType(Ecs::Storekeeper::EContainerType::Compound);
        // Makes sure the arena component exists before the first call of Arena or Model, with
        // level 0 and no batch chosen.
        Progress(0, Ui::Arena::ArenaBatchId::None());
    }
    // Runs before any member is destroyed, while the rows the table points to are still alive;
    // _rows is declared last and would otherwise go first.
    ~ArenaWorld() { tradeItems.Dispose(); }

    // Built on the first call, so a test can still change the asset and the fakes beforehand;
    // later calls return the same model. The database comes first because the model's needs refer
    // to it.
    Ui::Arena::ArenaModel& Model() {
        if (!database) database = std::make_unique<Ui::Arena::ArenaDatabase>(asset);
        if (!model)
            model = std::make_unique<Ui::Arena::ArenaModel>(Ui::Arena::ArenaModelNeeds{*database, inventory, tradeItems,
                                                                                       stacks, storekeeper, gifts,
                                                                                       statistics, analytics},
                                                            sharedProvider);
        return *model;
    }

    // States the whole progress anew: lists left out become empty and restarted becomes false,
    // whatever an earlier call set. The component is replaced when present, since it is set only
    // once.
    void Progress(std::int32_t level, Ui::Arena::ArenaBatchId batch, std::vector<std::int32_t> available = {},
                  std::vector<std::int32_t> received = {}, bool restarted = false) {
        if (shared.hasArena())
            shared.ReplaceArena(level, batch, 3, available, received, restarted);
        else
            shared.SetArena(level, batch, 3, available, received, restarted);
    }
    Ecs::ArenaComponent& Arena() { return shared.arena(); }
    std::int32_t Tokens() const { return inventory.Count(TradeItem(Token)); }
    // Sets the count outright and does not add to it.
    void Tokens(std::int32_t count) { inventory.Set(TradeItem(Token), count); }
    // The id must be one of the rows added in the constructor, as the result is dereferenced
    // without a check.
    const TradeImplementation::Assets::TradeItemEntry& Entry(const char* id) { return *tradeItems[TradeItem(id)]; }

    // Each counter as "name count/total".
    std::vector<std::string> Counters() const {
        std::vector<std::string> lines;
        // The total loses its fraction in the cast: a count of 2 with a total of 30.5 reads "2/30"
        // after the name.
        for (const auto& [name, entry] : statistics.entries)
            lines.push_back(name + " " + std::to_string(entry.Count) + "/" +
                            std::to_string(static_cast<std::int64_t>(entry.Total)));
        return lines;
    }

    // Members are built in the order declared, so what is passed to another member's initializer
    // must stand before it: shared before its provider, sent and time before analytics.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    StorekeeperContext storekeeper;
    Ui::Arena::ArenaDatabaseAsset asset;
    Support::Economy::CountingInventory inventory;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    RoomStacks stacks;
    Gifts gifts;
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    // Declared before the model so that it is destroyed after it.
    std::unique_ptr<Ui::Arena::ArenaDatabase> database;
    std::unique_ptr<Ui::Arena::ArenaModel> model;

private:
    // Appends a level and returns it for further setup; use the reference before adding another
    // level.
    Ui::Arena::ArenaLevelEntry& Level(std::int32_t number, std::int32_t tokens, std::vector<const char*> batches) {
        Ui::Arena::ArenaLevelEntry& level = asset.Levels.emplace_back();
        level.Level = number;
        level.TokensRequired = tokens;
        for (const char* batch : batches) level.Batches.push_back(Batch(batch));
        return level;
    }
    void BatchPaying(const char* id, std::vector<Ui::Arena::ArenaReward> rewards) {
        Ui::Arena::ArenaBatch& batch = asset.Batches.emplace_back();
        batch.Id = Batch(id);
        batch.Rewards = std::move(rewards);
    }
    void Row(const char* id, Trade::ETradeItemType type) {
        TradeImplementation::Assets::TradeItemEntry& row = _rows.emplace_back();
        row.Id = TradeItem(id);
        row.Type = type;
        // The table is given the row's address, so the id and type are filled in first and the row
        // must stay where it is.
        tradeItems.Add(row.Id, &row);
    }

    // A deque keeps its elements in place when it grows at the end; a vector could move them and
    // leave the table with dangling pointers.
    std::deque<TradeImplementation::Assets::TradeItemEntry> _rows;
};

} // namespace Support::Arena
