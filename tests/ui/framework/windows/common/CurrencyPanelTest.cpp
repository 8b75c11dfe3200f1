// The currency panel in a test window: coins and energy from the stand-in inventory, the refill
// countdown on game time, the containers by purchase method, the add-coins button and its block.

#include "ui/framework/windows/common/CurrencyPanel.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/ProductAliasTable.h"
#include "economy/store/ShopPanelPresenter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "support/core/CountingScope.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CommonPanels::CommonPanelScene;
using CommonPanels::TestWindow;

// Follows the currency panel from what it reads (inventory, refill table, product alias, texts,
// time) to what its view shows. A test changes one of these sources, ticks the panel by hand with
// a chosen time step and reads the labels and containers. A change is therefore seen at the next
// tick, not at the moment it is made. Showing the panel, going back and clicking run through the
// scene's windows, presenters and shop.
class CurrencyPanelTest : public ::testing::Test, public CommonPanelScene {
protected:
    const std::string& Coins() const { return currencyView->Coins->Text(); }
    const std::string& Energy() const { return currencyView->Energy->Text(); }
    const std::string& Remain() const { return currencyView->EnergyRemain->Text(); }
    // Runs the given number of ticks with the same step in seconds. The step stays set afterwards,
    // so a later call has to pass its own; 0 refreshes the view without moving the countdown.
    void Ticks(int count, float delta) {
        time.delta = delta;
        for (int i = 0; i < count; ++i) Currency().Tick();
    }
};

TEST_F(CurrencyPanelTest, TheFirstShowWritesCoinsAndEnergyAndStartsTheCountdown) {
    Open<TestWindow>();
    // Coins and energy are there before any tick, so the show itself writes them. The countdown is
    // read after a tick of no length: 90 seconds, as 1:30.
    EXPECT_EQ(Coins(), "120");
    EXPECT_EQ(Energy(), "4");
    EXPECT_TRUE(currencyPresenter.IsActive.Value());
    Ticks(1, 0.0f);
    EXPECT_EQ(Remain(), "1:30");
    EXPECT_TRUE(currencyView->EnergyContainer->ActiveSelf());
    EXPECT_FALSE(currencyView->EnergyFreeContainer->ActiveSelf());
}

TEST_F(CurrencyPanelTest, HiddenTicksDoNothingAndCoinsAreRewrittenOnlyOnAChange) {
    Open<CommonPanels::HudWindow>();
    Open<TestWindow>();
    Ticks(1, 0.0f);
    EXPECT_EQ(Coins(), "120");
    Finish(controller.OnBack());
    EXPECT_FALSE(currencyPresenter.IsActive.Value());
    inventory.counts["Currency.Coins"] = 75;
    // A marker no panel would write: if it is still there later, the label hasn't been touched in
    // between.
    currencyView->Coins->Text("scribbled");
    Ticks(3, 0.5f);
    EXPECT_EQ(Coins(), "scribbled"); // hidden: nothing is written

    Open<TestWindow>();
    Ticks(1, 0.0f);
    EXPECT_EQ(Coins(), "75"); // changed since the last write
    currencyView->Coins->Text("scribbled");
    // Coins are compared with the value written last, so with 75 still in the inventory the marker
    // survives even though the panel is visible.
    Ticks(2, 0.0f);
    EXPECT_EQ(Coins(), "scribbled"); // unchanged: not rewritten
}

struct CountdownRow {
    const char* name;
    int energy;
    float seconds; // game time run after the change
    const char* shown;
};

