// The radio's chests, the giving of their rewards, the opening gate and the analytics' once-only reports.

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/radio/RadioChestDatabase.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/popups/GenericPopupScene.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/guidance/radio/GiveItem.h"
#include "ui/guidance/radio/RadioAnalytics.h"
#include "ui/guidance/radio/RadioFakes.h"
#include "ui/guidance/radio/RadioOpener.h"
#include "ui/guidance/radio/RadioProgressBarModel.h"
#include "ui/guidance/radio/RadioRewardWindow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace RadioTests {
namespace {

using Ecs::Quests::RadioChest;
using Ecs::Quests::RadioChestId;
using Ecs::Quests::RadioQueueEntry;
using Ui::Radio::ERadioChestState;

// Today's entry "Q1" with chests of prices 3, 6 and 10 (grades Common, Rare, Epic), two slots.
struct RadioChests : ::testing::Test {
    // Builds a chain of one entry, whose next is itself, and a radio standing on it. The ids,
    // grades and prices are set by the same index, so chest 1 is Chest.1, Rare, at price 6.
    RadioChests() {
        quests.InitializeEntityIndices();
        auto chain = std::make_shared<std::vector<RadioQueueEntry>>(1);
        RadioQueueEntry& entry = (*chain)[0];
        entry.Id = Ecs::Quests::RadioQuestQueueId(std::string("Q1"));
        entry.NextQueue = entry.Id;
        entry.IsStart = true;
        const Zelk::Storekeeper::EGrade grades[] = {Zelk::Storekeeper::EGrade::Common, Zelk::Storekeeper::EGrade::Rare,
                                                    Zelk::Storekeeper::EGrade::Epic};
        const int prices[] = {3, 6, 10};
        for (int i = 0; i < 3; ++i) {
            entry.Chests.push_back({RadioChestId("Chest." + std::to_string(i)), grades[i], prices[i]});
        }
        QuestEntity& radio = *quests.CreateEntity();
        radio.AddRadioQueue(entry.Id, chain);
        // One state for each chest, in the same order as the entry's chests; the model's chest
        // index points into both.
        radio.AddRadioChests(std::vector<ERadioChestState>(3, ERadioChestState::Default));
        radio.AddTimestamp(100);
        radio.AddRadioState(false, {});
        // Enough for the chest at 3 but not for those at 6 and 10, so most tests see one chest in
        // reach and two out of it.
        trades.counts["Currency.RadioCard"] = 5;
    }

    // Every chest grants 50 free coins and two bandages.
    static TradeImplementation::Assets::ProductsDatabaseAsset Products() {
        // The ids repeat those in the entry above. The entry gives a chest's grade and price, the
        // asset its rewards, and the id is what joins the two.
        TradeImplementation::Assets::ProductsDatabaseAsset asset;
        for (int i = 0; i < 3; ++i) {
            RadioChest chest{RadioChestId("Chest." + std::to_string(i)), {}};
            chest.Rewards.push_back({Trade::TradeItemId(std::string("Currency.FreeCoins")), 50});
            chest.Rewards.push_back({Trade::TradeItemId(std::string("Bandage")), 2});
            asset.RadioChests.push_back(chest);
        }
        return asset;
    }

    // Returns a copy, so each call shows the states as they are at that moment.
    std::vector<ERadioChestState> States() { return quests.radioQueueEntity()->radioChests().List; }
    // What the chest window was opened with, the i-th time.
    Ui::Radio::RadioChestOpen Opened(std::size_t i) {
        // The opener only notes the arguments it was given. Handing one to a throwaway window
        // unpacks it into the typed value the real window would see; asking for an opening that
        // didn't happen throws.
        Ui::Radio::RadioRewardWindow window{provider};
        windows.arguments.at(i).HandTo(window);
        return window.Opened;
    }

    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::ByHand{}, quests};
    // Declared before the chest database, which is built from it, as the model at the end is built
    // from nearly everything above.
    TradeImplementation::Assets::ProductsDatabaseAsset products = Products();
    Ecs::Quests::RadioChestDatabase chests{{products}};
    Trades trades;
    Gifts gifts;
    Support::Analytics::RecordingInventoryAnalytics inventoryAnalytics;
    EventLines events;
    Funnel funnel;
    Support::Analytics::NullPurchaseCurrencyAnalytics purchases;
    Support::Analytics::EntryStatistics statistics;
    PopupTests::NotingOpener windows;
    Ui::Radio::RadioAnalytics analytics{{events, funnel, purchases, statistics}, provider};
    Ui::Radio::RadioProgressBarModel model{{chests, trades, windows, analytics, gifts, inventoryAnalytics}, provider};
};

