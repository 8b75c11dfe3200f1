/*
 * Checks the arena model's rules for wins, losses, level-ups, restarts and claims. The tests set a
 * stored progress and a token count in an ArenaWorld, call the model, then read back the progress,
 * the counters, the events sent, the items given and the log. A win pays the current batch's
 * rewards and then either raises the level, as often as the tokens allow, or steps the batch
 * rotation. Completing the last level marks a restart, which CheckRestarted finishes once the
 * rewards are claimed. The expected numbers rest on the world's own small table, so a change there
 * moves them.
 */
#include "progression/arena/ArenaModel.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/progression/arena/ArenaWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ArenaModelTest {

namespace {

using Support::Arena::ArenaWorld;
using Support::Arena::Bandage;
using Support::Arena::Batch;
using Support::Arena::Coins;
using Support::Arena::Token;
using Support::Arena::TradeItem;
using Ui::Arena::ArenaBatchId;

// The text expected in world.sent.calls for one report. The parameters are passed already quoted,
// numbers included.
std::string Event(const std::string& parameters) { return "Log(Arena, {" + parameters + "})"; }

// One operation of the model from a stored progress, and everything it leaves behind.
struct Case {
    // Shown in the trace when the case fails.
    const char* what;
    // The progress before the operation: level, batch and tokens held.
    std::int32_t level;
    const char* batch;
    std::int32_t tokens;
    // Takes the world and not the model, so a case can make several calls.
    std::function<void(ArenaWorld&)> act;
    // Afterwards.
    std::int32_t endLevel;
    // The batch to be fought next, after any rotation or level change.
    const char* endBatch;
    std::int32_t endTokens;
    // Levels whose rewards became claimable through the operation, in the order they were
    // completed.
    std::vector<std::int32_t> available;
    bool restarted;
    // Each entry is a name, how often it was counted and the total: one win of 30 tokens reads
    // 1/30, two fights 2/2.
    std::vector<std::string> counters;
    // Compared in order: a level-up is reported before the win that caused it.
    std::vector<std::string> events;
};

void Win(ArenaWorld& world) { world.Model().RewardForWinning(); }

TEST(ArenaModel, OperationsMoveTheProgressCountAndReport) {
    // A loss costs half of the batch's token reward, cut to a whole number and limited to what is
    // held: 15 x 0.5 = 7.5 takes 7, so 20 becomes 13 and 3 becomes 0. A win spends each completed
    // level's requirement and carries the rest: 5 + 30 = 35, less 10 and 20, leaves 5 at level 2.
    // The restart carries nothing over, so the 40 tokens reached at the last level end as 0.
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
             // Called twice to show that the event carries the running total, 1 and then 2, and
             // not the step.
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
        // A new world per case, as counters and sent events add up within one.
        ArenaWorld world;
        world.Progress(c.level, Batch(c.batch));
        world.Tokens(c.tokens);
        // Opened after the progress is set, so it holds what the operation logs.
        Platform::LogCapture log;
        c.act(world);
        EXPECT_EQ(world.Arena().Level, c.endLevel);
        EXPECT_EQ(world.Arena().CurrentBatch, Batch(c.endBatch));
        EXPECT_EQ(world.Tokens(), c.endTokens);
        EXPECT_EQ(world.Arena().RewardsAvailable, c.available);
        EXPECT_EQ(world.Arena().IsRestarted, c.restarted);
        EXPECT_EQ(world.Counters(), c.counters);
        EXPECT_EQ(world.sent.calls, c.events);
        // None of these cases may log an error, not even the count below zero.
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    }
}

TEST(ArenaModel, ALevelUpStartsTheFightFromItsFirstWaveAndARotationStepKeepsTheWave) {
    ArenaWorld world;
    // No wave is passed here, so the 3 expected below is the helper's own value, which the
    // rotation from B to C must leave alone.
    world.Progress(0, Batch("B"));
    world.Model().IncreaseArenaLevelIfPossible();
    EXPECT_EQ(world.Arena().Wave, 3);
    EXPECT_EQ(world.Arena().CurrentBatch, Batch("C"));
    // Exactly the requirement of level 0: reaching it is enough, it need not be exceeded.
    world.Tokens(10);
    world.Model().IncreaseArenaLevelIfPossible();
    EXPECT_EQ(world.Arena().Level, 1);
    EXPECT_EQ(world.Arena().Wave, 0);
}

TEST(ArenaModel, TheRotationGoesFirstFirstSecondThirdFirst) {
    // No progress is set, so no batch is stored yet. The current batch then reads as the first, C,
    // and the step from none gives the first as well, which is why C is fought twice at the start.
    ArenaWorld world;
    std::vector<std::string> fought;
    for (int fight = 0; fight < 5; ++fight) {
        fought.push_back(world.Model().GetCurrentBatch().Id.Value());
        // Without tokens the level cannot rise, so each call is a plain rotation step.
        world.Tokens(0);
        world.Model().IncreaseArenaLevelIfPossible();
    }
    EXPECT_EQ(fought, (std::vector<std::string>{"C", "C", "A", "B", "C"}));
}

TEST(ArenaModel, PricesAndAmountsReadTheCurrentBatch) {
    ArenaWorld world;
    world.Progress(0, Batch("A"));
    // Plenty of tokens, so that the limit to what is held does not hide the real punishment.
    world.Tokens(100);
    EXPECT_EQ(world.Model().GetRewardAmount(), 15);
    EXPECT_EQ(world.Model().GetPunishmentAmount(), 7);
    // With no batch stored, level 1 answers with its first one, B, which pays 30 and costs 15.
    world.Progress(1, ArenaBatchId::None());
    EXPECT_EQ(world.Model().GetRewardAmount(), 30);
    EXPECT_EQ(world.Model().GetPunishmentAmount(), 15);
    EXPECT_EQ(world.Model().GetCurrentLevel().TokensRequired, 20);
}