TEST_F(CurrencyPanelTest, TheCountdownRunsInWholeSecondsFromTheRefillPeriod) {
    // Parts of a second round up: 90 - 0.25 = 89.75 still shows 1:30, and 90 - 61.5 = 28.5 shows
    // 0:29. At 0 the text becomes FULL although the energy is still 9, because no refill has come.
    const CountdownRow rows[] = {
        {"at the maximum", 10, 0.0f, "FULL"},
        {"above the maximum", 12, 0.0f, "FULL"},
        {"below, at once", 9, 0.0f, "1:30"},
        {"below, a part of a second later", 9, 0.25f, "1:30"},
        {"below, a second later", 9, 1.0f, "1:29"},
        {"below, over a minute", 9, 61.5f, "0:29"},
        {"below, the countdown at 0 without a refill", 9, 90.0f, "FULL"},
    };
    Open<TestWindow>();
    for (const CountdownRow& row : rows) {
        SCOPED_TRACE(row.name);
        // 7 and 8 occur in no row, so writing the row's own energy next is a change even when the
        // row before had the same value. That restarts the countdown at 90 seconds for each row.
        inventory.counts["Currency.Energy"] = row.energy == 9 ? 8 : 7; // a change before each row
        Ticks(1, 0.0f);
        inventory.counts["Currency.Energy"] = row.energy;
        time.delta = row.seconds;
        Currency().Tick(); // the change: the full period, then the frame's time goes
        time.delta = 0.0f;
        // The tick before wrote its text and then took the time off. This one, with no time of its
        // own, shows what is left.
        Currency().Tick();
        EXPECT_EQ(Remain(), row.shown);
        EXPECT_EQ(Energy(), std::to_string(row.energy));
    }
}

TEST_F(CurrencyPanelTest, TheCountdownRestartsOnEveryEnergyChangeAndStandsStillWhilePaused) {
    inventory.counts["Currency.Energy"] = 3;
    Open<TestWindow>();
    Ticks(1, 10.0f); // shows 1:30, then 10 s go
    Ticks(1, 0.0f);
    EXPECT_EQ(Remain(), "1:20");
    Ticks(5, 0.0f); // paused: scaled time does not move
    EXPECT_EQ(Remain(), "1:20");
    // Ten seconds of the period are used up by now. The change from 3 to 4 brings back the full
    // 1:30 and doesn't carry on from 1:20.
    inventory.counts["Currency.Energy"] = 4; // a refill arrived
    Ticks(1, 0.0f);
    EXPECT_EQ(Remain(), "1:30");
}

TEST_F(CurrencyPanelTest, EnergyZeroAtTheFirstShowCountsDown) {
    // Zero has to count as a first value like any other, and not as "nothing has changed yet", or
    // neither the count nor the countdown would appear.
    inventory.counts["Currency.Energy"] = 0;
    Open<TestWindow>();
    Ticks(1, 0.0f);
    EXPECT_EQ(Energy(), "0");
    EXPECT_EQ(Remain(), "1:30");
}

TEST_F(CurrencyPanelTest, AHugeRefillPeriodSaturatesInsteadOfWrapping) {
    // The largest 32-bit signed number. An overflow on the way to the text would show as a minus
    // sign or as FULL, the text of a countdown at 0.
    refills.Items.front().Period = 2147483647;
    Open<TestWindow>();
    Ticks(1, 0.0f);
    EXPECT_NE(Remain(), "FULL");
    EXPECT_EQ(Remain().find('-'), std::string::npos);
}

TEST_F(CurrencyPanelTest, TheContainersFollowThePurchaseMethodOfTheMovementProduct) {
    struct Row {
        Trade::EPurchaseMethod method;
        bool paid;
        bool free;
    };
    // The containers aren't opposites: Advertise and Paid hide both.
    const Row rows[] = {{Trade::EPurchaseMethod::Currency, true, false},
                        {Trade::EPurchaseMethod::Free, false, true},
                        {Trade::EPurchaseMethod::Advertise, false, false},
                        {Trade::EPurchaseMethod::Paid, false, false}};
    Open<TestWindow>();
    for (const Row& row : rows) {
        SCOPED_TRACE(Trade::ToString(row.method));
        // Changed while the window stays open, so the panel has to read the method again at each
        // tick and can't keep the one from its first show.
        aliases.Entries.front().Method = row.method;
        Ticks(1, 0.0f);
        EXPECT_EQ(currencyView->EnergyContainer->ActiveSelf(), row.paid);
        EXPECT_EQ(currencyView->EnergyFreeContainer->ActiveSelf(), row.free);
    }
}

