// The cohort switches and their report, and the two advert switches: the Shared flag the
// development adverts read and the rewarded provider's switch.

#include "debug/cheats/economy/CohortCheats.h"
#include "debug/cheats/economy/EconomyCheatsPanel.h"
#include "economy/adverts/FakeAds.h"
#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Preferences.h"
#include "support/core/ManualTime.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace CohortCheatsTest {

using CheatFixture::Must;
using EconomyCheatsPanel::FindShown;
using EconomyCheatsPanel::Press;
using TradeImplementation::CohortSettingsEntry;
using TradeImplementation::ECohortType;
using TradeImplementation::EShopCohortType;

// Each row carries a feature of its own, so a test sees which row the player took.
class CohortTable final : public TradeImplementation::ICohortSettingsDatabase {
public:
    // Only two types have rows; a lookup of any other gives null.
    CohortTable() {
        rows[ECohortType::Default] = {ECohortType::Default, {{"Default.Feature"}}};
        rows[ECohortType::Payer] = {ECohortType::Payer, {{"Payer.Feature"}}};
    }
    const CohortSettingsEntry* Get(const ECohortType& type) const override {
        const auto found = rows.find(type);
        // The pointer leads into the map's own node, so it holds while other rows are added or
        // removed and ends when its own row is erased.
        return found != rows.end() ? &found->second : nullptr;
    }
    // Left open so that a test can erase a row, or compare the player's entry with the row it
    // should have come from.
    std::map<ECohortType, CohortSettingsEntry> rows;
};

class Cohorts : public ::testing::Test {
protected:
    Cohorts() {
        // The cheats are given the context's provider and not this entity, so the player has to be
        // marked for them to find.
        player.isPlayer(true);
        player.AddCohort(*table.Get(ECohortType::Default));
        player.AddShopCohort(EShopCohortType::Default);
        player.AddMaxGearScore(120);
        cheat.Create(panel.drawer);
        shopCheat.Create(panel.drawer);
    }

    Platform::LogCapture logs;
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    SharedContext shared;
    // The reference points at an entity of the context above, which is declared earlier and so
    // outlives it. The provider and the cheats follow for the same reason.
    SharedEntity& player = Must(shared.CreateEntity());
    Shared::SharedContextProvider provider{shared};
    CohortTable table;
    CheatFixture::Panel panel;
    Ui::Cheats::CohortCheats cheat{provider, table, preferences};
    Ui::Cheats::ShopCohortCheats shopCheat{provider};
};

TEST_F(Cohorts, ThePlayerCohortToggleSwitchesBetweenTheDefaultAndPayerRows) {
    // The label includes the toggle's present state, so finding the second label is itself a check
    // that the first press changed what is shown.
    Press(panel.root, "Player Cohort\nDefault");
    EXPECT_EQ(player.cohort().SettingsEntry, table.rows[ECohortType::Payer]);
    Press(panel.root, "Player Cohort\nPayer");
    EXPECT_EQ(player.cohort().SettingsEntry, table.rows[ECohortType::Default]);
}

TEST_F(Cohorts, ACohortTheTableLacksLeavesThePlayersCohort) {
    // The row goes after the panel was drawn and before the press, so the cheat has to look the
    // table up when pressed. Get then returns null and the player keeps the Default entry.
    table.rows.erase(ECohortType::Payer);
    Press(panel.root, "Player Cohort\nDefault");
    EXPECT_EQ(player.cohort().SettingsEntry.Type, ECohortType::Default);
}

TEST_F(Cohorts, TheShopCohortToggleAndButtonsSetTheShopCohort) {
    struct Step {
        const char* label;
        EShopCohortType expected;
    };
    // The steps share one player and depend on their order: the toggle goes from Default to
    // Lootbox and back, then the two plain buttons set Lootbox and Default. Labels are matched
    // whole, so \"Default\" finds the button and not the toggle whose text merely ends in it.
    for (const Step step : {Step{"Shop Cohort\nDefault", EShopCohortType::Lootbox},
                            Step{"Shop Cohort\nLootboxes", EShopCohortType::Default},
                            Step{"Lootbox", EShopCohortType::Lootbox}, Step{"Default", EShopCohortType::Default}}) {
        SCOPED_TRACE(step.label);
        Press(panel.root, step.label);
        EXPECT_EQ(player.shopCohort().Type, step.expected);
    }
}

TEST_F(Cohorts, GetInfoLogsTheCohortsGearScoreAndCountryAsAnError) {
    const std::string head = "Cohort info:\nCohort: Default\nShop Cohort: Lootbox\nGearScore: 120\nCountry: ";
    // The shop cohort is moved off Default so that the two cohort lines differ and could not be
    // swapped unnoticed. The gear score of 120 comes from the fixture.
    player.ReplaceShopCohort(EShopCohortType::Lootbox);
    // No country has been stored yet, so the placeholder takes its place. The second call sees the
    // stored value, because Info reads the preferences each time it is asked.
    EXPECT_EQ(cheat.Info(), head + "[ERROR: NOT SAVED]");
    preferences.SetString("PlayerCountry", "DE");
    EXPECT_EQ(cheat.Info(), head + "DE");

    Press(panel.root, "Get Info");
    // A count of one also shows that the two direct calls of Info above logged no error
    // themselves.
    ASSERT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(logs.Lines().back().text.find("[CohortCheats]"), std::string::npos);
    EXPECT_NE(logs.Lines().back().text.find(head + "DE"), std::string::npos);
}

