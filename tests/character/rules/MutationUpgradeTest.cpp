// Taking a mutation's next level: the parents that gate it, its price, paying by point or through
// the store, the outstanding purchases, and the player's coins flag.

#include "MutationWorld.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "platform/core/LogSink.h"
#include "support/ui/framework/popups/PricedProduct.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::MutationElement;
using Ecs::Umpire::BranchId;
using Ecs::Umpire::EMutationUpgradeRequirement;
using Ecs::Umpire::MutationId;
using Ecs::Umpire::MutationParent;
using MutationTests::MutationWorld;
using testing::ElementsAre;
using testing::HasSubstr;
using Trade::EPurchaseResult;

// Drives the upgrade controller from the tap to the granted level. Upgrade picks the level after
// the held one and Buy takes the level it is told; both pay with a mutation point if there is one
// and otherwise go to the store. A paid level becomes a request on the player, which a later frame
// turns into a held level. With no player around it stays pending, and its payment stays held
// until a player has the request. The fixture records the answers, and the world's fake store,
// shop and analytics record the calls made to them.
MutationElement E(const char* id, std::int32_t level) { return {MutationId(id), level}; }

const BranchId Beast("Beast");

// Sets the held levels directly: the gate reads only the held list.
void HoldLevels(UmpireEntity& entity, std::vector<MutationElement> held) {
    entity.ReplaceCurrentMutations(std::make_shared<std::vector<MutationElement>>(std::move(held)));
}

// What one call of the upgrade callback was given, kept so that tests can check the number and
// order of answers too.
struct Answer {
    EPurchaseResult result;
    MutationElement element;
};

class MutationUpgrade : public testing::Test {
protected:
    MutationUpgrade() : player(world.Player()) { world.Frame(); }

    // The return type is written in full because the fixture has the same name as the callback
    // type. The callback writes into this fixture's answers, so it must not be called after the
    // fixture is gone.
    Ecs::Umpire::MutationUpgrade Record() {
        return [this](EPurchaseResult result, const MutationElement& element) { answers.push_back({result, element}); };
    }
    // Reads the fixture's own player. Tests that destroy that player look at the new entity's list
    // instead.
    std::vector<MutationElement> Requests() const { return *player.imposedMutations().List; }

    // Declared before player, which refers to an entity this world owns.
    MutationWorld world;
    UmpireEntity& player;
    std::vector<Answer> answers;
};

