// The daily reward's timer buttons and its window's message, the play-time reward's window, popup and
// play time, and the resource-purchase cheats.

#include "debug/cheats/economy/RewardCheats.h"
#include "debug/cheats/economy/EconomyCheatsPanel.h"
#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "economy/offers/rewards/PlayTimeRewardGiving.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/core/LogSink.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/core/StillClock.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/hud/daily/DailyRewardWindow.h"
#include "ui/hud/playtime/PlayTimeRewardWindow.h"
#include "ui/stations/purchasing/ResourcePurchasingPanelModel.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RewardCheatsTest {

using EconomyCheatsPanel::Handed;
using EconomyCheatsPanel::Press;
using Ecs::DeferredMessage::EDeferredMessageType;
using Ui::PlayTimeReward::EPlayTimeRewardsState;

class DailyReward : public ::testing::Test {
protected:
    DailyReward() {
        deferred.InitializeEntityIndices();
        // The reward is in place before any button can be pressed, since the timer buttons change
        // an existing reward and do not create one. Day 3 and 50 coins are there to be found
        // unchanged afterwards.
        shared.ReplaceDailyReward(Start, 3, 50);
        cheat.Create(panel.drawer);
    }

    double Timestamp() { return shared.dailyReward().Timestamp; }
    // The messages, without the queue's own entity.
    std::vector<DeferredMessageEntity*> Messages() {
        std::vector<DeferredMessageEntity*> messages;
        for (DeferredMessageEntity* entity : deferred.GetEntities())
            if (entity->hasType()) messages.push_back(entity);
        return messages;
    }

    // The half second shows whether a fraction survives the arithmetic: a step through whole
    // seconds would lose it.
    static constexpr double Start = 1'699'990'000.5;

    Platform::LogCapture logs;
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    CoreTests::StillClock clock;
    DeferredMessageContext deferred;
    CheatFixture::Panel panel;
    Ui::Cheats::DailyRewardCheat cheat{provider, clock, deferred};
};

// Each press moves the time back by a day, in place, and the reward's watchers see each change.
TEST_F(DailyReward, MinusTwentyFourHoursTwiceIsTwoDaysAndEachPressIsSeen) {
    // The collector has to exist before the first press to see that change.
    const auto watcher = shared.CreateCollector(SharedMatcher::DailyReward());
    Press(panel.root, "-24h");
    EXPECT_EQ(watcher->count(), 1);
    // Emptied between the presses so that the next count comes from the second press alone.
    // Without this, the 1 left over from the first would hide a change nobody was told about.
    watcher->ClearCollectedEntities();
    Press(panel.root, "-24h");
    EXPECT_EQ(watcher->count(), 1);
    // Two days are 172800 seconds, so 1699990000.5 becomes 1699817200.5.
    EXPECT_DOUBLE_EQ(Timestamp(), Start - 2 * 86400.0);
    EXPECT_EQ(shared.dailyReward().Day, 3);
    EXPECT_EQ(shared.dailyReward().Coins, 50);
}

TEST_F(DailyReward, OneMinuteIsDueAMinuteFromNowWhateverItWasBefore) {
    // The starting times are zero, a past moment, the present and one far ahead. All must end at
    // the clock's time plus 60, so the button sets the time outright and does not add to the old
    // one.
    for (const double before : {0.0, Start, static_cast<double>(clock.now), 4'000'000'000.0}) {
        SCOPED_TRACE(before);
        // Written straight into the component, which leaves the day and the coins as the fixture
        // set them.
        shared.dailyReward().Timestamp = before;
        Press(panel.root, "1 min");
        EXPECT_DOUBLE_EQ(Timestamp(), static_cast<double>(clock.now) + 60.0);
    }
}

TEST_F(DailyReward, OpenPutsOneMessageAtTheHeadOfTheQueueAndNoneWhileOneIsPending) {
    DeferredMessageEntity* earlier = nullptr;
    // The call fills in the pointer to the new message, which is used below, so a failure here has
    // to end the test.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        deferred, EDeferredMessageType::DailyRewardEvent, earlier, false));
    Press(panel.root, "Open");
    ASSERT_EQ(Messages().size(), 2u);
    // A reference into the queue as it stands after the first press. It is not used after the
    // second press, where the list is fetched again.
    const std::vector<InstanceId>& queue = deferred.queue().List;
    ASSERT_EQ(queue.size(), 2u);
    // The earlier message was queued first yet now stands last, so the daily reward was put in
    // front of it and not behind.
    EXPECT_EQ(queue.back(), earlier->id().Value);
    DeferredMessageEntity* daily = nullptr;
    // The queue holds ids, so the new message is found as the one that is not the earlier message.
    for (DeferredMessageEntity* message : Messages())
        if (message != earlier) daily = message;
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->type().Value, EDeferredMessageType::DailyReward);
    // The queue serves it by opening the daily reward window, with no handler of its own.
    EXPECT_TRUE(daily->isSelfSufficient());
    ASSERT_TRUE(daily->hasWindowType());
    EXPECT_EQ(daily->windowType().Value, Ui::WindowTypeKey::Of<Ui::DailyRewardWindow>());
    EXPECT_EQ(queue.front(), daily->id().Value);

    // The first daily message has not been served, so this press must leave both the messages and
    // the queue at two.
    Press(panel.root, "Open");
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(deferred.queue().List.size(), 2u);
}

