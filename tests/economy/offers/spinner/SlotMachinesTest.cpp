// The logic behind the spinner and the slot machines: the weighted pick, the keys a loot box costs,
// where each scene's giver puts a prize, and a slot machine's roll.

#include "SpinnerWorld.h"
#include "economy/offers/spinner/HolderSlotsController.h"
#include "economy/offers/spinner/ISlotMachineProcessorView.h"
#include "economy/offers/spinner/LootBoxController.h"
#include "economy/offers/spinner/SlotMachineData.h"
#include "economy/offers/spinner/SlotMachineProcessor.h"
#include "economy/offers/spinner/SpinnerSlotsController.h"
#include "economy/offers/spinner/SpinnerSlotsItemGivers.h"
#include "economy/offers/spinner/SpinnerWindows.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SpinnerTests {
namespace {

using Ui::Offers::ESpinResult;
using Ui::Offers::HolderSlotsController;

// Takes the spinner window's argument as the spinner window does, and keeps it.
class SpinnerItemsReceiver final : public Tarvesk::Windows::StandInWindow<>,
                                   public Tarvesk::Windows::IOpenWindow<std::vector<Trade::LootBoxItem>> {
public:
    SpinnerItemsReceiver() : StandInWindow("SpinnerWindow") {}
    // Runs only when a window argument is handed over, so it leaves a copy of the items in Opened.
    void Open(const std::vector<Trade::LootBoxItem>& items) override { Opened = items; }

    // Empty until an argument arrives, which tells "never opened" apart from "opened with an empty
    // list".
    std::optional<std::vector<Trade::LootBoxItem>> Opened;
};

// Hands the argument of each open to the spinner window, as the window stack does.
class SpinnerOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    // An open without an argument is written down by type only; the window is left untouched, so
    // window.Opened keeps whatever it held before.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
        // The argument finds its receiver through IOpenWindow, so window.Opened ends up holding
        // the very items the controller passed, and a test can compare them.
        argument.HandTo(window);
    }
    void RootWindow() override {}
    void BackWindow() override {}

    std::vector<Ui::WindowTypeKey> opened;
    SpinnerItemsReceiver window;
};

// --- The weighted pick --------------------------------------------------------------------------

TEST(SlotMachinePick, TheDrawMeetsTheFirstItemWhoseRunningSumReachesIt) {
    // For weights 1, 3, 0 the running sums are 1, 4, 4. A draw of 1.0 is reached by the first sum,
    // so it picks index 0; 1.0001 is past it and picks index 1. The bound belongs to the earlier
    // item.
    const struct {
        std::vector<float> weights;
        float draw;
        std::int32_t index;
    } cases[] = {
        {{1, 3, 0}, 0.0f, 0},    {{1, 3, 0}, 1.0f, 0},
        {{1, 3, 0}, 1.0001f, 1}, {{1, 3, 0}, 4.0f, 1}, // the weight-0 item at the end is never reached
        {{0, 1}, 0.0f, 0},                             // a draw of exactly 0 takes the first item, weight 0 or not
    };
    for (const auto& row : cases) {
        std::vector<Trade::LootBoxItem> items;
        for (float weight : row.weights) items.push_back(Prize("Currency.Coins", 1, weight));
        Support::Core::ScriptedRandom random({}, {row.draw});
        EXPECT_EQ(HolderSlotsController::GetRandomItem(items, random), row.index) << "draw " << row.draw;
        float total = 0;
        for (float weight : row.weights) total += weight;
        // The pick must ask for a range from 0 to the sum of the weights, for example 0 to 4 for
        // weights 1, 3, 0; a shorter range would make the last items less likely than their
        // weights say.
        EXPECT_EQ(random.LastMin(), 0.0f);
        EXPECT_EQ(random.LastMax(), total) << "the draw spans every weight";

        // The same pick over the rows as weighted objects.
        std::vector<const Zelk::Extensions::IProbability*> weighted;
        // These are pointers into items, so that vector must not grow or go away while weighted is
        // in use.
        for (const Trade::LootBoxItem& item : items) weighted.push_back(&item);
        // A second source scripted with the same draw, so both overloads are judged on equal
        // input.
        Support::Core::ScriptedRandom again({}, {row.draw});
        EXPECT_EQ(HolderSlotsController::GetRandomItem(weighted, again), row.index) << "draw " << row.draw;
    }
}

// Both overloads must throw for an empty list, because no index could be valid. The message is
// checked on the first overload, and only the exception type on the second.
TEST(SlotMachinePick, AnEmptyListThrows) {
    Support::Core::ScriptedRandom random({}, {0.0f});
    try {
        static_cast<void>(HolderSlotsController::GetRandomItem(std::vector<Trade::LootBoxItem>{}, random));
        ADD_FAILURE() << "an empty list gave an index";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Can't find any of item!");
    }
    Support::Core::ScriptedRandom again({}, {0.0f});
    EXPECT_THROW(static_cast<void>(
                     HolderSlotsController::GetRandomItem(std::vector<const Zelk::Extensions::IProbability*>{}, again)),
                 Platform::Exception);
}

// --- The keys and the advert spinner ------------------------------------------------------------

class SpinnerSlotsTest : public ::testing::Test, protected SpinnerWorld {
protected:
    // Free lists no consumables, so it costs nothing; Locked costs 2 Key.Bronze. Locked's weights
    // of 1 and 3 give running sums of 1 and 4, which the draws in the tests below rely on. This
    // body runs after the members below are built, so the controllers have to see loot boxes added
    // to the table later.
    SpinnerSlotsTest() {
        Trade::LootBoxEntry free;
        free.Id = Ecs::Lootbox::LootBoxId("LootBox.Free");
        free.Items = {Prize("Currency.Coins", 5)};
        lootBoxes.Add(free);
        Trade::LootBoxEntry locked;
        locked.Id = Ecs::Lootbox::LootBoxId("LootBox.Locked");
        locked.ConsumableItems = {{Trade::TradeItemId("Key.Bronze"), 2}};
        locked.Items = {Prize("Pistol", 1, 1), Prize("Currency.Coins", 50, 3)};
        lootBoxes.Add(locked);
    }

    Ui::Offers::LootBoxController keys{{inventory, lootBoxes}};
    Ui::Offers::GameplaySpinnerSlotsItemGiver giver{{bag, game, analytics, inventory, mailbox}};
    SpinnerOpener opener;
    // Takes opener, keys and giver from this fixture and the rest from SpinnerWorld. Members are
    // built in declaration order, so keep this one after those it uses.
    Ui::Offers::SpinnerSlotsController spinner{{opener, lootBoxes, keys, tradeItems, reports, giver, random}};
};