TEST_F(MutationUpgrade, ParentsGateTheNextLevel) {
    struct Case {
        const char* name;
        std::vector<MutationElement> held;
        const char* mutation;
        bool upgradable;
        // Can be empty although the upgrade is refused: a mutation at its maximum has no level
        // left to take and no parent to blame.
        std::vector<std::string> blockers;
    };
    // One by one means the parent must have reached the level about to be taken. With Hide at 1
    // the next is 2, and Claws 2 is enough; with Hide at 2 the next is 3, and Claws 2 blocks. Skin
    // asks for Claws 3 whatever its own level. Heart asks for Claws at its maximum, which is 3,
    // while Hide at 1 is enough for it.
    const Case cases[] = {
        {"one by one: at 2 allows 2", {E("Claws", 2), E("Hide", 1)}, "Hide", true, {}},
        {"one by one: at 2 not 3", {E("Claws", 2), E("Hide", 2)}, "Hide", false, {"Claws"}},
        {"level 3 blocks at 2", {E("Claws", 2)}, "Skin", false, {"Claws"}},
        {"level 3 frees at 3", {E("Claws", 3)}, "Skin", true, {}},
        {"not held blocks one by one", {}, "Hide", false, {"Claws"}},
        {"not held blocks a level", {}, "Skin", false, {"Claws"}},
        {"not held blocks a full upgrade, in parent order", {}, "Heart", false, {"Claws", "Hide"}},
        {"full upgrade below the maximum", {E("Claws", 2), E("Hide", 1)}, "Heart", false, {"Claws"}},
        {"full upgrade at the maximum", {E("Claws", 3), E("Hide", 1)}, "Heart", true, {}},
        {"no parents", {}, "Claws", true, {}},
        {"at its maximum", {E("Claws", 3)}, "Claws", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldLevels(player, c.held);
        EXPECT_EQ(world.upgrades.CanBeUpgrade(player, Beast, MutationId(c.mutation)), c.upgradable);
        std::vector<std::string> blockers;
        for (const auto& id : world.upgrades.RequiredNow(player, Beast, MutationId(c.mutation)))
            blockers.push_back(id.Value());
        EXPECT_EQ(blockers, c.blockers);
    }
}

TEST_F(MutationUpgrade, ARequirementOfNoKnownKindDoesNotBlockAHeldParent) {
    HoldLevels(player, {E("Claws", 1)});
    const MutationParent odd{MutationId("Claws"), static_cast<EMutationUpgradeRequirement>(7), 99};
    // The result is true when the parent stands in the way. Claws is held at 1, below both the 99
    // asked for and the level 50 to be taken, yet an unknown kind compares neither.
    EXPECT_FALSE(world.upgrades.IsApplicable(player, odd, 50));
    const MutationParent absent{MutationId("Hide"), static_cast<EMutationUpgradeRequirement>(7), 0};
    // A parent that is not held blocks before its kind is looked at, even with a required level of
    // 0.
    EXPECT_TRUE(world.upgrades.IsApplicable(player, absent, 1));
}

TEST_F(MutationUpgrade, AMutationTheBranchDoesNotListHasNoParents) {
    EXPECT_TRUE(world.upgrades.CanBeUpgrade(player, BranchId("Beast"), MutationId("Claws")));
    MutationWorld other(MutationTests::DefaultMutations, R"([{"Id": "Plain", "Mutations": []}])");
    UmpireEntity& entity = other.Player(2);
    // In Beast, Heart is blocked by Claws and Hide. Here the branch has no element for it, so
    // there are no parents to check, and its first level is free to take.
    EXPECT_TRUE(other.upgrades.CanBeUpgrade(entity, BranchId("Plain"), MutationId("Heart")));
    EXPECT_TRUE(other.upgrades.RequiredNow(entity, BranchId("Plain"), MutationId("Heart")).empty());
}

TEST_F(MutationUpgrade, APriceDropsItsFractionAndSaturates) {
    EXPECT_EQ(world.upgrades.GetPrice(MutationId("Claws"), 1), 100);
    MutationWorld priced(R"([{"Id": "Gold", "Levels": [
                             {"Level": 1, "ProductId": "Product.Huge", "Effects": [{"Parameter": "Health"}]},
                             {"Level": 2, "ProductId": "Product.Missing", "Effects": [{"Parameter": "Health"}]}]}])",
                         "[]");
    priced.products.Add(Trade::ProductId("Product.Huge"),
                        std::make_shared<PopupTests::PricedProduct>("Product.Huge", 1e12));
    // A price of 1e12 does not fit 32 bits. It stops at the largest value, 2147483647, because a
    // plain conversion of such a number has no defined result.
    EXPECT_EQ(priced.upgrades.GetPrice(MutationId("Gold"), 1), std::numeric_limits<std::int32_t>::max());
    Platform::LogCapture log;
    // No value rather than 0, so a level whose product is missing cannot be taken for a free one.
    EXPECT_EQ(priced.upgrades.GetPrice(MutationId("Gold"), 2), std::nullopt);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("Product.Missing"));
}

TEST_F(MutationUpgrade, APointPaysAtOnceAndTheLevelIsInForceAFrameLater) {
    world.inventory.Add(Trade::TradeItemIdKeys::MutationPoint, 1);
    // A point is tried before the store, so the answer comes inside this call and nothing is
    // bought.
    world.upgrades.Upgrade(player, MutationId("Claws"), Record());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, EPurchaseResult::Success);
    EXPECT_EQ(answers[0].element, E("Claws", 1));
    EXPECT_TRUE(MutationWorld::Current(player).empty()); // not yet in force when told
    EXPECT_EQ(world.inventory.Count(Trade::TradeItemIdKeys::MutationPoint), 0);
    EXPECT_TRUE(world.store.bought.empty());
    EXPECT_THAT(world.analytics.calls, ElementsAre("Send Claws.1"));
    world.Frame();
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{E("Claws", 1)}));
    // The next upgrade asks for the next level.
    world.inventory.Add(Trade::TradeItemIdKeys::MutationPoint, 1);
    // The frame has made level 1 held, and the next level is counted from the held list, hence 2.
    // A caller that wants no answer may pass no callback.
    world.upgrades.Upgrade(player, MutationId("Claws"), nullptr);
    EXPECT_EQ(Requests(), (std::vector<MutationElement>{E("Claws", 2)}));
}