TEST_F(CurrencyPanelTest, TheFullTextIsUpperCasedByCharacter) {
    // Cyrillic letters take two bytes each in UTF-8, so upper-casing byte by byte would leave them
    // small. Energy stands at the maximum of 10 to bring up this text.
    localization.texts["Ui.Energy.Full"] = std::string("Энергия полна");
    inventory.counts["Currency.Energy"] = 10;
    Open<TestWindow>();
    Ticks(1, 0.0f);
    EXPECT_EQ(Remain(), "ЭНЕРГИЯ ПОЛНА");
    // The accented capital is already upper case and must come through unharmed. The text is
    // swapped while the panel shows, and one tick has to pick it up.
    localization.texts["Ui.Energy.Full"] = std::string("Énergie pleine");
    Ticks(1, 0.0f);
    EXPECT_EQ(Remain(), "ÉNERGIE PLEINE");
}

TEST_F(CurrencyPanelTest, AMissingRefillEntryFailsWithTheItsId) {
    refills.Items.clear();
    try {
        // Opening and ticking both stand in the try, so the test holds whichever of them looks up
        // the entry first.
        Open<TestWindow>();
        Ticks(1, 0.0f);
        FAIL() << "the refill table has no energy entry";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Can't find item with 'Currency.Energy' id!"), std::string::npos)
            << error.what();
    }
}

TEST_F(CurrencyPanelTest, AddCoinsSwitchesTheShopsFilterWhileTheShopShowsAndOpensTheShopOtherwise) {
    Open<TestWindow>();
    Platform::Ui::Button& add = *currencyView->AddCoinsButton;
    add.Click();
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"Open Coins"}));

    std::vector<Trade::EProductCategory> filters;
    shopPresenter.CurrentFilter.Subscribe(
        Dudero::Delegate<void(const Trade::EProductCategory&)>::Of(
            *this, [&](const Trade::EProductCategory& category) { filters.push_back(category); }),
        false);
    // Set by hand to stand for an open shop. The same click then sends the Coins filter and leaves
    // the shop's call count at 1.
    shopPresenter.IsActive.Value(true);
    add.Click();
    EXPECT_EQ(shop.calls.size(), 1u); // no window transition
    EXPECT_EQ(filters, (std::vector<Trade::EProductCategory>{Trade::EProductCategory::Coins}));
}

TEST_F(CurrencyPanelTest, BlockingTakesEffectAtOnceButAValueSetBeforeTheFirstBuildOnlyAtTheNextChange) {
    currencyPresenter.CurrencyButtonBlocked.Value(true); // before the panel exists
    Open<TestWindow>();
    Platform::Ui::Button& add = *currencyView->AddCoinsButton;
    EXPECT_TRUE(add.Interactable());
    // Writes true a second time. The button is expected to react now although the test stored the
    // same value before the panel was built.
    currencyPresenter.CurrencyButtonBlocked.Value(true);
    EXPECT_FALSE(add.Interactable());
    add.Click();
    EXPECT_TRUE(shop.calls.empty());
    currencyPresenter.CurrencyButtonBlocked.Value(false);
    EXPECT_TRUE(add.Interactable());
}

TEST_F(CurrencyPanelTest, ATickAllocatesNothingAfterWarmUp) {
    inventory.counts["Currency.Energy"] = 3;
    Open<TestWindow>();
    // Warms up the three states the measured loop passes through: counting down, full, and
    // counting down again after a change.
    Ticks(3, 0.2f);
    inventory.counts["Currency.Energy"] = 10;
    Ticks(3, 0.2f); // the full text's buffers have grown
    inventory.counts["Currency.Energy"] = 2;
    Ticks(3, 0.2f);
    // Created after the warm-up, so the allocations made there stay out of the count.
    const Support::Counting::Scope scope;
    for (int i = 0; i < 200; ++i) {
        // Goes through find because the entry exists and writing to it allocates nothing, so the
        // loop adds nothing to the count. The value runs from 100 to 106 and differs from the one
        // before, which makes the panel rewrite the coins each time.
        inventory.counts.find("Currency.Coins")->second = 100 + i % 7;
        // Switches to the full text while the countdown is still running: the warm-up took 0.6
        // seconds and 100 ticks of 0.75 take 75, which leaves 14.4 of the 90.
        if (i == 100) inventory.counts.find("Currency.Energy")->second = 10;
        Ticks(1, 0.75f);
    }
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace
