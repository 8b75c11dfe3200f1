// Choosing an opening's rewards, rolling them, handing them out with the player's counters, and the
// texts and figures the drop box screens share.

#include "DropboxWorld.h"

#include "economy/offers/spinner/ISpinnerSlotsItemGiver.h"
#include "economy/store/DropboxAnalytics.h"
#include "economy/store/assets/AssetDatabases.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/NullStacks.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/inventory/dropboxes/DropboxController.h"

#include <gtest/gtest.h>

#include <set>

namespace DropboxTests {
namespace DropboxOpeningTest {

namespace {

using Ui::Dropboxes::DropboxRewardsEntry;
using Ints = std::vector<std::int32_t>;
using Strings = std::vector<std::string>;

// --- Choosing -------------------------------------------------------------------------------------

TEST(DropboxSelection, ARandomBoxWhoseChancesAllFailGetsOneCommonOrUncommonBox) {
    // Item indices run through the possible boxes in list order: Rare's three items are 0 to 2,
    // Uncommon's two are 3 and 4. The weight 1.5 passes the first Uncommon item and lands in the
    // second, so the reward is 3 + 1 = 4.
    World world;
    const DropboxEntry entry = World::Entry(EDropboxType::Random, {{"Loot.Rare", 0.5f}, {"Loot.Uncommon", 0.5f}});
    DropboxRewardsEntry possible;
    // The draws are queued in the order the selector takes them: a float for each chance, an int
    // for each forced pick, a float for each item choice. A draw added to or taken from the
    // selector shifts the rest and changes the expected indices.
    for (float draw : {0.9f, 0.6f}) world.random.PushFloat(draw); // both chances fail
    for (int pick : {0, 1}) world.random.PushInt(pick);           // Rare is passed over, Uncommon taken
    world.random.PushFloat(1.5f);                                 // the Uncommon box's second item
    world.selector.SetRandomIndices(entry, possible);
    EXPECT_EQ(possible.RollIndexes, (Ints{0, 1, 2, 3, 4}));
    EXPECT_EQ(possible.RewardIndexes, (Ints{4}));
}

TEST(DropboxSelection, WithoutACommonOrUncommonBoxIn25PicksThe25thIsTaken) {
    World world;
    const DropboxEntry entry = World::Entry(EDropboxType::Random, {{"Loot.Epic", 0.1f}, {"Loot.Rare", 0.1f}});
    DropboxRewardsEntry possible;
    for (float draw : {1.0f, 1.0f}) world.random.PushFloat(draw);
    // The picks alternate between 0 and 1, Epic and Rare, so none of the 24 finds a Common or
    // Uncommon box and the search runs to its limit.
    for (int pick = 0; pick < 24; ++pick) world.random.PushInt(pick % 2);
    world.random.PushInt(1); // the 25th pick: Rare
    world.random.PushFloat(0.5f);
    world.selector.SetRandomIndices(entry, possible);
    // Epic's two items are 0 and 1, so Rare starts at 2, and the weight 0.5 takes its first item.
    EXPECT_EQ(possible.RewardIndexes, (Ints{2}));
    // Pins the limit itself: a search that gave up earlier or went on longer would ask for another
    // number of picks.
    EXPECT_EQ(world.random.IntCalls(), 25);
}

TEST(DropboxSelection, AGuaranteedBoxWhoseChancesFailGivesOnlyTheGuaranteedItem) {
    World world;
    const DropboxEntry entry = World::Entry(EDropboxType::GuaranteedReward, {{"Loot.Epic", 0.2f}}, {"Loot.Rare"});
    DropboxRewardsEntry guaranteed;
    DropboxRewardsEntry possible;
    guaranteed.Entities = world.Elements(3);
    // 0.9 misses the chance of 0.2. Unlike a Random box, this kind doesn't force a possible box
    // then, so the one int queued below is left for the guaranteed item.
    world.random.PushFloat(0.9f);
    world.random.PushInt(2);
    world.selector.SetGuaranteedIndices(entry, guaranteed, possible);
    EXPECT_TRUE(possible.RewardIndexes.empty());
    // The possible items are still visited by the roll, though none of them is a reward.
    EXPECT_EQ(possible.RollIndexes, (Ints{0, 1}));
    EXPECT_EQ(guaranteed.RollIndexes, (Ints{0, 1, 2}));
    EXPECT_EQ(guaranteed.RewardIndexes, (Ints{2}));
}

TEST(DropboxSelection, ABoxListedTwiceAndChosenOnceGivesARewardInEachRun) {
    World world;
    // The three runs hold 2 + 3 + 2 = 7 items, so the first Epic run is 0 and 1, Rare is 2 to 4
    // and the second Epic run is 5 and 6.
    const DropboxEntry entry =
        World::Entry(EDropboxType::Random, {{"Loot.Epic", 0.5f}, {"Loot.Rare", 0.5f}, {"Loot.Epic", 0.5f}});
    DropboxRewardsEntry possible;
    // Only the first draw is below 0.5, so Epic is chosen once and Rare not at all.
    for (float draw : {0.2f, 0.9f, 0.9f}) world.random.PushFloat(draw);
    // One weight is drawn per Epic run, though Epic was chosen once: 0.5 takes the first item of
    // the first run, index 0, and 1.5 the second item of the second run, 5 + 1 = 6.
    for (float weight : {0.5f, 1.5f}) world.random.PushFloat(weight);
    world.selector.SetRandomIndices(entry, possible);
    EXPECT_EQ(possible.RollIndexes.size(), 7u);
    EXPECT_EQ(possible.RewardIndexes, (Ints{0, 6}));
}

TEST(DropboxSelection, AnOpeningWithNothingToForceOrGiveIsRefusedNamingTheBox) {
    World world;
    DropboxRewardsEntry guaranteed;
    DropboxRewardsEntry possible;
    // Each case lacks one thing its kind depends on: a possible box to force, a guaranteed item,
    // or the RollsByGrade setting.
    const struct {
        const char* name;
        DropboxEntry entry;
        bool guaranteedKind;
    } cases[] = {
        {"no possible box to force", World::Entry(EDropboxType::Random, {}), false},
        {"no guaranteed item left", World::Entry(EDropboxType::GuaranteedReward, {}, {}), true},
        {"a counted box without RollsByGrade", World::Entry(EDropboxType::GuaranteedCountRarity, {{"Loot.Rare", 1}}),
         false},
    };
    for (const auto& c : cases) {
        try {
            if (c.guaranteedKind)
                world.selector.SetGuaranteedIndices(c.entry, guaranteed, possible);
            else
                world.selector.SetRandomIndices(c.entry, possible);
            ADD_FAILURE() << c.name << ": chosen";
        } catch (const Platform::Exception& error) {
            // The box's id must be in the message, so that an error in the log can be traced to
            // its entry.
            EXPECT_NE(std::string(error.what()).find("'Dropbox.Test'"), std::string::npos) << c.name;
        }
        // The world is shared by the cases and its call counters add up, so 0 here means that none
        // of the cases so far has drawn.
        EXPECT_EQ(world.random.IntCalls() + world.random.FloatCalls(), 0) << c.name << ": drew before refusing";
    }
}

// --- The controller's counters and hand-out -------------------------------------------------------

class HeldBoxes final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    using ItemId = Zelk::Storekeeper::ItemId;
    // The doubles below write into one shared log, which lets a test check the order of calls
    // across them and not just within each.
    explicit HeldBoxes(Strings& log) : _log(log) {}
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    void Remove(const ItemId& item, std::int32_t quantity) override {
        _log.push_back("remove " + std::to_string(quantity) + " " + item.Value());
    }
    // The count is fixed and doesn't fall with Remove. A controller that subtracted on its own
    // would report 3 instead of 4.
    std::int32_t Count(const ItemId& item) override { return item.Value() == "Dropbox.Test" ? 4 : 0; }
    bool Has(const ItemId&) override { return false; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return false; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return Zelk::Storekeeper::ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

private:
    Strings& _log;
};

class Giver final : public Ui::Offers::ISpinnerSlotsItemGiver {
public:
    explicit Giver(Strings& log) : _log(log) {}
    bool GiveItem(const Trade::LootBoxItem& item, const TradeImplementation::Assets::TradeItemEntry&) override {
        _log.push_back("give " + item.Item.Value());
        // True stands for a reward that went out by mail, false for one that fitted. So Gun.Common
        // fits and the other items are mailed.
        return item.Item.Value() != "Gun.Common";
    }

private:
    Strings& _log;
};

class SaveLog final : public ::Saves::ISaveBridge {
public:
    explicit SaveLog(Strings& log) : _log(log) {}
    // A forced save is logged differently, so the plain "save" in the expected log also shows that
    // the controller doesn't force it.
    void Save(bool force) override { _log.push_back(force ? "save forced" : "save"); }

private:
    Strings& _log;
};

class Funnel final : public Ui::Store::DropboxAnalytics {
public:
    Funnel(Zelk::Analytics::IAnalytics& analytics, Strings& log)
        : DropboxAnalytics(Ui::Store::DropboxAnalyticsNeeds{analytics}), _log(log) {}
    // Takes the place of the base's sending and doesn't call it: the event ends up in the log and
    // not in the analytics the base was given.
    void SendOpenDropbox(const std::string& id, std::int32_t count) override {
        _log.push_back("opened " + id + " " + std::to_string(count));
    }

private:
    Strings& _log;
};

// A World with the real controller, inventory interaction and trade item table, and logging
// doubles for the hand-out. The tests drive the selector and the controller in turn and look at
// the player's counters between them.
struct Hands : World {
    Hands() {
        storekeeper.InitializeEntityIndices();
        game.InitializeEntityIndices();
        for (const char* id : {"Gun.Common", "Gun.Rare", "Gun.Epic"}) {
            TradeImplementation::Assets::TradeItemEntry& row = rows.emplace_back();
            row.Id = Trade::TradeItemId(id);
        }
        // The database is given the address of each row. std::deque keeps its elements in place
        // when it grows at the end, and rows is declared before tradeItems, so it is destroyed
        // after it.
        for (const auto& row : rows) tradeItems.Add(row.Id, &row);
    }