TEST_F(MutationUpgrade, WithoutAPointAPaidLevelSpendsTheOutcomeAndIsGranted) {
    // The world already sells a product under this id. It is taken out first so that one with an
    // outcome can stand in its place.
    world.products.Remove(Trade::ProductId("Product.Claws.1"));
    Trade::ItemRecord token;
    token.Id = Trade::TradeItemId("Mutation.Token");
    token.Quantity = 2;
    world.products.Add(Trade::ProductId("Product.Claws.1"),
                       std::make_shared<PopupTests::PricedProduct>("Product.Claws.1", 100, Trade::Outcome(token)));
    world.upgrades.Upgrade(player, MutationId("Claws"), Record());
    ASSERT_THAT(world.store.bought, ElementsAre("Product.Claws.1"));
    // The purchase is still open at the store, and the callback waits for the store's answer.
    EXPECT_TRUE(answers.empty());
    world.inventory.Add(token.Id, 2); // what the store hands out before it answers
    world.store.Answer(EPurchaseResult::Success);
    // The two tokens the store handed out are taken back in exchange for the level. Left in place,
    // the player would have both the level and the tokens.
    EXPECT_EQ(world.inventory.Count(token.Id), 0);
    EXPECT_EQ(Requests(), (std::vector<MutationElement>{E("Claws", 1)}));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, EPurchaseResult::Success);
    // A level paid by point sends the first event alone. The purchase event belongs to the store
    // path and comes second.
    EXPECT_THAT(world.analytics.calls, ElementsAre("Send Claws.1", "Purchase Product.Claws.1"));
    world.Frame();
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{E("Claws", 1)}));
}

TEST_F(MutationUpgrade, StoreResultsOtherThanSuccessGrantNothing) {
    struct Case {
        EPurchaseResult result;
        std::vector<std::string> shop;
    };
    // No coins offer is current yet, so a shortage opens the shop at its coins.
    const Case cases[] = {{EPurchaseResult::NotEnoughCurrency, {"Open Coins"}}, {EPurchaseResult::Failure, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // The cases share one world, so what the first one recorded is cleared before the second.
        world.shop.calls.clear();
        answers.clear();
        // Makes the store answer inside the call instead of waiting for Answer.
        world.store.instant = c.result;
        world.upgrades.Upgrade(player, MutationId("Claws"), Record());
        EXPECT_EQ(world.shop.calls, c.shop);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, c.result);
        // The callback names the level that was asked for even when it was not granted, so the
        // caller knows which attempt failed.
        EXPECT_EQ(answers[0].element, E("Claws", 1));
        EXPECT_TRUE(Requests().empty());
        EXPECT_TRUE(world.analytics.calls.empty());
        // A failed purchase must leave nothing outstanding, or the next try for the same level
        // would be turned away as a repeat.
        EXPECT_FALSE(world.upgrades.HasPending());
    }
}

TEST_F(MutationUpgrade, AMissingLevelLogsItsTwoTextsAndCallsNothing) {
    Platform::LogCapture log;
    // Buy takes the level as given, so a level the row lacks can reach it. It stops before any
    // payment, and the callback is not called, so a caller must not count on an answer here.
    world.upgrades.Buy(player, MutationId("Claws"), 9, Record());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("[MutationUpgradeController]"));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("9 level don't exits"));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(world.store.bought.empty());
    EXPECT_TRUE(Requests().empty());
}

TEST_F(MutationUpgrade, ADoubleTapPaysOnce) {
    // Waiting at the store.
    world.upgrades.Upgrade(player, MutationId("Claws"), Record());
    Platform::LogCapture log;
    // The first purchase is still open, so this one is logged and dropped: no second payment and
    // no second answer.
    world.upgrades.Upgrade(player, MutationId("Claws"), Record());
    EXPECT_EQ(world.store.bought.size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    world.store.Answer(EPurchaseResult::Success);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Requests(), (std::vector<MutationElement>{E("Claws", 1)}));

    // Waiting in the request list, paid by points.
    world.inventory.Add(Trade::TradeItemIdKeys::MutationPoint, 2);
    world.upgrades.Buy(player, MutationId("Hide"), 1, Record());
    // No frame has run, so Hide 1 is requested but not yet held. The request list must be checked
    // as well as the held one, or the second point would go for the same level.
    world.upgrades.Buy(player, MutationId("Hide"), 1, Record());
    EXPECT_EQ(world.inventory.Count(Trade::TradeItemIdKeys::MutationPoint), 1);
    // One answer from the store for Claws and one from the point for Hide; the repeats gave none.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(Requests(), (std::vector<MutationElement>{E("Claws", 1), E("Hide", 1)}));
}

TEST_F(MutationUpgrade, APaidLevelReachesTheCurrentPlayerWhenTheBuyerIsGone) {
    world.upgrades.Upgrade(player, MutationId("Claws"), Record());
    player.Destroy(); // retained by the purchase, so the answer can tell
    // The new player is there before the store answers, so the level goes straight to it as a
    // request and does not become pending.
    UmpireEntity& next = world.Player(2);
    world.store.Answer(EPurchaseResult::Success);
    EXPECT_EQ(*next.imposedMutations().List, (std::vector<MutationElement>{E("Claws", 1)}));
    ASSERT_EQ(answers.size(), 1u);
    world.Frame();
    EXPECT_EQ(MutationWorld::Current(next), (std::vector<MutationElement>{E("Claws", 1)}));
}