TEST(ArenaModel, ARestartWaitsForEveryAvailableRewardToBeClaimed) {
    ArenaWorld world;
    // The two lists are the rewards available and the ones received. Level 2 is still unclaimed
    // and the restart is already marked.
    world.Progress(0, Batch("C"), {0, 1, 2}, {0, 1}, true);
    world.Model().CheckRestarted();
    EXPECT_TRUE(world.Arena().IsRestarted);
    EXPECT_EQ(world.Arena().RewardsAvailable, (std::vector<std::int32_t>{0, 1, 2}));
    // While a reward is open the call changes nothing, so the player can still claim it.
    EXPECT_EQ(world.Arena().RewardsReceived, (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(world.sent.calls.empty());

    // Now both lists hold the same levels, and the next check clears them together with the mark
    // and reports one restart.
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
    // Still the one event from the real restart above.
    EXPECT_EQ(world.sent.calls.size(), 1u);
}

TEST(ArenaModel, ClaimsGiveByKindOfTradeItem) {
    // One claim, and where it should arrive: the token count, the coins in the inventory, or the
    // items given.
    struct Claim {
        const char* item;
        std::int32_t quantity;
        std::int32_t tokens;
        std::int32_t coins;
        std::vector<std::string> given;
        std::vector<std::string> counters;
        std::vector<std::string> events;
    };
    // Tokens are counted by amount under a counter of their own, whereas coins and items count as
    // one reward whatever the quantity. Of the three, the item alone sends an event, with its name
    // and quantity joined as Bandage_2.
    const std::vector<Claim> claims = {
        {Token, 4, 4, 0, {}, {"Arena.Tokens.Received 1/4"}, {}},
        {Coins, 100, 0, 100, {}, {"Arena.Rewards.Received 1/1"}, {}},
        {Bandage, 2, 0, 0, {"Bandage 2"}, {"Arena.Rewards.Received 1/1"}, {Event("\"Reward\": \"Bandage_2\"")}},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(c.item);
        ArenaWorld world;
        // Claim takes the trade entry itself, so the id is looked up in the world first.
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
    // The result points at the same entry the world holds, which the caller can pass on to a
    // claim.
    EXPECT_EQ(coins.Entry, &world.Entry(Coins));
    // An empty list shows that the room was never asked for, not merely that it was enough.
    EXPECT_TRUE(world.stacks.checks.empty());
    // Room for exactly 2 lets 2 through and refuses 3, so the limit itself still fits.
    world.stacks.room = 2;
    EXPECT_TRUE(world.Model().GetItemAndCheckEnoughSpace(TradeItem(Bandage), 2).Enough);
    EXPECT_FALSE(world.Model().GetItemAndCheckEnoughSpace(TradeItem(Bandage), 3).Enough);
    EXPECT_EQ(world.stacks.checks, (std::vector<std::string>{"7 Bandage 2", "7 Bandage 3"}));
    // An unknown item is an error and not a "does not fit" answer.
    EXPECT_THROW(static_cast<void>(world.Model().GetItemAndCheckEnoughSpace(TradeItem("Nothing"), 1)),
                 Platform::Exception);
}

TEST(ArenaModel, AWonRewardThatDoesNotFitIsLoggedAndStillGiven) {
    // The batch gives 2 bandages and 1 token, so room 2 just fits and room 1 is one short.
    for (const std::int32_t room : {2, 1}) {
        SCOPED_TRACE(room);
        ArenaWorld world;
        world.Progress(1, Batch("D"));
        world.stacks.room = room;
        Platform::LogCapture log;
        world.Model().RewardForWinning();
        // The same for both rooms: the shortage is logged, but the player does not lose the
        // reward.
        EXPECT_EQ(world.gifts.given, (std::vector<std::string>{"Bandage 2"}));
        EXPECT_EQ(world.Tokens(), 1);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), room < 2 ? 1u : 0u);
        if (room < 2) {
            // The message is matched word for word, so rewording it in the model breaks this test.
            EXPECT_NE(log.Lines()[0].text.find("Not enough space! There are a problem!"), std::string::npos);
        }
    }
}

// The stored progress comes from the save: a level past the table, or a batch it lacks, starts
// over instead of failing every fight and every look at the board.
TEST(ArenaModel, AStoredProgressTheTableLacksReadsAsTheStartWithOneError) {
    // A stored progress and what the model should read in its place.
    struct Stored {
        const char* what;
        std::int32_t level;
        const char* batch;
        std::int32_t readLevel;
        const char* readBatch;
    };
    // A bad level falls back to level 0 and its first batch, C, even when the stored batch exists
    // in the table. A bad batch alone keeps the level and gives that level's first batch, B at
    // level 1. Level 3 is already past the table, whose last level is 2.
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
        // At level 1 batch B would cost 15, so the zero there comes from having no tokens to take.
        EXPECT_EQ(world.Model().GetPunishmentAmount(), 0);
        world.Model().RewardForWinning();
        // Four calls have read the bad progress by now, and together they log one error, not one
        // each.
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        // The claimable rewards stay as they were.
        ASSERT_FALSE(world.Arena().RewardsAvailable.empty());
        // Just the front is compared, because the win can add to the list: at level 1 the 30
        // tokens of B cover the 20 required, so level 1 follows the stored 0.
        EXPECT_EQ(world.Arena().RewardsAvailable.front(), 0);
    }
}

} // namespace

} // namespace ArenaModelTest