TEST_F(SpinnerSlotsTest, TheKeysDecideWhetherTheSpinnerOpens) {
    const struct {
        const char* lootBox;
        std::int32_t keysHeld;
        bool opens;
        std::int32_t keysLeft;
    } cases[] = {
        {"LootBox.Free", 0, true, 0},   // no keys to pay
        {"LootBox.Locked", 2, true, 0}, // exactly enough
        {"LootBox.Locked", 3, true, 1},
        {"LootBox.Locked", 1, false, 1}, // one short: no count, no window, keys kept
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.lootBox) + " with " + std::to_string(row.keysHeld) + " keys");
        // One fixture serves all the rows, so the key count, the spin count and the opener's
        // records are set anew here; otherwise a row would be judged on what the one before it
        // left.
        inventory.Set(Trade::TradeItemId("Key.Bronze"), row.keysHeld);
        reports.spins = 0;
        opener.opened.clear();
        opener.window.Opened.reset();
        const Ecs::Lootbox::LootBoxId id(row.lootBox);

        // Asked before Open, because opening takes the keys: with 2 held, the locked box can be
        // opened now but not again afterwards.
        EXPECT_EQ(keys.CanBeOpened(id), row.opens);
        spinner.Open(id);

        // The price is taken once per opening: 3 held less 2 leaves 1. A refused opening leaves
        // the count as it was.
        EXPECT_EQ(inventory.Count(Trade::TradeItemId("Key.Bronze")), row.keysLeft);
        EXPECT_EQ(reports.spins, row.opens ? 1 : 0);
        // An ASSERT, since opened[0] is read below; if it fails, the remaining rows are not run.
        ASSERT_EQ(opener.opened.size(), row.opens ? 1u : 0u);
        if (!row.opens) continue;
        EXPECT_TRUE(opener.opened[0].Is<Ui::Offers::SpinnerWindow>());
        ASSERT_TRUE(opener.window.Opened.has_value());
        EXPECT_EQ(*opener.window.Opened, lootBoxes.Find(id)->Items) << "the window rolls the loot box's items";
    }
}

TEST_F(SpinnerSlotsTest, ALootBoxTheTableLacksOpensNothing) {
    // Must exist before Open is called, so that the error logged during the call is caught.
    Platform::LogCapture capture;
    spinner.Open(Ecs::Lootbox::LootBoxId("LootBox.Gone"));
    EXPECT_EQ(reports.spins, 0);
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("\"LootBox.Gone\" was not found in db Trade.LootBoxDatabase"),
              std::string::npos);
}

TEST_F(SpinnerSlotsTest, TheSpinnerGivesThePickedPrizeAndReturnsItsIndex) {
    const std::vector<Trade::LootBoxItem> items = lootBoxes.Find(Ecs::Lootbox::LootBoxId("LootBox.Locked"))->Items;
    // The running sums are 1 and 4, and 2.5 is first reached by the second, so the coins at index
    // 1 are picked.
    random.PushFloat(2.5f); // past the pistol's weight of 1
    EXPECT_EQ(spinner.GiveRandomItem(items), 1);
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Currency.Coins")), 50);
    EXPECT_EQ(reports.items, std::vector<std::string>{"Currency.Coins"});
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"AddFree AdsCase Currency.Coins 50"});

    // 0.5 is within the first weight of 1, so the pistol is picked. As an item it goes to the
    // player's bag, under id 7, and not to the trade inventory.
    random.PushFloat(0.5f);
    EXPECT_EQ(spinner.GiveRandomItem(items), 0);
    EXPECT_EQ(bag.given, std::vector<std::string>{"7 Pistol 1"});
}

TEST_F(SpinnerSlotsTest, APrizeWithoutATradeItemRowIsSkipped) {
    Platform::LogCapture capture;
    // SpinnerWorld adds no row for this id, so its type can't be looked up. The prize is dropped
    // before any report or giving, and one error is logged.
    spinner.AddItem(Prize("Relic.Unknown", 1));
    EXPECT_TRUE(reports.items.empty());
    EXPECT_TRUE(bag.given.empty());
    EXPECT_TRUE(inventory.Items().empty());
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

// --- The scenes' givers -------------------------------------------------------------------------

TEST(SpinnerItemGivers, EachSceneGivesItsWay) {
    // toMailbox is the value GiveItem must return: true when the prize ended in the mailbox. The
    // bag writes down a request before it checks for room, so the full-bag row expects the pistol
    // in both lists. The quantity is 2 in every row.
    const struct {
        bool onMap;
        const char* item;
        bool bagFull;
        bool toMailbox;
        std::vector<std::string> bag;
        std::vector<std::string> mailbox;
        std::int32_t inventory;
    } cases[] = {
        {false, "Pistol", false, false, {"7 Pistol 2"}, {}, 0},
        {false, "Pistol", true, true, {"7 Pistol 2"}, {"Pistol 2"}, 0},
        {true, "Pistol", false, true, {}, {"Pistol 2"}, 0}, // the map's mailbox even with room
        {false, "Currency.Coins", false, false, {}, {}, 2},
        {true, "Currency.Coins", false, false, {}, {}, 2},
        {false, "Booster.Hammer", false, false, {}, {}, 2},
        {true, "Booster.Hammer", false, false, {}, {}, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.onMap ? "map " : "location ") + row.item + (row.bagFull ? " full" : ""));
        // A new world for each row, so nothing given in one row is counted in the next.
        SpinnerWorld world;
        world.bag.full = row.bagFull;
        Ui::Offers::GameplaySpinnerSlotsItemGiver gameplay{
            {world.bag, world.game, world.analytics, world.inventory, world.mailbox}};
        Ui::Offers::MapSpinnerSlotsItemGiver map{{world.analytics, world.inventory, world.mailbox}};
        // The two givers are different types, so the conditional needs one side cast to the shared
        // interface before it can yield a reference to either.
        Ui::Offers::ISpinnerSlotsItemGiver& giver =
            row.onMap ? static_cast<Ui::Offers::ISpinnerSlotsItemGiver&>(map) : gameplay;

        EXPECT_EQ(giver.GiveItem(Prize(row.item, 2), world.Entry(row.item)), row.toMailbox);

        EXPECT_EQ(world.bag.given, row.bag);
        EXPECT_EQ(world.mailbox.added, row.mailbox);
        EXPECT_EQ(world.inventory.Count(Trade::TradeItemId(row.item)), row.inventory);
        // Only prizes that go to the trade inventory are reported as free additions; an item sent
        // to the bag or the mailbox leaves the analytics empty.
        const std::vector<std::string> reported =
            row.inventory > 0 ? std::vector<std::string>{std::string("AddFree AdsCase ") + row.item + " 2"}
                              : std::vector<std::string>{};
        EXPECT_EQ(world.analytics.calls, reported);
    }
}

TEST(SpinnerItemGivers, WithoutAPlayerAnItemIsKeptInTheMailbox) {
    SpinnerWorld world;
    // With no player entity there is no receiver for the bag, so the giver has to put the pistol
    // in the mailbox itself. The empty bag.given below shows the bag was not even asked.
    world.game.playerEntity()->Destroy();
    Ui::Offers::GameplaySpinnerSlotsItemGiver giver{
        {world.bag, world.game, world.analytics, world.inventory, world.mailbox}};
    EXPECT_TRUE(giver.GiveItem(Prize("Pistol", 1), world.Entry("Pistol")));
    EXPECT_EQ(world.mailbox.added, std::vector<std::string>{"Pistol 1"});
    EXPECT_TRUE(world.bag.given.empty());
}

// --- A reel's prize and the slot machine --------------------------------------------------------

TEST(HolderSlots, ACurrencyGoesToTheTradeInventoryAndAnItemIntoTheContainer) {
    SpinnerWorld world;
    HolderSlotsController controller{
        {world.tradeItems, world.stacks, world.analytics, world.inventory, world.storekeeper}};
    const Zelk::Storekeeper::ContainerId container(30);
    StorekeeperEntity& box = *GetEntityWithContainer(world.storekeeper, container);

    controller.AddItem(container, Prize("Booster.Hammer", 3));
    EXPECT_EQ(world.inventory.Count(Trade::TradeItemId("Booster.Hammer")), 3);
    EXPECT_EQ(world.analytics.calls, std::vector<std::string>{"Add AllFreeCoins Booster.Hammer 3"});
    EXPECT_TRUE(world.stacks.put.empty());
    // Checked before the pistol is added, since that second prize does mark the container as
    // changed.
    EXPECT_FALSE(box.isChanged());

    controller.AddItem(container, Prize("Pistol", 1));
    EXPECT_EQ(world.stacks.put, std::vector<std::string>{"30 Pistol 1"});
    EXPECT_TRUE(box.isChanged()) << "the container's views redraw";
    // Still the one call made for the hammer: a prize put into the container is not reported.
    EXPECT_EQ(world.analytics.calls.size(), 1u);
}