    // One opening of a GuaranteedReward box: its received elements marked, as the element factory does.
    std::int32_t OpenGuaranteed(const DropboxEntry& entry, std::size_t rowSize) {
        // Both rows are new for each opening, so the player's list of received rewards is the one
        // thing that carries over from one opening to the next.
        DropboxRewardsEntry guaranteed;
        DropboxRewardsEntry possible;
        guaranteed.Entities = Elements(rowSize);
        // The component is missing until a first reward is recorded, and Find gives null for a box
        // without a list, so both are checked before the indices are read.
        if (player->hasGuaranteedDropboxRewards()) {
            if (const Ints* received = player->guaranteedDropboxRewards().Dictionary.Find(entry.Id))
                for (std::int32_t index : *received)
                    guaranteed.Entities[static_cast<std::size_t>(index)]->ReplaceMark(true);
        }
        random.PushFloat(1.0f); // the possible box's chance fails
        random.PushInt(0);      // the first item not yet received
        selector.SetGuaranteedIndices(entry, guaranteed, possible);
        // The possible chance fails and such an opening gives one guaranteed item, so the front is
        // the whole result.
        return guaranteed.RewardIndexes.front();
    }

    // A missing component and a missing list both read as empty, so callers can't tell "never
    // opened" from "cycle ended" by this result.
    Ints Received() const {
        if (!player->hasGuaranteedDropboxRewards()) return {};
        const Ints* received = player->guaranteedDropboxRewards().Dictionary.Find(DropboxId("Dropbox.Test"));
        return received != nullptr ? *received : Ints{};
    }