TEST_F(MutationUpgrade, APaidLevelWithNoPlayerWaitsForTheNextAndSurvivesARestart) {
    world.upgrades.Upgrade(player, MutationId("Hide"), Record());
    player.Destroy();
    Platform::LogCapture log;
    world.store.Answer(EPurchaseResult::Success);
    // The buyer's callback is told although no player has the level yet, because the payment did
    // succeed.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(world.upgrades.HasPending());
    ASSERT_EQ(log.Lines().size(), 1u);
    // The line names the product and the level, enough to trace a payment whose level is still
    // waiting.
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("Product.Hide.1"));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("level 1"));
    world.Frames(2); // nobody to take it
    EXPECT_TRUE(world.upgrades.HasPending());
    // Only in memory: its payment must not be finished yet.
    EXPECT_EQ(world.store.held, 1);
    EXPECT_EQ(world.store.released, 0);

    UmpireEntity& next = world.Player(3);
    world.Frames(2);
    EXPECT_FALSE(world.upgrades.HasPending());
    EXPECT_EQ(MutationWorld::Current(next), (std::vector<MutationElement>{E("Hide", 1)}));
    // The hold is let go once, after the new player has taken the level.
    EXPECT_EQ(world.store.released, 1);

    // Saved with the held list, it comes back after a restart.
    Ecs::Shared::MutationsComponent saved;
    saved.List = next.currentMutations().List;
    QuorvelLib::Utils::NetDataWriter writer;
    saved.Serialize(writer);
    Ecs::Shared::MutationsComponent read;
    const std::vector<std::uint8_t> bytes = writer.CopyData();
    QuorvelLib::Utils::NetDataReader reader(bytes);
    read.Deserialize(reader);
    MutationWorld restarted;
    UmpireEntity& again = restarted.Player();
    // A granted level is saved like one bought in play, so the read list goes back in as requests
    // and needs nothing from the store.
    again.ReplaceImposedMutations(read.List);
    restarted.Frames(2);
    EXPECT_EQ(MutationWorld::Current(again), (std::vector<MutationElement>{E("Hide", 1)}));
}

// Gives a hold on every call and tells, at each release, what the player had requested by then.
struct RecordingHolds final : Trade::IPurchaseHolds {
    Trade::PurchaseHold Hold() override {
        ++held;
        return Trade::PurchaseHold([this] {
            // Looks the player up at the release, not when the hold is given, since the player may
            // be created in between. Without a player an empty list is recorded, so the size of
            // releasedWith still counts the releases.
            const UmpireEntity* player = umpire->playerEntity();
            releasedWith.push_back(player ? *player->imposedMutations().List : std::vector<MutationElement>{});
        });
    }
    // Must be set before the first release, which reads the player through it.
    UmpireContext* umpire = nullptr;
    int held = 0;
    std::vector<std::vector<MutationElement>> releasedWith;
};

TEST(MutationRestoredPurchase, OnlyALevelsProductIsKeptAndItsOutcomeSpent) {
    MutationWorld world;
    RecordingHolds holds;
    holds.umpire = &world.umpire;
    const Trade::TradeItemId token("Token");
    world.inventory.Add(token, 3);
    const PopupTests::PricedProduct coins("Product.Coins", 10, Trade::Outcome(Trade::ItemRecord{token, {}, "", 3}));
    // No level is sold by this product, so the listener leaves it alone: no hold is taken and the
    // three tokens stay in the inventory.
    world.grants.OnRestoredPurchase(coins, holds);
    EXPECT_EQ(holds.held, 0);
    EXPECT_FALSE(world.upgrades.HasPending());
    EXPECT_EQ(world.inventory.Count(token), 3);

    const PopupTests::PricedProduct level("Product.Claws.2", 10, Trade::Outcome(Trade::ItemRecord{token, {}, "", 3}));
    // The product is matched to Claws 2 by its id. There is no player in this world, so the level
    // becomes pending and its payment is held.
    world.grants.OnRestoredPurchase(level, holds);
    EXPECT_EQ(holds.held, 1);
    EXPECT_TRUE(world.upgrades.HasPending());
    EXPECT_EQ(world.inventory.Count(token), 0) << "spent on the level, as a purchase answered in play is";
}