// With 5 cards, 3 is reached while 6 and 10 are not. Refresh both returns the views and writes the
// new states to the radio entity, so the two are checked apart.
TEST_F(RadioChests, OnlyTheChestsTheCardsReachAwait) {
    const std::vector<Ui::Radio::RadioChestView>& views = model.Refresh();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].State, ERadioChestState::Await);
    EXPECT_EQ(views[1].State, ERadioChestState::Default);
    EXPECT_EQ(views[2].State, ERadioChestState::Default);
    // The icon's name is built from the chest's grade.
    EXPECT_EQ(views[1].Icon, "RadioChest.Rare");
    EXPECT_EQ(views[2].Price, 10);
    EXPECT_EQ(States()[0], ERadioChestState::Await);
}

// The price is a threshold and not a cost: a chest at 3 is claimed with 5 cards and all 5 remain.
// That is why the Gathered state, and not the card count, has to stop a second claim.
TEST_F(RadioChests, AClaimGivesOnceAndLeavesTheCards) {
    model.Refresh();
    const RadioChest chest = chests.Get(RadioChestId(std::string("Chest.0")));
    // Refresh has already moved the chest from Default to Await, so the claim meets it as the
    // window would.
    EXPECT_TRUE(model.Claim(0, chest));
    EXPECT_EQ(States()[0], ERadioChestState::Gathered);
    EXPECT_EQ(trades.counts["Currency.RadioCard"], 5);
    // Free coins arrive as coins, reported as bought ones; other rewards go to the player.
    EXPECT_EQ(trades.counts["Currency.Coins"], 50);
    // The whole log is compared, so a report for the bandages as well would fail here.
    EXPECT_EQ(inventoryAnalytics.calls, (std::vector<std::string>{"Add AllCoinsBuy Currency.Coins 50"}));
    EXPECT_EQ(gifts.given, (std::vector<std::string>{"Bandage x2"}));

    // The window's second claim (its index forgotten) and a claim of a gathered chest do nothing.
    EXPECT_FALSE(model.Claim(-1, chest));
    EXPECT_FALSE(model.Claim(0, chest));
    // One past the last chest: an index out of range is refused, not read.
    EXPECT_FALSE(model.Claim(3, chest));
    EXPECT_EQ(trades.counts["Currency.Coins"], 50);
    EXPECT_EQ(gifts.given.size(), 1u);
    // A gathered chest stays so and opens nothing.
    model.Refresh();
    // The 5 cards still reach this chest's price, so a Refresh that looked at cards alone would
    // put it back to Await and let it be claimed again.
    EXPECT_EQ(States()[0], ERadioChestState::Gathered);
    model.OnChest(RadioChestId(std::string("Chest.0")));
    EXPECT_TRUE(windows.calls.empty());
}

// The chest out of reach is asked for first, so the first noted opening is the one not ready. Both
// open the window; only IsReady and the index tell it whether there is something to claim.
TEST_F(RadioChests, AChestOpensReadyOnlyWithEnoughCards) {
    model.OnChest(RadioChestId(std::string("Chest.1")));
    model.OnChest(RadioChestId(std::string("Chest.0")));
    ASSERT_EQ(windows.arguments.size(), 2u);
    const Ui::Radio::RadioChestOpen notReady = Opened(0);
    EXPECT_FALSE(notReady.IsReady);
    EXPECT_EQ(notReady.Cards, 5);
    EXPECT_EQ(notReady.Price, 6);
    // A chest that isn't ready carries no index, and Claim refuses -1, so its window can't give
    // the reward.
    EXPECT_EQ(notReady.Index, -1);
    const Ui::Radio::RadioChestOpen ready = Opened(1);
    EXPECT_TRUE(ready.IsReady);
    EXPECT_EQ(ready.Index, 0);
    EXPECT_EQ(ready.Price, 3);
    // Only the ready one is reported.
    EXPECT_EQ(events.events, (std::vector<std::string>{"Quests/RadioQuests/RewardCases Open=Q1.Chest.0"}));
}

// 7 cards reach the prices 3 and 6 but not 10. Once chest 0 is gathered, the search has to step
// over it and stop at chest 1.
TEST_F(RadioChests, AfterARewardTheFirstReachableChestOpens) {
    trades.counts["Currency.RadioCard"] = 7;
    model.Refresh();
    ASSERT_TRUE(model.Claim(0, chests.Get(RadioChestId(std::string("Chest.0")))));
    model.OpenChestAfterGetReward();
    ASSERT_EQ(windows.arguments.size(), 1u);
    EXPECT_EQ(Opened(0).Index, 1);
}