TEST(HolderSlots, APrizeTheContainerCannotHoldIsLogged) {
    SpinnerWorld world;
    // Makes Put return false and write nothing down, so the refusal shows only in the log.
    world.stacks.full = true;
    HolderSlotsController controller{
        {world.tradeItems, world.stacks, world.analytics, world.inventory, world.storekeeper}};
    Platform::LogCapture capture;
    controller.AddItem(Zelk::Storekeeper::ContainerId(30), Prize("Pistol", 4));
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Pistol"), std::string::npos) << capture.Lines()[0].text;
}

// Writes down the view's steps and what the data held at each.
class ReelsView final : public Ui::Offers::ISlotMachineProcessorView {
public:
    // The panel parameter is left unnamed in these overrides and never touched, because the
    // fixture passes bare storage in its place.
    void OpenPanel(Ui::Offers::AHolderSlotMachinePanelView&, Ui::Offers::SlotMachineData& data) override {
        steps.push_back("fill " + std::to_string(data.Items.size()));
    }
    void StartSpinning(Ui::Offers::AHolderSlotMachinePanelView&, Ui::Offers::SlotMachineData& data,
                       const std::vector<std::int32_t>& indices) override {
        std::string step = "spin";
        for (std::int32_t index : indices) step += " " + std::to_string(index);
        // The buffer's size is taken at the moment the reels start, which lets a test tell whether
        // prizes were given before or after the spin.
        steps.push_back(step + " given " + std::to_string(data.RewardItemsBuffer.size()));
    }
    void Clear(Ui::Offers::AHolderSlotMachinePanelView&, Ui::Offers::SlotMachineData& data) override {
        steps.push_back("clear");
        // This view empties both lists itself, so a test that calls processor.Clear finds the
        // buffer empty once the call has reached here.
        data.RewardItems.clear();
        data.RewardItemsBuffer.clear();
    }
    std::vector<std::string> steps;
};

class SlotMachineTest : public ::testing::Test, protected SpinnerWorld {
protected:
    SlotMachineTest() {
        // The same id as the container SpinnerWorld creates, so item prizes have somewhere to go.
        data.ContainerId = Zelk::Storekeeper::ContainerId(30);
        data.Callback = [this](const std::vector<Trade::LootBoxItem>& items, ESpinResult result) {
            told.push_back({items, result});
            // Keeps the address beside the copy above, so a test can check that the callback was
            // passed the data's own buffer and not a duplicate.
            toldBuffer = &items;
        };
    }

    // Stands in for the panel's view: the processor only hands it on.
    Ui::Offers::AHolderSlotMachinePanelView& Panel() {
        return *reinterpret_cast<Ui::Offers::AHolderSlotMachinePanelView*>(&panelStorage);
    }

    struct Told {
        // A copy, so what the callback was told stays readable after Clear empties the buffer.
        std::vector<Trade::LootBoxItem> items;
        ESpinResult result;
    };

    HolderSlotsController controller{{tradeItems, stacks, analytics, inventory, storekeeper}};
    ReelsView view;
    Ui::Offers::SlotMachineProcessor processor{{controller, view, random}};
    Ui::Offers::SlotMachineData data;
    std::vector<Told> told;
    const std::vector<Trade::LootBoxItem>* toldBuffer = nullptr;
    alignas(std::max_align_t) unsigned char panelStorage[1] = {};
};