// This builds its own objects because the fixture's constructor would make a player.
TEST(CohortsWithoutAPlayer, EveryControlLogsAndCreatesNothing) {
    Platform::LogCapture logs;
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    CohortTable table;
    CheatFixture::Panel panel;
    Ui::Cheats::CohortCheats cheat{provider, table, preferences};
    Ui::Cheats::ShopCohortCheats shopCheat{provider};
    cheat.Create(panel.drawer);
    shopCheat.Create(panel.drawer);
    for (const char* label : {"Shop Cohort\nDefault", "Player Cohort\nDefault", "Get Info", "Lootbox"})
        Press(panel.root, label);
    // One warning for each of the four presses. Get Info warns too, in place of the error line it
    // writes when there is a player.
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 4u);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 0u);
    // No press may make up an entity to hold the cohort it was asked to set.
    EXPECT_EQ(shared.count(), 0);
}

// A rewarded provider with only its switch.
class SwitchProvider final : public TradeImplementation::IRewardedAdvertiseProvider {
public:
    // Readiness follows the switch, while IsAvailable stays true whatever the switch says.
    bool IsReady() const override { return enable; }
    bool IsAvailable() const override { return true; }
    bool Enable() const override { return enable; }
    void Enable(bool value) override { enable = value; }
    // The callback is dropped, so a show through this provider never reports a result.
    void Show(ShowCallback) override {}
    bool enable = true;
};

TEST(Adverts, TheAdsToggleBlocksTheDevelopmentAdvertsWhichFinishARewardedOneAfterASecond) {
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    SwitchProvider rewarded;
    CheatFixture::Panel panel;
    Ui::Cheats::AdvertiseCheats cheat{provider, rewarded};
    cheat.Create(panel.drawer);
    // The shared row's toggle is drawn before the folder of the same name.
    Platform::Engine::SceneObject& toggle = Must(FindShown(panel.root, "Ads"));
    CheatFixture::Panel::Click(toggle);
    ASSERT_TRUE(shared.isAdvertiseBlocked());

    CoreTests::ManualTime time;
    // Each tick counts for half a second. After one tick 0.5 seconds have passed and nothing is
    // heard; after the second it is 1.0 and the result arrives.
    time.SetUnscaledDelta(0.5f);
    Advertising::FakeAds wrapped(time);
    // Shares the context the toggle has just written to, which is how the blocked flag reaches the
    // adverts.
    Advertising::FakeAdsDevelopment ads({wrapped, shared, time});
    std::vector<Advertising::EShowResult> heard;
    ads.ShowRewarded([&heard](Advertising::EShowResult result) { heard.push_back(result); });
    ads.Tick();
    EXPECT_TRUE(heard.empty());
    ads.Tick();
    EXPECT_EQ(heard, std::vector<Advertising::EShowResult>{Advertising::EShowResult::Finished});

    // The same control is pressed again, so the reference found before the first press must stay
    // valid across it.
    CheatFixture::Panel::Click(toggle);
    EXPECT_FALSE(shared.isAdvertiseBlocked());
}

// The folder's toggle shows the provider's switch as the panel found it, and each press sets the
// switch to the negation of the toggle's new state.
TEST(Adverts, TheRewardedToggleStartsFromTheProvidersSwitchAndSetsItsNegation) {
    struct Case {
        bool enable;
        const char* shown;
        const char* afterPress;
    };
    // With the provider enabled the toggle starts off and shows \"Regular\"; a press turns it on,
    // shows \"Ads disabled\" and sets enable to false. The second case runs the other way round.
    for (const Case c : {Case{true, "Regular", "Ads disabled"}, Case{false, "Ads disabled", "Regular"}}) {
        SCOPED_TRACE(c.shown);
        SharedContext shared;
        Shared::SharedContextProvider provider{shared};
        SwitchProvider rewarded;
        rewarded.enable = c.enable;
        CheatFixture::Panel panel;
        Ui::Cheats::AdvertiseCheats cheat{provider, rewarded};
        cheat.Create(panel.drawer);
        Platform::Engine::SceneObject& toggle = Must(FindShown(panel.root, c.shown));
        CheatFixture::Panel::Click(toggle);
        EXPECT_EQ(rewarded.enable, !c.enable);
        EXPECT_EQ(CheatFixture::Panel::ViewOf(toggle).LabelText(), c.afterPress);
        // The rewarded switch and the Shared flag are separate: pressing this toggle must leave
        // the flag alone.
        EXPECT_FALSE(shared.isAdvertiseBlocked());
    }
}

} // namespace CohortCheatsTest
