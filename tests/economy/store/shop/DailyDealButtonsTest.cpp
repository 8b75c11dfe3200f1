// The free crate's deal button: the crate's cooldown and the advert's readiness decide whether it
// takes a tap, what its cells count and which of its timer and picture show, refreshed every frame
// while it shows. The daily drop's: the calendar's singled-out days, which were claimed, and the
// time until the next.

#include "TimedDealFixture.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/shop/deals/DailyDropDealButton.h"
#include "economy/store/shop/deals/FreeDealButton.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "services/settings/GameSettings.h"
#include "support/platform/services/ScriptedServices.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/startup/StartupWindows.h"

namespace DailyDealButtonsTest {
namespace {

using namespace DealTests;
using namespace Ui::Store;
using Trade::EProductCategory;

// An advert provider reduced to its readiness. Show drops the callback, so no advert started here
// comes to an end; the tests look at what the button draws, not at a claim. Readiness starts as
// false, and a test that expects a tap to be taken must set it first.
class Advert final : public TradeImplementation::IRewardedAdvertise {
public:
    bool IsReady() const override { return ready; }
    void Show(ShowCallback) override {}
    bool ready = false;
};

// The claim processor asks for an outcome filler; this one gives out nothing, as no test here
// completes a claim.
struct NoFiller final : TradeImplementation::IOutcomeFiller {
    void Finalize(const Trade::IProduct&) override {}
};

// The claim processor, the button and the tests share one clock and one advert, so moving the
// clock or flipping the readiness is all it takes to bring the button into another state.
class FreeDealButtonTest : public TimedDealFixture {
protected:
    FreeDealButtonTest() {
        shared.InitializeEntityIndices();
        Trade::LootBoxEntry crate;
        // The button looks the crate up under this id, and its errors name the same id. A
        // different id here would leave the cells hidden in each test.
        crate.Id = Ecs::Lootbox::LootBoxId("Advertise.LootBox.1");
        crate.Items = {{Trade::TradeItemId("Food.Can"), 2, 1.0f}, {Trade::TradeItemId("Currency.Coins"), 50, 1.0f}};
        lootBoxes.Add(crate);
    }

    // The timer's text is a child of the timer object, while the button's picture is an object of
    // its own. Hiding the timer thus hides its text with it and leaves the picture alone.
    DailyDealButtonBehaviour& View(std::size_t cellCount) {
        auto& view = MakeTimedView<DailyDealButtonBehaviour>(cellCount, style, engine.loop);
        view._timer = view.Owner().CreateChild("Timer").GetRef();
        view.TimerText = RefTo(Text(*view._timer.Get(), "Text"));
        view.ButtonImage = RefTo(view.Owner().CreateChild("ButtonImage").AddBehaviour<Platform::Ui::Image>());
        view.ClaimText = RefTo(LocalizedLabel(view.Owner(), "Claim"));
        return view;
    }