    // Declared ahead of the doubles, which hold a reference to it and so must not outlive it.
    Strings log;
    std::deque<TradeImplementation::Assets::TradeItemEntry> rows;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    StorekeeperContext storekeeper;
    GameContext game;
    Support::Items::NullStacks stacks;
    HeldBoxes held{log};
    Ecs::Storekeeper::DropboxPlayerInventoryInteraction boxes{storekeeper, game, stacks, held};
    Giver giver{log};
    SaveLog saves{log};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Funnel funnel{analytics, log};
    // Declared last, since its needs refer to the members above and to those of World.
    Ui::Dropboxes::DropboxController controller{{settings, funnel, saves, tradeItems, giver, sharedProvider, boxes}};
};

TEST(DropboxController, TheUnitGoesFirstAndTheFirstMailedRewardIsNamed) {
    Hands hands;
    const auto [mailed, first] = hands.controller.GiveRewards(
        DropboxId("Dropbox.Test"), {Prize("Gun.Common"), Prize("Gun.Rare"), Prize("Gun.Epic")});
    EXPECT_TRUE(mailed);
    EXPECT_EQ(first.Value(), "Gun.Rare");
    // The unit is taken before the first reward is given, and the save comes after everything
    // else, so the saved state includes the whole hand-out. The number sent with the opening is
    // that of the rewards, 3, not of the boxes used, 1.
    EXPECT_EQ(hands.log, (Strings{"remove 1 Dropbox.Test", "give Gun.Common", "give Gun.Rare", "give Gun.Epic",
                                  "opened Dropbox.Test 3", "save"}));
    EXPECT_EQ(hands.controller.GetDropboxCount(DropboxId("Dropbox.Test")), 4);
}

TEST(DropboxController, RewardsThatAllFitNameNoItem) {
    Hands hands;
    const auto [mailed, first] = hands.controller.GiveRewards(DropboxId("Dropbox.Test"), {Prize("Gun.Common")});
    EXPECT_FALSE(mailed);
    // With nothing mailed there is no item to name, so a caller has to look at the flag before it
    // uses the id.
    EXPECT_FALSE(first.HasValue());
}

TEST(DropboxController, ThreeGuaranteedItemsComeOnceEachAndTheThirdTakeEndsTheCycle) {
    Hands hands;
    const DropboxEntry entry = World::Entry(EDropboxType::GuaranteedReward, {{"Loot.Epic", 0.1f}}, {"Loot.Rare"});
    std::set<std::int32_t> given;
    // The received items are marked and the first unmarked one is taken, so the openings give 0, 1
    // and 2 in turn.
    for (int opening = 0; opening < 3; ++opening) {
        const std::int32_t index = hands.OpenGuaranteed(entry, 3);
        given.insert(index);
        // The row has three items. The first two takes leave lists of 1 and 2; the third would
        // fill the row, and the list is emptied instead.
        hands.controller.UpdateReceivedGuaranteedRewards(entry.Id, index, 3);
        if (opening < 2) {
            EXPECT_EQ(hands.Received().size(), static_cast<std::size_t>(opening + 1));
        }
    }
    // A set drops repeats, so three different indices here mean that no item came twice within the
    // cycle.
    EXPECT_EQ(given, (std::set<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(hands.Received().empty());
}

TEST(DropboxController, AListLongerThanItsShrunkRowEndsTheCycle) {
    Hands hands;
    const DropboxId id("Dropbox.Test");
    // With a row of five, three takes don't complete the cycle and the list is kept.
    for (std::int32_t index : {0, 1, 2}) hands.controller.UpdateReceivedGuaranteedRewards(id, index, 5);
    EXPECT_EQ(hands.Received(), (Ints{0, 1, 2}));
    // An update shrank the row to two items: the next take ends the cycle rather than blocking it.
    hands.controller.UpdateReceivedGuaranteedRewards(id, 0, 2);
    // The list already holds 3 indices for a row of 2. A test for equal sizes would miss that, so
    // the cycle has to end at the row's size or anything above it.
    EXPECT_TRUE(hands.Received().empty());
}

TEST(DropboxController, TheOpeningCounterForcesItsGradesAndWraps) {
    Hands hands;
    hands.settings.RollsByGrade = {{EGrade::Rare, 5}, {EGrade::Epic, 10}};
    const DropboxEntry entry = World::Entry(EDropboxType::GuaranteedCountRarity, {{"Loot.Rare", 0.1f}});
    const std::vector<EGrade> defaults = Ui::Dropboxes::DropboxSelectorModel::DefaultGrades();
    std::vector<std::vector<EGrade>> grades;
    // The grades are read before the opening is counted, so opening n sees the n - 1 openings
    // before it. Opening 6 reads 5 and forces Rare, opening 11 reads 10 and forces Epic. The count
    // then starts again, and opening 17 reads 5.
    for (int opening = 1; opening <= 17; ++opening) {
        grades.push_back(hands.selector.GetPossibleGrades(entry));
        hands.controller.UpdateDropboxOpenCount(entry.Id);
    }
    for (int opening = 1; opening <= 17; ++opening) {
        const std::vector<EGrade> expected = opening == 6 || opening == 17 ? std::vector<EGrade>{EGrade::Rare}
                                             : opening == 11               ? std::vector<EGrade>{EGrade::Epic}
                                                                           : defaults;
        EXPECT_EQ(grades[static_cast<std::size_t>(opening - 1)], expected) << "opening " << opening;
    }
    // After opening 11 the counter went back to 0; 17 openings leave it at 6.
    EXPECT_EQ(*hands.player->countDropboxRewards().Dictionary.Find(entry.Id), 6);
    // Both calls must return the same object: the default grades are handed out by reference, not
    // built for each call.
    EXPECT_EQ(&Ui::Dropboxes::DropboxSelectorModel::DefaultGrades(),
              &Ui::Dropboxes::DropboxSelectorModel::DefaultGrades());
}

TEST(DropboxController, ACountedRareOpeningForcesARareBoxFirst) {
    Hands hands;
    // A roll count of 1 makes the second opening a forced Rare one, so a single update is enough
    // to reach it.
    hands.settings.RollsByGrade = {{EGrade::Rare, 1}};
    const DropboxEntry entry =
        World::Entry(EDropboxType::GuaranteedCountRarity, {{"Loot.Epic", 0.5f}, {"Loot.Rare", 0.5f}});
    hands.controller.UpdateDropboxOpenCount(entry.Id); // the counter reads 1: Rare
    DropboxRewardsEntry possible;
    hands.random.PushInt(1);                                      // the forced pick: Rare
    for (float draw : {0.2f, 0.2f}) hands.random.PushFloat(draw); // Epic joins; Rare is in already
    // The weight 0.5 takes Epic's first item, index 0. 2.5 takes Rare's third, and after Epic's
    // two items that is 2 + 2 = 4.
    for (float weight : {0.5f, 2.5f}) hands.random.PushFloat(weight);
    hands.selector.SetRandomIndices(entry, possible);
    // The rewards follow the order of the list: Epic's comes first although Rare was picked first.
    // Rare passed its own chance too and still gives one reward.
    EXPECT_EQ(possible.RewardIndexes, (Ints{0, 4}));
}

TEST(DropboxController, CountingWithoutRollsByGradeIsRefused) {
    Hands hands;
    EXPECT_THROW(hands.controller.UpdateDropboxOpenCount(DropboxId("Dropbox.Test")), Platform::Exception);
    // The refusal comes before the player is changed: no empty counter component may be left
    // behind.
    EXPECT_FALSE(hands.player->hasCountDropboxRewards());
}

// --- The roll -------------------------------------------------------------------------------------

TEST(DropboxRoll, ThePlainStepsOfARollTakeAtMostThreeSeconds) {
    World world;
    // The step is the set duration or 3 s divided by the count, whichever is shorter. 100 steps of
    // 0.1 s would take 10 s, so each gets 3 / 100 = 0.03 s; 10 steps of 0.2 s take 2 s and stay as
    // they are. A count of 0 gives 0 and is never divided by.
    const struct {
        float duration;
        std::int32_t count;
        float step;
    } cases[] = {{0.1f, 100, 0.03f}, {0.2f, 30, 0.1f}, {0.2f, 10, 0.2f}, {0.2f, 0, 0.0f}};
    for (const auto& c : cases) {
        world.settings.ElementSelectDuration = c.duration;
        EXPECT_FLOAT_EQ(world.roll.GetEntrySelectionTime(c.count), c.step) << c.count;
    }
    EXPECT_EQ(Ui::Dropboxes::DropboxRollModel::ToMilliseconds(0.03f), 30);
    // 0.9 ms becomes 0, so the fraction is cut off and not rounded up.
    EXPECT_EQ(Ui::Dropboxes::DropboxRollModel::ToMilliseconds(0.0009f), 0);
    EXPECT_EQ(Ui::Dropboxes::DropboxRollModel::ToMilliseconds(-1.0f), 0);
    // 0.0f / 0.0f is NaN, which stays NaN when multiplied. Converting NaN to an integer is
    // undefined in C++, so it has to be caught before the cast.
    EXPECT_EQ(Ui::Dropboxes::DropboxRollModel::ToMilliseconds(0.0f / 0.0f * 0.0f), 0);
}

TEST(DropboxRoll, RewardsComeInVisitOrderTheGuaranteedFirstAndTheRestHide) {
    World world;
    DropboxRewardsEntry guaranteed;
    DropboxRewardsEntry possible;
    // Entities and Items are parallel: the index that selects an element also selects the reward
    // it stands for.
    guaranteed.Entities = world.Elements(2);
    guaranteed.Items = {Prize("Gun.Rare"), Prize("Knife.Rare")};
    guaranteed.RollIndexes = {0, 1};
    guaranteed.RewardIndexes = {1};
    possible.Entities = world.Elements(3);
    possible.Items = {Prize("Gun.Common"), Prize("Gun.Epic"), Prize("Gun.Legendary")};
    possible.RollIndexes = {0, 1, 2};
    // Given as 2 before 0, while the visits reach 0 first. The expected result follows the visits,
    // so this order must not show in it.
    possible.RewardIndexes = {2, 0};
    // Visits: guaranteed 1 then 0; possible 0, then 2 (of the remaining [1, 2]), then 1.
    for (int pick : {1, 0, 0, 1, 0}) world.random.PushInt(pick);
    auto task = world.roll.RollGuaranteed(guaranteed, possible);
    // 5 elements at 0.1 s are 0.1 s a step; three rewards at 0.5 s.
    const int elapsed = world.RunToEnd(task);
    ASSERT_TRUE(task.IsDone());
    // Two visited elements aren't rewards and take 100 ms each; the three rewards take 500 ms each
    // and no plain step on top.
    EXPECT_EQ(elapsed, 2 * 100 + 3 * 500);
    Strings rewards;
    for (const Trade::LootBoxItem& item : task.Result()) rewards.push_back(item.Item.Value());
    EXPECT_EQ(rewards, (Strings{"Knife.Rare", "Gun.Common", "Gun.Legendary"}));
    // Once the roll has ended, no element may still be selected or flagged. The returned states
    // are the visibility of each element: true for the rewards, false for the rest.
    const auto shown = [](const std::vector<DuderoEntity*>& row) {
        std::vector<bool> states;
        for (const DuderoEntity* element : row) {
            EXPECT_FALSE(element->isSelected());
            EXPECT_FALSE(element->flag().Value);
            states.push_back(element->boolean().Value);
        }
        return states;
    };
    EXPECT_EQ(shown(guaranteed.Entities), (std::vector<bool>{false, true}));
    EXPECT_EQ(shown(possible.Entities), (std::vector<bool>{true, false, true}));
    // One sound for each of the five visits, rewards and plain steps alike.
    EXPECT_EQ(world.sound.GetEntities().size(), 5u);
}

TEST(DropboxRoll, ARollVisitingAnIndexTheRowLacksEndsWithAnError) {
    World world;
    DropboxRewardsEntry guaranteed;
    DropboxRewardsEntry possible;
    possible.Entities = world.Elements(1);
    possible.Items = {Prize("Gun.Common")};
    // The row has one element, so index 3 lies outside it and must be checked before the element
    // is read.
    possible.RollIndexes = {3};
    world.random.PushInt(0);
    auto task = world.roll.RollRandom(guaranteed, possible);
    world.RunToEnd(task);
    ASSERT_TRUE(task.IsDone());
    // The error is kept in the finished task and not thrown out of RunToEnd, so whoever runs a
    // roll has to look at the task to notice it.
    EXPECT_NE(task.Exception(), nullptr);
}

TEST(DropboxRoll, HidingWaitsOnlyForWhatItHides) {
    const struct {
        std::vector<bool> marks;
        float pauseAfter;
        int waited;
    } cases[] = {
        {{false, false, false}, 0.2f, 0},
        {{true, false, true}, 0.2f, 60 + 60 + 200},
        {{true, false, true}, 0.016f, 60 + 60},
        {{true, false, false}, 0.01f, 60},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps marks and elapsed time from carrying over.
        World world;
        world.settings.PauseAfterHideReceivedRewards = c.pauseAfter;
        std::vector<DuderoEntity*> elements = world.Elements(c.marks.size());
        for (std::size_t i = 0; i < c.marks.size(); ++i)
            if (c.marks[i]) elements[i]->ReplaceMark(true);
        auto task = world.roll.HideSelected(elements);
        if (c.waited == 0) {
            // Checked before the world is run: with nothing to hide, the task must be finished as
            // soon as it is returned.
            EXPECT_TRUE(task.IsDone());
        }
        EXPECT_EQ(world.RunToEnd(task), c.waited);
        // The marked elements are hidden and the unmarked ones stay visible.
        for (std::size_t i = 0; i < c.marks.size(); ++i) EXPECT_EQ(elements[i]->boolean().Value, !c.marks[i]);
    }
}

// --- The shared texts and figures -----------------------------------------------------------------

struct Texts : HelperWorld {
    Texts() {
        // Common has no grade name here, and the test of the grade texts depends on it: a grade
        // without a text is left out of the list.
        texts.texts = {{"Ui.Lootboxes.Random.Description", "Up to {0} boxes"},
                       {"Ui.Lootboxes.GuaranteedReward.Description", "Always one of {0}"},
                       {"Ui.Lootboxes.Grade.Uncommon.Name", "Uncommon"},
                       {"Ui.Lootboxes.Grade.Rare.Name", "Rare"},
                       {"Ui.Lootboxes.Grade.Epic.Name", "Epic"}};
    }
};

TEST(DropboxUiHelper, GradeTextsNameEachNamedGradeOnceInGradeOrder) {
    Texts world;
    const DropboxEntry entry =
        World::Entry(EDropboxType::GuaranteedReward,
                     {{"Loot.Epic", 0.1f}, {"Loot.Rare", 0.1f}, {"Loot.Epic", 0.1f}, {"Loot.Common", 0.1f}});
    // The list holds Epic, Rare, Epic and Common. The repeated Epic counts once, Common has no
    // name, and the rest comes in grade order, not list order. This call works on the entry
    // itself; the description below looks it up by id and needs it in the table.
    EXPECT_EQ(world.helper.GetBuiltGradeTexts(entry), "Rare/Epic");
    world.dropboxes.Add(entry.Id, entry);
    EXPECT_EQ(world.helper.GetDropboxDescription(entry.Id), "Always one of Rare/Epic");
}

TEST(DropboxUiHelper, ARandomBoxPromisesAtMostSixBoxes) {
    Texts world;
    // 9 is above the limit and is cut to 6, while 4 is below it and stays.
    for (auto [count, promised] : {std::pair{9, "Up to 6 boxes"}, {4, "Up to 4 boxes"}}) {
        DropboxEntry entry = World::Entry(EDropboxType::Random, {});
        // Both boxes go into one table, so each gets an id of its own in place of the one
        // World::Entry sets.
        entry.Id = DropboxId("Dropbox." + std::to_string(count));
        for (int i = 0; i < count; ++i) entry.PossibleLootboxes.push_back({Ecs::Lootbox::LootBoxId("Loot.Rare"), 0.1f});
        world.dropboxes.Add(entry.Id, entry);
        EXPECT_EQ(world.helper.GetDropboxDescription(entry.Id), promised);
    }
}

TEST(DropboxUiHelper, GradeChancesAreTheChanceThatOneBoxOfTheGradeJoins) {
    Texts world;
    const DropboxEntry entry = World::Entry(EDropboxType::GuaranteedCountRarity, {{"Loot.Rare", 0.5f},
                                                                                  {"Loot.Common", 0.9f},
                                                                                  {"Loot.Rare", 0.5f},
                                                                                  {"Loot.Epic", 0.125f},
                                                                                  {"Loot.Legendary", 1.0f}});
    world.dropboxes.Add(entry.Id, entry);
    const std::vector<Ui::Dropboxes::ItemChanceByGrade> chances = world.helper.GetGradeChances(entry.Id);
    // The list has one row for each grade from Uncommon to Legendary, even for grades without a
    // box; Common has none. The check is fatal because the loop below reads four rows.
    ASSERT_EQ(chances.size(), 4u);
    const struct {
        EGrade grade;
        float percent;
        std::int32_t count;
    } expected[] = {
        {EGrade::Uncommon, 0.0f, 0}, {EGrade::Rare, 75.0f, 2}, {EGrade::Epic, 12.0f, 1}, {EGrade::Legendary, 0.0f, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(chances[i].Grade, expected[i].grade) << i;
        EXPECT_FLOAT_EQ(chances[i].ChancePercent, expected[i].percent) << i;
        EXPECT_EQ(chances[i].ItemCount, expected[i].count) << i;
    }
}

TEST(DropboxUiHelper, TheThreeButtonsAreBlockedTogether) {
    Texts world;
    world.helper.SwitchButtonsBlocked(true);
    // All three must be true to pass here, and all three false below, so a switch that forgot one
    // button would fail one of the two checks.
    EXPECT_TRUE(world.back.IsButtonBlocked.Value() && world.currency.CurrencyButtonBlocked.Value() &&
                world.storage.StorageButtonBlocked.Value());
    world.helper.SwitchButtonsBlocked(false);
    EXPECT_FALSE(world.back.IsButtonBlocked.Value() || world.currency.CurrencyButtonBlocked.Value() ||
                 world.storage.StorageButtonBlocked.Value());
    EXPECT_EQ(world.helper.GetDropboxCount(DropboxId("Dropbox.Test")), 7);
}

} // namespace

} // namespace DropboxOpeningTest
} // namespace DropboxTests