// The fixture is not used here because its constructor adds a daily reward. Each of the two
// buttons warns once and leaves the context without one.
TEST(DailyRewardMissing, TheTimerButtonsLogAndMakeNoReward) {
    Platform::LogCapture logs;
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    CoreTests::StillClock clock;
    DeferredMessageContext deferred;
    CheatFixture::Panel panel;
    Ui::Cheats::DailyRewardCheat cheat{provider, clock, deferred};
    cheat.Create(panel.drawer);
    Press(panel.root, "-24h");
    Press(panel.root, "1 min");
    EXPECT_FALSE(shared.hasDailyReward());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 2u);
}

// Hands every text back as it came. The form with two arguments drops the first and returns the
// key.
class NoFormatting final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

// Writes down the items it is asked to announce.
class NotedMailPopup final : public Ui::PlayTimeReward::PlayTimeRewardMailPopup {
public:
    using PlayTimeRewardMailPopup::PlayTimeRewardMailPopup;
    // Takes the place of the real popup building: the cheat calls through the base class and the
    // call ends here, with only the item's id kept.
    void ShowPopup(const std::string& itemId) override { items.push_back(itemId); }
    std::vector<std::string> items;
};

class PlayTime : public ::testing::Test {
protected:
    // No play time is added here, so one test can supply a value and another can press the button
    // without it.
    PlayTime() { cheat.Create(panel.drawer); }

    Platform::LogCapture logs;
    PopupTests::RecordingPopupBuilder popups;
    Testing::TextTable texts;
    NoFormatting formatter;
    // The inner braces form the one argument of the inherited constructor, made of the three
    // members declared above, which must therefore stay above.
    NotedMailPopup mail{{popups, texts, formatter}};
    Support::Windows::RecordingWindowOpener opener;
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    CheatFixture::Panel panel;
    Ui::Cheats::PlayTimeRewardCheats cheat{mail, opener, provider};
};

TEST_F(PlayTime, AddPlaytimeAddsTenMinutesEachPress) {
    shared.ReplacePlayTime(12.5f);
    Press(panel.root, "Add Playtime");
    Press(panel.root, "Add Playtime");
    // Ten minutes are 600 seconds, so 12.5 plus two presses gives 1212.5.
    EXPECT_FLOAT_EQ(shared.playTime().Value, 1212.5f);
}

TEST_F(PlayTime, AddPlaytimeWithoutThePlayTimeLogsAndMakesNone) {
    Press(panel.root, "Add Playtime");
    EXPECT_FALSE(shared.hasPlayTime());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
}

TEST_F(PlayTime, TheStateButtonsOpenTheWindowInTheirStateAndThePopupAnnouncesBeans) {
    const std::pair<const char*, EPlayTimeRewardsState> buttons[] = {
        {"No\nReward", EPlayTimeRewardsState::NoRewards},
        {"Has\nRewards", EPlayTimeRewardsState::HasRewards},
        {"Rewards\nReceived", EPlayTimeRewardsState::AllRewardsReceived}};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i].first);
        Press(panel.root, buttons[i].first);
        // The requests pile up over the loop, so after button i there are i + 1 of them and the
        // newest stands at index i.
        ASSERT_EQ(opener.requests.size(), i + 1);
        EXPECT_EQ(opener.requests[i].type, Ui::WindowTypeKey::Of<Ui::PlayTimeRewardWindow>());
        // Handed gives an empty optional when the window would not take the argument. That
        // compares unequal to any state, so a wrong argument type fails here without being read.
        EXPECT_EQ(Handed<EPlayTimeRewardsState>(opener, i), buttons[i].second);
    }
    Press(panel.root, "Mail\nPopup");
    EXPECT_EQ(mail.items, std::vector<std::string>{"Food.Beans"});
}

TEST(ResourcePurchasing, OnlyASuccessfulPurchaseGoesBackAWindow) {
    struct Case {
        Trade::EPurchaseResult result;
        int backs;
    };
    for (const Case c : {Case{Trade::EPurchaseResult::Success, 1}, Case{Trade::EPurchaseResult::Failure, 0},
                         Case{Trade::EPurchaseResult::NotEnoughCurrency, 0}}) {
        // Everything is rebuilt for each case so that the count of steps back starts from zero.
        PopupTests::RecordingPopupBuilder popups;
        Support::Windows::RecordingWindowOpener opener;
        Ui::ResourcePurchasing::ResourcePurchasingMailPopup mail{popups, opener};
        Blueprints::BlueprintDatabase blueprints{std::vector<Blueprints::BlueprintRef>{}};
        Ui::Cheats::ResourcePurchasingCheats cheat{mail, opener, blueprints};
        // The result is handed over directly, with no panel drawn and no purchase made.
        cheat.OnPurchase(c.result);
        EXPECT_EQ(opener.backs, c.backs);
    }
}

TEST(ResourcePurchasing, MailPopupShowsThePopupAndWindowDoesNothing) {
    PopupTests::RecordingPopupBuilder popups;
    Support::Windows::RecordingWindowOpener opener;
    Ui::ResourcePurchasing::ResourcePurchasingMailPopup mail{popups, opener};
    Blueprints::BlueprintDatabase blueprints{std::vector<Blueprints::BlueprintRef>{}};
    CheatFixture::Panel panel;
    Ui::Cheats::ResourcePurchasingCheats cheat{mail, opener, blueprints};
    cheat.Create(panel.drawer);
    Press(panel.root, "Window");
    // Checked before the other button is pressed, since that one adds the popup counted at the
    // end.
    EXPECT_TRUE(popups.flushed.empty());
    EXPECT_TRUE(opener.requests.empty());
    Press(panel.root, "Mail Popup");
    EXPECT_EQ(popups.flushed.size(), 1u);
}

} // namespace RewardCheatsTest