    // The view keeps the button's address, so the button must not move once it is built. Returning
    // the unnamed object builds it directly in the caller's variable, with no copy or move in
    // between.
    FreeDealButton Button(DailyDealButtonBehaviour& view) {
        return FreeDealButton({claim, advert, lootBoxes, filler, icons}, view, &grid);
    }

    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    GameSettings::MiscellaneousSettings settings{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    NoFiller outcome;
    TradeImplementation::FreeContainerClaimProcessor claim{{sharedProvider, clock, settings, outcome}};
    Advert advert;
    Trade::LootBoxDatabase lootBoxes;
    Ui::Hud::RewardItemsFiller filler{icons};
    // Its outcome is empty, so whatever the cells show can only have come from the loot box.
    const std::shared_ptr<Trade::Product> crateProduct = Coins("Pack.Coins.Free", {});
};

// No cooldown was started, so the crate is due at once. Two items in three cells leave the last
// one hidden, written as "-".
TEST_F(FreeDealButtonTest, AnAvailableCrateShowsItsPictureCountsAndRibbon) {
    advert.ready = true;
    auto& view = View(3);
    FreeDealButton button = Button(view);
    button.Initialize(Entry("Pack.Coins.Free", EProductCategory::Daily), *crateProduct);

    EXPECT_EQ(view._panel, &button);
    EXPECT_EQ(view._offerImage.Get()->GetSprite()->Name(), "DailyDrop.Icon");
    EXPECT_EQ(TextOf(view._offerLineText), "FREE");
    EXPECT_EQ(CellsOf(view), "Food.Can x2|Currency.Coins x50|-");
    EXPECT_TRUE(Shown(view.ButtonImage));
    EXPECT_FALSE(Shown(view._timer));
    // The text is written even while the timer is hidden, so no stale time appears when the timer
    // next shows.
    EXPECT_EQ(TextOf(view.TimerText), "00:00:00");
    EXPECT_TRUE(view._button.Get()->Interactable());
    EXPECT_EQ(KeyOf(view.ClaimText), "Ui.Buttons.Free");
    EXPECT_EQ(view.ButtonImage.Get()->GetColor(), Orange);
}

// The cooldown is 1200 seconds, first shown as 00:20:00. While it runs the cells keep their
// pictures but lose their counts. The tap needs both the cooldown to be over and an advert to be
// ready, and the test brings these about one after the other.
TEST_F(FreeDealButtonTest, TheCrateCountsOnAfterItsCooldownAndTakesNoTapWithoutAnAdvert) {
    // Started before the button is built, so the very first drawing already shows the waiting
    // state.
    claim.StartTimer();
    auto& view = View(3);
    FreeDealButton button = Button(view);
    button.Initialize(Entry("Pack.Coins.Free", EProductCategory::Daily), *crateProduct);
    EXPECT_EQ(CellsOf(view), "Food.Can|Currency.Coins|-");
    EXPECT_TRUE(Shown(view._timer));
    EXPECT_FALSE(Shown(view.ButtonImage));
    EXPECT_EQ(TextOf(view.TimerText), "00:20:00");
    EXPECT_FALSE(view._button.Get()->Interactable());
    EXPECT_EQ(KeyOf(view.ClaimText), "Ui.Share.AdNotReady");
    EXPECT_EQ(view.ButtonImage.Get()->GetColor(), Gray);

    // The view refreshes itself every frame while it shows.
    clock.now += 1199;
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.TimerText), "00:00:01");
    clock.now += 2;
    engine.loop.RunFrame();
    EXPECT_EQ(CellsOf(view), "Food.Can x2|Currency.Coins x50|-");
    EXPECT_FALSE(Shown(view._timer));
    EXPECT_TRUE(Shown(view.ButtonImage));
    // Due, but no advert to watch: still no tap.
    EXPECT_FALSE(view._button.Get()->Interactable());

    // Nothing but the readiness changes here, so the next frame has to ask the advert again and
    // cannot rely on what it drew before.
    advert.ready = true;
    engine.loop.RunFrame();
    EXPECT_TRUE(view._button.Get()->Interactable());
    EXPECT_EQ(KeyOf(view.ClaimText), "Ui.Buttons.Free");
    EXPECT_EQ(view.ButtonImage.Get()->GetColor(), Orange);
}

// 1500 seconds are well past the cooldown of 1200, so a refresh that does its work must bring the
// counts back. The plain one leaves the old cells standing because the view is hidden; the forced
// one redraws them all the same.
TEST_F(FreeDealButtonTest, AHiddenViewIsNotRefreshedUnlessForced) {
    claim.StartTimer();
    auto& view = View(3);
    FreeDealButton button = Button(view);
    button.Initialize(Entry("Pack.Coins.Free", EProductCategory::Daily), *crateProduct);
    button.SetActive(false);
    clock.now += 1500;
    button.Refresh();
    EXPECT_EQ(CellsOf(view), "Food.Can|Currency.Coins|-");
    button.Refresh(true);
    EXPECT_EQ(CellsOf(view), "Food.Can x2|Currency.Coins x50|-");
}

// Two ways to have nothing to draw: no cells for an existing crate, and cells for a crate that is
// not in the database. Each gives one error with the crate's id and lets Initialize return
// normally.
TEST_F(FreeDealButtonTest, AViewWithoutCellsAndAMissingCrateAreLoggedNotDrawn) {
    auto& view = View(0);
    FreeDealButton button = Button(view);
    button.Initialize(Entry("Pack.Coins.Free", EProductCategory::Daily), *crateProduct);
    std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Advertise.LootBox.1"), std::string::npos) << errors[0];

    // Empties the database the fixture's buttons are built on, and the second button is made only
    // afterwards.
    lootBoxes = Trade::LootBoxDatabase{};
    auto& other = View(3);
    FreeDealButton second = Button(other);
    second.Initialize(Entry("Pack.Coins.Free", EProductCategory::Daily), *crateProduct);
    EXPECT_EQ(CellsOf(other), "-|-|-");
    // Again exactly one error, which also shows that the earlier TakeErrors emptied the list.
    errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Advertise.LootBox.1"), std::string::npos) << errors[0];
}

// The view belongs to the scene and stays on the frame loop, while the button dies at the end of
// the inner block. The button must therefore take its address out of the view, or the next frame
// would call into a dead object.
TEST_F(FreeDealButtonTest, AViewOutlivingItsButtonRefreshesNothing) {
    auto& view = View(3);
    {
        FreeDealButton button = Button(view);
        button.Initialize(Entry("Pack.Coins.Free", EProductCategory::Daily), *crateProduct);
    }
    EXPECT_EQ(view._panel, nullptr);
    // Has no expectation of its own: getting through the frame without touching the button is the
    // point.
    engine.loop.RunFrame();
}

// The daily drop --------------------------------------------------------------------------------

class DailyDropDealButtonTest : public TimedDealFixture {
protected:
    DailyDropDealButtonTest() {
        shared.InitializeEntityIndices();
        texts.texts["Ui.DailyDrop.Today"] = "Today";
        texts.texts["Ui.DailyDrop.Tomorrow"] = "Tomorrow";
        texts.texts["Ui.DailyDrop.Day"] = "Day";
        // Days count from zero here but from one on the screen: row 1 is captioned "Day 2".
        for (std::int32_t day = 0; day < 7; ++day) {
            Ui::Offers::Database::DailyReward& row = rows[static_cast<std::size_t>(day)];
            row.Id = day;
            row.Item = Zelk::Storekeeper::ItemId("Reward." + std::to_string(day));
            row.SpecialShow = day % 2 == 1;
            // The database is handed a pointer into the member array, which is declared before it
            // and does not move, so the address holds for the whole test.
            rewards.Add(day, &row);
        }
    }