// Uses the giver by itself, without the model. A booster is added to the trade counts under its
// own id, while a type it has no case for throws, so a reward can't be lost in silence.
TEST_F(RadioChests, GivingAnUnknownTypeThrows) {
    Ui::Radio::GiveItem give(Ui::Radio::GiveItemNeeds{gifts, trades, inventoryAnalytics});
    give.Give(Trade::ETradeItemType::Booster, "Booster.SkipTime", 2);
    EXPECT_EQ(trades.counts["Booster.SkipTime"], 2);
    EXPECT_THROW(give.Give(static_cast<Trade::ETradeItemType>(9), "X", 1), Platform::Exception);
}

// Two openings in a row give each event once, both the visible quest and the VIP line. The VIP
// line also needs the subscription, switched on first.
TEST_F(RadioChests, TheVipOpeningIsReportedOncePerScene) {
    funnel.subscribed = true;
    // Puts a quest in a slot so there is something to report as visible; its queue id becomes part
    // of the event's name and its quest id the value.
    quests.radioStateEntity()->radioState().List.push_back(
        {0, Ecs::Quests::QuestId(std::string("A1")), Ecs::Quests::RadioQuestQueueId(std::string("Q1"))});
    analytics.OnOpen();
    analytics.OnOpen();
    EXPECT_EQ(events.events,
              (std::vector<std::string>{"Quests/RadioQuests/Q1 Visible=A1", "Quests/RadioQuests/Q1 VipOpen=Yes"}));
    EXPECT_EQ(funnel.subEvent, "VipTasks");
    analytics.OnResetAnalytics();
    // The flag starts out true in the fake, so false here can only come from the reset.
    EXPECT_FALSE(funnel.clicked);
}

// The opener gets no quest context: whether the radio's quest is done is read from the statistics
// alone.
struct RadioGate : ::testing::Test {
    RadioGate() { deferred.InitializeEntityIndices(); }

    DeferredMessageContext deferred;
    Support::Analytics::EntryStatistics statistics;
    PopupTests::NotingOpener windows;
    GenericPopupTests::FakeTexts texts;
    Ui::Radio::RadioOpener opener{{statistics, windows, deferred, texts}};
};

TEST_F(RadioGate, BeforeItsQuestThePopupNamesIt) {
    // The fake answers by key, so these keys must match letter for letter the ones the opener asks
    // for.
    texts.texts["Ui.Radio.RadioStatiom.DailyTasks"] = "Daily tasks";
    // The quest's translated name goes in place of {0}, giving "Finish The antenna first".
    texts.texts["Ui.Radio.RadioStation.Unavailable.Description"] = "Finish {0} first";
    texts.texts["Quest.8.Name"] = "The antenna";
    // The statistics are still empty, so the quest counts as not done and the popup comes instead
    // of the window.
    opener.Open();
    EXPECT_TRUE(windows.calls.empty());
    const auto messages =
        GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric).ToVector();
    // Stops the test here if there is no message, since the next line reads the first one.
    ASSERT_EQ(messages.size(), 1u);
    const Ui::Windows::PopupFillData& data = *messages[0]->popupFillData().Value;
    EXPECT_EQ(data.TopText.Text, "Daily tasks");
    EXPECT_EQ(data.BottomText.Text, "Finish The antenna first");
    EXPECT_EQ(data.DataIcon.Image, "Station.Radio");
    EXPECT_EQ(data.DataIcon.Count, -1);
    EXPECT_EQ(data.DataButton.Key, "Ui.Buttons.Good");
    EXPECT_EQ(data.DataButton.Type, Ui::Styles::EUiButtonType::Orange);
    EXPECT_TRUE(data.ShowCloseButton);
}

TEST_F(RadioGate, AfterItsQuestTheWindowOpens) {
    // The entry's name is "Quest.Complete." followed by the quest's id, Quest.8; a count of 1 is
    // enough to open the gate.
    statistics.IncrementValue("Quest.Complete.Quest.8", 1);
    opener.Open();
    // The two outcomes exclude each other: the window is opened once and no popup is asked for.
    EXPECT_EQ(windows.calls.size(), 1u);
    EXPECT_EQ(GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric).ToVector().size(),
              0u);
}

} // namespace
} // namespace RadioTests
