#include "progression/arena/ArenaModel.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "progression/arena/ArenaDatabase.h"
#include "services/analytics/AnalyticsController.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Trade::ETradeItemType;
using TradeImplementation::Assets::TradeItemEntry;
using Ui::Arena::ArenaBatchId;
using Ui::Arena::ArenaDatabase;
using Ui::Arena::ArenaDatabaseAsset;
using Ui::Arena::ArenaLevelEntry;
using Ui::Arena::ArenaModel;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemAmount;
using Zelk::Storekeeper::ItemId;

constexpr const char* Token = "Arena.Token";
constexpr const char* Coins = "Currency.Coins";
constexpr const char* Bandage = "Bandage";

ArenaBatchId Batch(const char* id) { return ArenaBatchId(std::string(id)); }
Trade::TradeItemId TradeItem(const char* id) { return Trade::TradeItemId(std::string(id)); }

// Room for a number of items in the main container; every space check is written down.
class RoomStacks final : public Zelk::Storekeeper::IStackManipulator {
public:
    using ItemInstanceId = Zelk::Storekeeper::ItemInstanceId;
    bool IsEnoughSpace(ContainerId container, std::span<const ItemAmount> entries) override {
        std::int32_t wanted = 0;
        for (const ItemAmount& entry : entries) {
            checks.push_back(std::to_string(container.Value()) + " " + entry.first.Value() + " " +
                             std::to_string(entry.second));
            wanted += entry.second;
        }
        return wanted <= room;
    }
    bool Put(ContainerId, const ItemId&, std::int32_t) override { return false; }
    std::pair<bool, std::int32_t> PutAny(ContainerId, const ItemId&, std::int32_t) override { return {false, 0}; }
    void Remove(ContainerId, const ItemId&, std::int32_t) override {}
    void RemoveAll(ContainerId, const ItemId&) override {}
    bool IsEnoughSpace(ContainerId, const ItemId&, std::int32_t) override { return false; }
    std::int32_t Count(ContainerId, const ItemId&) override { return 0; }
    bool Contains(ContainerId, const ItemId&) override { return false; }
    std::pair<bool, ItemId> ContainsAnyOf(ContainerId, std::span<const ItemId>) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, const ItemId&) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, std::span<const ItemId>) override {
        return {false, {}};
    }
    bool FindAllInstancesOf(ContainerId, std::span<const ItemId>, std::vector<ItemInstanceId>&) override {
        return false;
    }
    void PackedItems(ContainerId, std::vector<ItemAmount>&, bool) override {}
    std::int32_t GetAvailableSpace(ContainerId, const ItemId&) override { return room; }

    std::int32_t room = 100;
    std::vector<std::string> checks;
};

// Every give to the player, as "item quantity".
class Gifts final : public ::Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    bool Give(InstanceId, const ItemId&, std::int32_t) override { return false; }
    bool GiveToPlayer(const ItemId& item, std::int32_t quantity) override {
        given.push_back(item.Value() + " " + std::to_string(quantity));
        return true;
    }
    std::vector<std::string> given;
};

// The arena of a gameplay scene: three levels needing 10, 20 and 30 tokens. Level 0 rotates C (no
// tokens), A (15 tokens) and B (30 tokens); levels 1 and 2 fight B. D pays two bandages and a token.
class ArenaWorld {
public:
    ArenaWorld() {
        shared.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        asset.PunishmentPercent = 0.5f;
        asset.DefaultCost = 20;
        asset.TokenCost = 2;
        Level(0, 10, {"C", "A", "B"}).Rewards = {{TradeItem(Coins), 100}};
        Level(1, 20, {"B"});
        Level(2, 30, {"B"}).Rewards = {{TradeItem(Bandage), 1}};
        BatchPaying("A", {{TradeItem(Token), 15}});
        BatchPaying("B", {{TradeItem(Token), 30}});
        BatchPaying("C", {{TradeItem(Coins), 40}});
        BatchPaying("D", {{TradeItem(Bandage), 2}, {TradeItem(Token), 1}});
        Row(Token, ETradeItemType::Currency);
        Row(Coins, ETradeItemType::Currency);
        Row(Bandage, ETradeItemType::Item);
        Row("Booster.Defibrillator", ETradeItemType::Booster);
        StorekeeperEntity& main = *storekeeper.CreateEntity();
        main.AddContainer(ContainerId(7));
        main.AddContainerType(Ecs::Storekeeper::EContainerType::Compound);
        Progress(0, ArenaBatchId::None());
    }
    ~ArenaWorld() { tradeItems.Dispose(); }

    ArenaModel& Model() {
        if (!database) database = std::make_unique<ArenaDatabase>(asset);
        if (!model)
            model = std::make_unique<ArenaModel>(Ui::Arena::ArenaModelNeeds{*database, inventory, tradeItems, stacks,
                                                                            storekeeper, gifts, statistics, analytics},
                                                 sharedProvider);
        return *model;
    }