    // Builds a view with the given number of day entries and no reward cells.
    DailyDropDealButtonBehaviour& View(std::size_t days) {
        auto& view = MakeTimedView<DailyDropDealButtonBehaviour>(0, engine.loop);
        view.Timer = RefTo(Text(view.Owner(), "Timer"));
        view.DailyReady = view.Owner().CreateChild("Ready").GetRef();
        view.DailyNotReady = view.Owner().CreateChild("NotReady").GetRef();
        for (std::size_t i = 0; i < days; ++i) {
            SceneObject& object = view.Owner().CreateChild("Day" + std::to_string(i));
            auto& day = object.AddBehaviour<Ui::Hud::PackRewardBehaviour>();
            day.Icon = RefTo(object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
            day.Label = RefTo(Text(object, "Label"));
            day.Claimed = object.CreateChild("Claimed").GetRef();
            // The caption object is the label's own, so hiding the caption hides the label's text
            // with it.
            day.Day = day.Label->Owner().GetRef();
            view.Deals.push_back(RefTo(day));
        }
        return view;
    }

    DailyDropDealButton Button(DailyDropDealButtonBehaviour& view) {
        return DailyDropDealButton({rewards, helper, sharedProvider, icons, clock}, view, &grid);
    }

    // Each day entry as "icon label [claimed]", "-" for a hidden one.
    static std::string DaysOf(const DailyDropDealButtonBehaviour& view) {
        std::string shown;
        for (const auto& ref : view.Deals) {
            const Ui::Hud::PackRewardBehaviour& day = *ref.Get();
            if (!shown.empty()) shown += "|";
            if (!day.Owner().ActiveSelf()) {
                shown += "-";
                continue;
            }
            // The label's text is read even when its object is hidden, which is why a claimed day
            // still prints its caption.
            shown += day.Icon.Get()->GetSprite()->Name() + " " + day.Label.Get()->Text();
            const bool claimed = day.Claimed.Get()->ActiveSelf();
            if (claimed) shown += " claimed";
            // The caption shows exactly while the mark does not.
            if (day.Day.Get()->ActiveSelf() == claimed) shown += " (caption shown with the mark)";
        }
        return shown;
    }

    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    std::array<Ui::Offers::Database::DailyReward, 7> rows;
    Ui::Offers::Database::DailyRewardDatabase rewards;
    Support::Analytics::NullStatistics statistics;
    MapContext map;
    ::Shared::MapContextProvider mapProvider{Platform::Di::ByHand{}, map};
    Support::Services::ManualLocalClock localClock;
    Ui::Hud::Startup::DailyRewardHelper helper{{sharedProvider, clock, texts, statistics, localClock, mapProvider}};
    const std::shared_ptr<Trade::Product> product = Coins("Pack.DailyDrop", {});
};

// With the current day at 3, row 1 lies below it and is claimed, row 3 is today's and row 5 is
// still ahead. The fourth entry has no day and is hidden.
TEST_F(DailyDropDealButtonTest, TheShownDaysBelowTheCurrentDayAreClaimed) {
    // The first value is the time at which the next reward falls due. One second in the past means
    // it can be taken now.
    shared.SetDailyReward(static_cast<double>(clock.now - 1), 3, 0);
    auto& view = View(4);
    DailyDropDealButton button = Button(view);
    button.Initialize(Entry("Pack.DailyDrop", EProductCategory::DailyDrop), *product);

    EXPECT_EQ(DaysOf(view), "Reward.1 Day 2 claimed|Reward.3 Today|Reward.5 Day 6|-");
    EXPECT_EQ(KeyOf(view._offerName), "Ui.DailyDrop.Header");
    EXPECT_EQ(TextOf(view._offerLineText), "DAILY");
    EXPECT_EQ(button.Entry().Id.Value(), "Pack.DailyDrop");
    // Due now.
    EXPECT_TRUE(Shown(view.DailyReady));
    EXPECT_FALSE(Shown(view.DailyNotReady));

    // A claim moves the day on to 4 and the due time into the future. While the button waits,
    // today's row is the one before the current day, 4 - 1 = 3, and as 3 is below 4 it now carries
    // the mark.
    shared.ReplaceDailyReward(static_cast<double>(clock.now + 10), 4, 0);
    button.Initialize(Entry("Pack.DailyDrop", EProductCategory::DailyDrop), *product);
    // Right after a claim the claimed row is still today's.
    EXPECT_EQ(DaysOf(view), "Reward.1 Day 2 claimed|Reward.3 Today claimed|Reward.5 Day 6|-");
    EXPECT_FALSE(Shown(view.DailyReady));
    EXPECT_TRUE(Shown(view.DailyNotReady));
}

// The remaining time is rounded up to whole seconds: 90.5 shows as 00:01:31, and 60 seconds later
// 30.5 shows as 00:00:31. Once the due time has passed the text stays at zero and does not go
// negative.
TEST_F(DailyDropDealButtonTest, TheTimerCountsToTheNextRewardEveryFrame) {
    shared.SetDailyReward(static_cast<double>(clock.now) + 90.5, 0, 0);
    auto& view = View(3);
    DailyDropDealButton button = Button(view);
    button.Initialize(Entry("Pack.DailyDrop", EProductCategory::DailyDrop), *product);
    button.Update();
    EXPECT_EQ(TextOf(view.Timer), "00:01:31");
    clock.now += 60;
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.Timer), "00:00:31");
    clock.now += 3600;
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.Timer), "00:00:00");
}