// The quit between a paid answer and its grant: the payment stays at the store, comes back at the
// next start, and its level is granted then, once, before the payment is finished.
TEST(MutationRestoredPurchase, ALevelPaidButNotGivenBeforeAStopIsGivenOnceAtTheNextStart) {
    {
        MutationWorld first;
        UmpireEntity& buyer = first.Player();
        first.Frame();
        first.upgrades.Upgrade(buyer, MutationId("Claws"), {});
        // Destroyed before the answer, so the paid level finds no player and is left in memory.
        buyer.Destroy();
        first.store.Answer(EPurchaseResult::Success);
        EXPECT_EQ(first.store.held, 1);
        first.Frames(2);
        // Two frames without a player release nothing, which is why the store can deliver the
        // payment again later.
        EXPECT_EQ(first.store.released, 0);
    } // the stop: the pending level and its unreleased hold are gone

    MutationWorld next;
    // Takes the place of the store's own holds, to show what had been requested at the moment of
    // the release.
    RecordingHolds holds;
    holds.umpire = &next.umpire;
    // What the store delivers again after its start, before any scene has a player.
    next.grants.OnRestoredPurchase(*next.products.Get(Trade::ProductId("Product.Claws.1")), holds);
    next.Frames(2);
    EXPECT_TRUE(holds.releasedWith.empty());
    UmpireEntity& player = next.Player();
    // One frame is enough: the new player gets the request and the hold is released in the same
    // pass.
    next.Frame();
    ASSERT_EQ(holds.releasedWith.size(), 1u);
    // Finished only once the level is requested, so the save before the finish keeps it.
    EXPECT_EQ(holds.releasedWith[0], (std::vector<MutationElement>{E("Claws", 1)}));
    next.Frames(3);
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{E("Claws", 1)}));
    // Claws 1 has one effect, so one object means the level was applied once. The release count
    // below must stay at 1 for the same reason.
    EXPECT_EQ(player.mutations().List->size(), 1u);
    EXPECT_EQ(holds.releasedWith.size(), 1u);
    EXPECT_FALSE(next.upgrades.HasPending());
}

TEST_F(MutationUpgrade, TheFlagCountsCoinsUpToThePriceAndNotPoints) {
    // A point would pay for a level, but the flag is about coins, so five points leave it false.
    world.inventory.Add(Trade::TradeItemIdKeys::MutationPoint, 5);
    world.Frame();
    EXPECT_FALSE(player.isEnoughCoinsForMutations());
    world.inventory.Add(Trade::TradeItemIdKeys::Coins, 99);
    world.Frame();
    EXPECT_FALSE(player.isEnoughCoinsForMutations());
    world.inventory.Add(Trade::TradeItemIdKeys::Coins, 1); // 100: the price exactly
    world.Frame();
    EXPECT_TRUE(player.isEnoughCoinsForMutations());
    // The coins are passed in, so the question can be asked for an amount other than the one in
    // the inventory. With nothing held, the cheapest next level costs 100.
    EXPECT_TRUE(world.upgrades.HasEnoughCoinsForAnyUpgrade(player, 100));
    EXPECT_FALSE(world.upgrades.HasEnoughCoinsForAnyUpgrade(player, 99));
}

TEST_F(MutationUpgrade, CoinsThatStayAtZeroSetNothingFromTheCoinsRule) {
    // Set by hand to a value the coins do not support. The rule acts on a change of the count, and
    // 0 to 0 is none, so the flag stays until something else has it worked out again.
    player.isEnoughCoinsForMutations(true); // as if set before, and nothing changed since
    world.Frames(2);
    EXPECT_TRUE(player.isEnoughCoinsForMutations());
    // A change of the held list sets it again from the coins.
    MutationWorld::Request(player, "Claws", 1);
    // The new level changes the held list, and so the prices that matter. With no coins the flag
    // goes back to false.
    world.Frame();
    EXPECT_FALSE(player.isEnoughCoinsForMutations());
}

TEST_F(MutationUpgrade, TheScreenHearsOncePerPassOfChangedMutations) {
    int updates = 0;
    world.presenter.OnUpdate().Subscribe([&] { ++updates; });
    UmpireEntity& npc = world.Create(MutationWorld::PlainSheet(), 7, false);
    MutationWorld::Request(player, "Claws", 1);
    MutationWorld::Request(player, "Hide", 1);
    // A second character in the same frame, so three changes on two entities must still give one
    // update.
    MutationWorld::Request(npc, "Hide", 1);
    world.Frame();
    EXPECT_EQ(updates, 1);
    // Without this quiet frame, an update sent on each frame would also pass the check above.
    world.Frame(); // nothing changed
    EXPECT_EQ(updates, 1);
}

} // namespace