TEST_F(SlotMachineTest, ARollGivesOnePrizePerReelInReelOrderAndTellsTheCallbackOnce) {
    data.Items = {
        {Prize("Pistol", 1, 1), Prize("Currency.Coins", 10, 1)},
        {Prize("Bandage", 2, 1)},
        {Prize("Currency.Coins", 30, 1), Prize("Booster.Hammer", 1, 1)},
        {Prize("Pistol", 1, 1)}, // more reels than a view may show: all are rolled and given
    };
    // One draw per reel, in reel order. On the first reel 1.5 is past the sum of 1 and picks index
    // 1; 0.0 and 0.5 pick index 0; on the last reel 1.0 equals the only weight and picks index 0.
    // Hence "spin 1 0 0 0" below.
    for (float draw : {1.5f, 0.0f, 0.5f, 1.0f}) random.PushFloat(draw);

    processor.OpenPanel(Panel(), data);

    EXPECT_EQ(view.steps, (std::vector<std::string>{"fill 4", "spin 1 0 0 0 given 0"}))
        << "the reels spin before any prize is given";
    const std::vector<Trade::LootBoxItem> prizes{Prize("Currency.Coins", 10, 1), Prize("Bandage", 2, 1),
                                                 Prize("Currency.Coins", 30, 1), Prize("Pistol", 1, 1)};
    EXPECT_EQ(data.RewardItemsBuffer, prizes);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].items, prizes);
    EXPECT_EQ(told[0].result, ESpinResult::Complete);
    EXPECT_EQ(toldBuffer, &data.RewardItemsBuffer) << "the callback is told the buffer itself";
    // Just the two item prizes reach container 30, in reel order; both currency prizes go to the
    // trade inventory, where 10 and 30 add up to 40.
    EXPECT_EQ(stacks.put, (std::vector<std::string>{"30 Bandage 2", "30 Pistol 1"}));
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Currency.Coins")), 40);

    processor.Clear(Panel(), data);
    EXPECT_EQ(view.steps.back(), "clear");
    EXPECT_TRUE(data.RewardItemsBuffer.empty());
}

TEST_F(SlotMachineTest, AnEmptyReelThrowsBeforeAnyPrizeIsGiven) {
    data.Items = {{Prize("Currency.Coins", 10)}, {}};
    random.PushFloat(0.5f);
    random.PushFloat(0.0f);
    EXPECT_THROW(processor.OpenPanel(Panel(), data), Platform::Exception);
    // The panel was filled but the spin never began, so all the picks are made before the reels
    // start. The first reel's valid pick of 10 coins therefore gives nothing when the second one
    // throws.
    EXPECT_EQ(view.steps, std::vector<std::string>{"fill 2"});
    EXPECT_TRUE(inventory.Items().empty());
    EXPECT_TRUE(data.RewardItemsBuffer.empty());
    EXPECT_TRUE(told.empty());
}

TEST_F(SlotMachineTest, APrizeWithoutATradeItemRowIsSkippedButStillShown) {
    data.Items = {{Prize("Relic.Unknown", 1)}, {Prize("Bandage", 1)}};
    // 1.0 equals the only weight on each reel, so index 0 is picked on both.
    random.PushFloat(1.0f);
    random.PushFloat(1.0f);
    Platform::LogCapture capture;
    processor.OpenPanel(Panel(), data);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // The unknown prize on the first reel does not stop the roll: the second reel's prize is still
    // given.
    EXPECT_EQ(stacks.put, std::vector<std::string>{"30 Bandage 1"});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].items.size(), 2u) << "the reel stopped on it, so the roll reports it";
}

TEST_F(SlotMachineTest, ARollWithoutACallbackStillGives) {
    // Replaces the one set by the fixture. The callback is optional, so the processor has to check
    // for it before telling it the result.
    data.Callback = nullptr;
    data.Items = {{Prize("Currency.Coins", 7)}};
    random.PushFloat(1.0f);
    processor.OpenPanel(Panel(), data);
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Currency.Coins")), 7);
    EXPECT_TRUE(told.empty());
}

} // namespace
} // namespace SpinnerTests