// Three singled-out days meet two entries. The entries are filled one by one and the exception
// comes only when the third is asked for, so the first two are drawn already. At day 0 row 1 is
// tomorrow's and row 3 is "Day 4".
TEST_F(DailyDropDealButtonTest, MoreShownDaysThanEntriesThrowWithTheEntriesCount) {
    shared.SetDailyReward(0.0, 0, 0);
    auto& view = View(2);
    DailyDropDealButton button = Button(view);
    try {
        button.Initialize(Entry("Pack.DailyDrop", EProductCategory::DailyDrop), *product);
        // Reached only if Initialize did not throw; without it the test would pass in that case.
        FAIL() << "three days were drawn into two entries";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Try get more elements than exist! Exist:2");
    }
    EXPECT_EQ(DaysOf(view), "Reward.1 Tomorrow|Reward.3 Day 4");
}

// The first click proves that the listener was attached, so the count staying at 1 after the
// second is the work of Clear.
TEST_F(DailyDropDealButtonTest, ClearingForgetsTheEntryAndTheTapListeners) {
    shared.SetDailyReward(0.0, 0, 0);
    auto& view = View(3);
    DailyDropDealButton button = Button(view);
    button.Initialize(Entry("Pack.DailyDrop", EProductCategory::DailyDrop), *product);
    int taps = 0;
    button.Subscribe([&] { ++taps; });
    view._button.Get()->Click();
    button.Clear();
    view._button.Get()->Click();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button.Entry().Id.Value(), "");
}

} // namespace

} // namespace DailyDealButtonsTest