    void Progress(std::int32_t level, ArenaBatchId batch, std::vector<std::int32_t> available = {},
                  std::vector<std::int32_t> received = {}, bool restarted = false) {
        if (shared.hasArena())
            shared.ReplaceArena(level, batch, 3, available, received, restarted);
        else
            shared.SetArena(level, batch, 3, available, received, restarted);
    }
    Ecs::ArenaComponent& Arena() { return shared.arena(); }
    std::int32_t Tokens() const { return inventory.Count(TradeItem(Token)); }
    void Tokens(std::int32_t count) { inventory.Set(TradeItem(Token), count); }
    const TradeItemEntry& Entry(const char* id) { return *tradeItems[TradeItem(id)]; }

    // Each counter as "name count/total".
    std::vector<std::string> Counters() const {
        std::vector<std::string> lines;
        for (const auto& [name, entry] : statistics.entries)
            lines.push_back(name + " " + std::to_string(entry.Count) + "/" +
                            std::to_string(static_cast<std::int64_t>(entry.Total)));
        return lines;
    }

    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    StorekeeperContext storekeeper;
    ArenaDatabaseAsset asset;
    Support::Economy::CountingInventory inventory;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    RoomStacks stacks;
    Gifts gifts;
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    std::unique_ptr<ArenaDatabase> database;
    std::unique_ptr<ArenaModel> model;

private:
    ArenaLevelEntry& Level(std::int32_t number, std::int32_t tokens, std::vector<const char*> batches) {
        ArenaLevelEntry& level = asset.Levels.emplace_back();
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
    void Row(const char* id, ETradeItemType type) {
        TradeItemEntry& row = _rows.emplace_back();
        row.Id = TradeItem(id);
        row.Type = type;
        tradeItems.Add(row.Id, &row);
    }

    std::deque<TradeItemEntry> _rows;
};

std::string Event(const std::string& parameters) { return "Log(Arena, {" + parameters + "})"; }

// One operation of the model from a stored progress, and everything it leaves behind.
struct Case {
    const char* what;
    std::int32_t level;
    const char* batch;
    std::int32_t tokens;
    std::function<void(ArenaWorld&)> act;
    // Afterwards.
    std::int32_t endLevel;
    const char* endBatch;
    std::int32_t endTokens;
    std::vector<std::int32_t> available;
    bool restarted;
    std::vector<std::string> counters;
    std::vector<std::string> events;
};

void Win(ArenaWorld& world) { world.Model().RewardForWinning(); }

TEST(ArenaModel, OperationsMoveTheProgressCountAndReport) {
    const std::vector<Case> cases = {
        {"a loss takes half the token reward, truncated: 7 of 15",
         0,
         "A",
         20,
         [](ArenaWorld& w) { w.Model().PunishForLose(); },
         0,
         "A",
         13,
         {},
         false,
         {"Arena.Lose 1/1"},
         {Event("\"Lose\": \"1\"")}},
        {"a loss never takes more than is held",
         0,
         "A",
         3,
         [](ArenaWorld& w) { w.Model().PunishForLose(); },
         0,
         "A",
         0,
         {},
         false,
         {"Arena.Lose 1/1"},
         {Event("\"Lose\": \"1\"")}},
        {"a count below zero loses nothing",
         0,
         "A",
         -4,
         [](ArenaWorld& w) { w.Model().PunishForLose(); },
         0,
         "A",
         -4,
         {},
         false,
         {"Arena.Lose 1/1"},
         {Event("\"Lose\": \"1\"")}},
        {"a tokenless batch costs nothing",
         0,
         "C",
         9,
         [](ArenaWorld& w) { w.Model().PunishForLose(); },
         0,
         "C",
         9,
         {},
         false,
         {"Arena.Lose 1/1"},
         {Event("\"Lose\": \"1\"")}},
        {"a surrender counts a loss too",
         0,
         "A",
         20,
         [](ArenaWorld& w) { w.Model().PunishForSurrender(); },
         0,
         "A",
         13,
         {},
         false,
         {"Arena.Lose 1/1", "Arena.Surrender 1/1"},
         {Event("\"Lose\": \"1\", \"Surrender\": \"1\"")}},
        {"the countdown counts a fight",
         1,
         "B",
         0,
         [](ArenaWorld& w) {
             w.Model().BeginBattle();
             w.Model().BeginBattle();
         },
         1,
         "B",
         0,
         {},
         false,
         {"Arena.Fights 2/2"},
         {Event("\"Fights\": \"1\""), Event("\"Fights\": \"2\"")}},
        {"a new player's first win without a level fights the first batch again",
         0,
         "",
         0,
         Win,
         0,
         "C",
         0,
         {},
         false,
         {"Arena.Rewards.Received 1/1", "Arena.Win 1/1"},
         {Event("\"Win\": \"1\", \"Tokens\": \"0\"")}},
        {"the next win moves to the second batch",
         0,
         "C",
         0,
         Win,
         0,
         "A",
         0,
         {},
         false,
         {"Arena.Rewards.Received 1/1", "Arena.Win 1/1"},
         {Event("\"Win\": \"1\", \"Tokens\": \"0\"")}},
        {"two levels in one win: 5 + 30 tokens pay 10 and 20",
         0,
         "B",
         5,
         Win,
         2,
         "B",
         5,
         {0, 1},
         false,
         {"Arena.LevelUp 2/2", "Arena.Tokens.Received 1/30", "Arena.Win 1/1"},
         {Event("\"LevelUp\": \"1\""), Event("\"LevelUp\": \"2\""), Event("\"Win\": \"1\", \"Tokens\": \"30\"")}},
        {"the last level completed restarts at level 0 with no tokens",
         2,
         "B",
         10,
         Win,
         0,
         "C",
         0,
         {2},
         true,
         {"Arena.Done 1/1", "Arena.LevelUp 1/1", "Arena.Tokens.Received 1/30", "Arena.Win 1/1"},
         {Event("\"Done\": \"1\""), Event("\"LevelUp\": \"1\""), Event("\"Win\": \"1\", \"Tokens\": \"30\"")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArenaWorld world;
        world.Progress(c.level, Batch(c.batch));
        world.Tokens(c.tokens);
        Platform::LogCapture log;
        c.act(world);
        EXPECT_EQ(world.Arena().Level, c.endLevel);
        EXPECT_EQ(world.Arena().CurrentBatch, Batch(c.endBatch));
        EXPECT_EQ(world.Tokens(), c.endTokens);
        EXPECT_EQ(world.Arena().RewardsAvailable, c.available);
        EXPECT_EQ(world.Arena().IsRestarted, c.restarted);
        EXPECT_EQ(world.Counters(), c.counters);
        EXPECT_EQ(world.sent.calls, c.events);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    }
}

TEST(ArenaModel, ALevelUpStartsTheFightFromItsFirstWaveAndARotationStepKeepsTheWave) {
    ArenaWorld world;
    world.Progress(0, Batch("B"));
    world.Model().IncreaseArenaLevelIfPossible();
    EXPECT_EQ(world.Arena().Wave, 3);
    EXPECT_EQ(world.Arena().CurrentBatch, Batch("C"));
    world.Tokens(10);
    world.Model().IncreaseArenaLevelIfPossible();
    EXPECT_EQ(world.Arena().Level, 1);
    EXPECT_EQ(world.Arena().Wave, 0);
}

TEST(ArenaModel, TheRotationGoesFirstFirstSecondThirdFirst) {
    ArenaWorld world;
    std::vector<std::string> fought;
    for (int fight = 0; fight < 5; ++fight) {
        fought.push_back(world.Model().GetCurrentBatch().Id.Value());
        world.Tokens(0);
        world.Model().IncreaseArenaLevelIfPossible();
    }
    EXPECT_EQ(fought, (std::vector<std::string>{"C", "C", "A", "B", "C"}));
}

TEST(ArenaModel, PricesAndAmountsReadTheCurrentBatch) {
    ArenaWorld world;
    world.Progress(0, Batch("A"));
    world.Tokens(100);
    EXPECT_EQ(world.Model().GetRewardAmount(), 15);
    EXPECT_EQ(world.Model().GetPunishmentAmount(), 7);
    world.Progress(1, ArenaBatchId::None());
    EXPECT_EQ(world.Model().GetRewardAmount(), 30);
    EXPECT_EQ(world.Model().GetPunishmentAmount(), 15);
    EXPECT_EQ(world.Model().GetCurrentLevel().TokensRequired, 20);
}

TEST(ArenaModel, ARestartWaitsForEveryAvailableRewardToBeClaimed) {
    ArenaWorld world;
    world.Progress(0, Batch("C"), {0, 1, 2}, {0, 1}, true);
    world.Model().CheckRestarted();
    EXPECT_TRUE(world.Arena().IsRestarted);
    EXPECT_EQ(world.Arena().RewardsAvailable, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(world.Arena().RewardsReceived, (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(world.sent.calls.empty());

    world.Arena().RewardsReceived.push_back(2);
    world.Model().CheckRestarted();
    EXPECT_FALSE(world.Arena().IsRestarted);
    EXPECT_TRUE(world.Arena().RewardsAvailable.empty());
    EXPECT_TRUE(world.Arena().RewardsReceived.empty());
    EXPECT_EQ(world.Counters(), (std::vector<std::string>{"Arena.Restart 1/1"}));
    EXPECT_EQ(world.sent.calls, (std::vector<std::string>{Event("\"Restart\": \"1\"")}));

    // Without a restart, equal lists are left as they are.
    world.Progress(1, Batch("B"), {0}, {0}, false);
    world.Model().CheckRestarted();
    EXPECT_EQ(world.Arena().RewardsAvailable, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(world.sent.calls.size(), 1u);
}

TEST(ArenaModel, ClaimsGiveByKindOfTradeItem) {
    struct Claim {
        const char* item;
        std::int32_t quantity;
        std::int32_t tokens;
        std::int32_t coins;
        std::vector<std::string> given;
        std::vector<std::string> counters;
        std::vector<std::string> events;
    };
    const std::vector<Claim> claims = {
        {Token, 4, 4, 0, {}, {"Arena.Tokens.Received 1/4"}, {}},
        {Coins, 100, 0, 100, {}, {"Arena.Rewards.Received 1/1"}, {}},
        {Bandage, 2, 0, 0, {"Bandage 2"}, {"Arena.Rewards.Received 1/1"}, {Event("\"Reward\": \"Bandage_2\"")}},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(c.item);
        ArenaWorld world;
        world.Model().Claim(world.Entry(c.item), c.quantity);
        EXPECT_EQ(world.Tokens(), c.tokens);
        EXPECT_EQ(world.inventory.Count(TradeItem(Coins)), c.coins);
        EXPECT_EQ(world.gifts.given, c.given);
        EXPECT_EQ(world.Counters(), c.counters);
        EXPECT_EQ(world.sent.calls, c.events);
    }
}

TEST(ArenaModel, OnlyItemsAskForRoomInTheMainContainer) {
    ArenaWorld world;
    const auto coins = world.Model().GetItemAndCheckEnoughSpace(TradeItem(Coins), 1000);
    EXPECT_TRUE(coins.Enough);
    EXPECT_EQ(coins.Entry, &world.Entry(Coins));
    EXPECT_TRUE(world.stacks.checks.empty());
    world.stacks.room = 2;
    EXPECT_TRUE(world.Model().GetItemAndCheckEnoughSpace(TradeItem(Bandage), 2).Enough);
    EXPECT_FALSE(world.Model().GetItemAndCheckEnoughSpace(TradeItem(Bandage), 3).Enough);
    EXPECT_EQ(world.stacks.checks, (std::vector<std::string>{"7 Bandage 2", "7 Bandage 3"}));
    EXPECT_THROW(static_cast<void>(world.Model().GetItemAndCheckEnoughSpace(TradeItem("Nothing"), 1)),
                 Platform::Exception);
}

TEST(ArenaModel, AWonRewardThatDoesNotFitIsLoggedAndStillGiven) {
    for (const std::int32_t room : {2, 1}) {
        SCOPED_TRACE(room);
        ArenaWorld world;
        world.Progress(1, Batch("D"));
        world.stacks.room = room;
        Platform::LogCapture log;
        world.Model().RewardForWinning();
        EXPECT_EQ(world.gifts.given, (std::vector<std::string>{"Bandage 2"}));
        EXPECT_EQ(world.Tokens(), 1);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), room < 2 ? 1u : 0u);
        if (room < 2) {
            EXPECT_NE(log.Lines()[0].text.find("Not enough space! There are a problem!"), std::string::npos);
        }
    }
}

// The stored progress comes from the save: a level past the table, or a batch it lacks, starts
// over instead of failing every fight and every look at the board.
TEST(ArenaModel, AStoredProgressTheTableLacksReadsAsTheStartWithOneError) {
    struct Stored {
        const char* what;
        std::int32_t level;
        const char* batch;
        std::int32_t readLevel;
        const char* readBatch;
    };
    const std::vector<Stored> cases = {
        {"a level past the table", 7, "A", 0, "C"},
        {"a negative level", -1, "", 0, "C"},
        {"a batch the table lacks", 1, "Gone", 1, "B"},
        {"both", 3, "Gone", 0, "C"},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        ArenaWorld world;
        world.Progress(c.level, Batch(c.batch), {0}, {}, false);
        Platform::LogCapture log;
        EXPECT_EQ(world.Model().GetCurrentBatch().Id, Batch(c.readBatch));
        EXPECT_EQ(world.Model().GetCurrentLevel().Level, c.readLevel);
        EXPECT_EQ(world.Model().GetPunishmentAmount(), 0);
        world.Model().RewardForWinning();
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        // The claimable rewards stay as they were.
        ASSERT_FALSE(world.Arena().RewardsAvailable.empty());
        EXPECT_EQ(world.Arena().RewardsAvailable.front(), 0);
    }
}

} // namespace
