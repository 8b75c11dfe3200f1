/*
 * Checks what the one-backpack and two-backpack offer windows show, buy and report, by driving
 * them through a shared test world. A test usually creates offers, opens a window with their ids,
 * and then reads or taps its views by name through One or Two. Taps end up in recorders for
 * purchases, window backs and analytics, which the expectations compare. A tapped purchase stays
 * open until the test answers it, and only a successful answer marks the offer as bought.
 * Countdowns are worked out from the world's clock at the moment of showing, so a test that moves
 * the clock must do so before it opens the window.
 */
#include "BackpackOfferWindowsWorld.h"

#include "economy/offers/backpack/BackpackOfferWindow.h"
#include "economy/offers/backpack/TwoBackpacksOfferWindow.h"

#include <gtest/gtest.h>

namespace BackpackOfferWindowTests {
namespace BackpackOfferWindowsTest {

namespace {

using Ecs::Offers::EDiscount;

// Each test gets a new fixture object and with it a new world, so offers, purchases and events
// don't carry over from one test to another.
class BackpackOfferWindows : public ::testing::Test {
protected:
    BackpackWorld world;
};

// --- One backpack ---

TEST_F(BackpackOfferWindows, AnOfferWithoutDiscountShowsItsPriceButtonAndNoCountdown) {
    // The 30 comes back in the label "Holds 30 items". The offer has an end time of 600 too, yet
    // without a discount no countdown is shown for it.
    world.Offer("Vip", "Backpack.Big", 30, {}, EDiscount::None, 600);
    world.OpenOne(OfferId("Vip"));

    DuderoEntity& button = world.One("Button");
    EXPECT_TRUE(button.isVisible());
    EXPECT_EQ(button.label().Value, "$4.99");
    EXPECT_FALSE(world.One("DiscountButton").isVisible());
    EXPECT_FALSE(world.One("DiscountTimer").isVisible());
    EXPECT_EQ(world.One("BackpackIcon").iconId().Value, "Backpack.Big");
    EXPECT_EQ(world.One("CaptionText").localizationKey().Value, "Backpack.Big.Name");
    EXPECT_EQ(world.One("Parameter1.Label").localizationValue().Value, "Holds 30 items");
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{"Open.VipBackpack"}));
}

TEST_F(BackpackOfferWindows, ADiscountedOfferShowsBothPricesTheBadgeAndItsCountdown) {
    world.Offer("Vip", "Backpack.Big", 30, {}, EDiscount::P50, 600);
    world.OpenOne(OfferId("Vip"));

    // The two buttons are alternatives: with a discount the plain one is hidden and the discount
    // one takes its place.
    EXPECT_FALSE(world.One("Button").isVisible());
    DuderoEntity& discount = world.One("DiscountButton");
    EXPECT_TRUE(discount.isVisible());
    // One button carries three values: the old price as its string, the badge as its icon and the
    // price to pay as its label.
    EXPECT_EQ(discount.string().Value, "$9.99");
    EXPECT_EQ(discount.iconId().Value, "Discount.P50");
    EXPECT_EQ(discount.label().Value, "$4.99");
    DuderoEntity& timer = world.One("DiscountTimer");
    EXPECT_TRUE(timer.isVisible());
    EXPECT_DOUBLE_EQ(timer.timer().Timestamp, world.clock.now);
    // The end time less the whole seconds of now. The clock still stands at 0 whole seconds here,
    // so 600 - 0 = 600.
    EXPECT_DOUBLE_EQ(timer.timer().Duration, 600.0);
    EXPECT_FALSE(timer.timer().IsFuture);
}

TEST_F(BackpackOfferWindows, TheIdSetBeforeTheShowingIsReadOnlyOnceThePanelActivates) {
    world.Offer("Vip", "Backpack.Big", 30, {}, EDiscount::None, 600);
    // Setting the id alone loads nothing: the offer's data stays empty until the panel is
    // activated, which OpenOne does.
    world.onePresenter.OfferId.Value(OfferId("Vip"));
    EXPECT_TRUE(world.onePresenter.Offer.Value().BackpackId.empty());

    world.OpenOne(OfferId("Vip"));
    EXPECT_EQ(world.onePresenter.Offer.Value().BackpackId, "Backpack.Big");
    EXPECT_EQ(world.onePresenter.Name.Value(), "Root.BackpackOfferPanel.BackpackOfferPanel");
}

TEST_F(BackpackOfferWindows, ReopeningForAnotherOfferLaterCountsFromThatMoment) {
    world.Offer("First", "Backpack.Big", 30, {}, EDiscount::P50, 600);
    world.Offer("Second", "Backpack.Huge", 40, {}, EDiscount::P25, 3600);
    world.OpenOne(OfferId("First"));
    world.HideOne();

    // The half second tells the two timer values apart: the timestamp keeps it, while the duration
    // is taken from whole seconds, 3600 - 125 = 3475.
    world.clock.now += 125.5;
    world.OpenOne(OfferId("Second"));
    const auto& timer = world.One("DiscountTimer").timer();
    EXPECT_DOUBLE_EQ(timer.Timestamp, world.clock.now);
    // The second offer's end time less the whole seconds of now.
    EXPECT_DOUBLE_EQ(timer.Duration, 3600.0 - 125.0);
    EXPECT_EQ(world.One("BackpackIcon").iconId().Value, "Backpack.Huge");
}

TEST_F(BackpackOfferWindows, BonusItemsTakeCellsFromThePoolAndGiveThemBackOnTheNextShowing) {
    world.Offer("Many", "Backpack.Big", 30, {Record("Wood", 3), Record("Nails", 1), Record("Rope", 2)}, EDiscount::None,
                600);
    world.Offer("One", "Backpack.Huge", 40, {Record("Bandage", 5)}, EDiscount::None, 600);
    world.OpenOne(OfferId("Many"));

    // One cell for each bonus record. The ASSERT ends the test on a wrong count, before cells that
    // may not exist are looked up.
    ASSERT_EQ(world.onePresenter.Cells.size(), 3u);
    DuderoEntity& wood = world.One("Cell0");
    EXPECT_EQ(wood.iconId().Value, "Wood");
    EXPECT_EQ(wood.level().Value, 3);
    // The boolean says whether the count is shown: true for three Wood, false for the single Nails
    // in the next cell.
    EXPECT_TRUE(wood.boolean().Value);
    // A single item shows no count.
    EXPECT_FALSE(world.One("Cell1").boolean().Value);
    EXPECT_EQ(world.One("Cell2").iconId().Value, "Rope");

    world.HideOne();
    world.OpenOne(OfferId("One"));
    ASSERT_EQ(world.onePresenter.Cells.size(), 1u);
    EXPECT_EQ(world.One("Cell0").iconId().Value, "Bandage");
    EXPECT_EQ(world.FindOne("Cell1"), nullptr);
    EXPECT_EQ(world.FindOne("Cell2"), nullptr);
    // The first showing used three cells and the second needs one, so 3 - 1 = 2 stay parked in the
    // pool. Parked cells must no longer be found under the window, or old bonus items would show.
    EXPECT_EQ(world.pool->ParkedCount(), 2u);
}

TEST_F(BackpackOfferWindows, HidingCompletesTheMessageOnce) {
    world.Offer("Vip", "Backpack.Big", 30, {}, EDiscount::None, 600);
    DeferredMessageEntity& message = world.Message();
    world.OpenOne(message, OfferId("Vip"));
    EXPECT_FALSE(message.isComplete());

    world.HideOne();
    EXPECT_TRUE(message.isComplete());
    // The presenter lets go of the message once it is complete, so a later hiding has nothing left
    // to complete.
    EXPECT_FALSE(world.onePresenter.Message.Value().HasValue());
    EXPECT_FALSE(world.onePresenter.IsActive->Value());

    // Opened again without a message, its hiding completes nothing more.
    message.isComplete(false);
    // The flag was cleared by hand just before, so if the presenter still held the old message,
    // this second hiding would set it again.
    world.OpenOne(OfferId("Vip"));
    world.HideOne();
    EXPECT_FALSE(message.isComplete());
}

TEST_F(BackpackOfferWindows, AMessageDestroyedBeforeTheHidingIsLetGo) {
    world.Offer("Vip", "Backpack.Big", 30, {}, EDiscount::None, 600);
    DeferredMessageEntity& message = world.Message();
    world.OpenOne(message, OfferId("Vip"));
    // The presenter still holds the message when its entity is destroyed. The hiding then has to
    // drop it and not mark it complete.
    message.Destroy();

    world.HideOne();
    EXPECT_FALSE(world.onePresenter.Message.Value().HasValue());
}

TEST_F(BackpackOfferWindows, TheBuyButtonsBuyTheOffersProductWithThePurchaseCallback) {
    OffersEntity& offer = world.Offer("Vip", "Backpack.Big", 30, {}, EDiscount::P50, 600);
    offer.isCurrentOffer(true);
    // Lists the offer in a choice of its own. A bought offer that belongs to no choice would still
    // be marked, but with an error logged.
    world.settings.Backpacks.push_back(
        {EBackpackOfferType::VipBackpack, 0, {3, 4}, {{{Trade::SkuId("sku.Vip.discount"), OfferId("Vip")}, {}}}});
    world.OpenOne(OfferId("Vip"));

    Tap(world.One("DiscountButton"));
    ASSERT_EQ(world.purchaser.bought, (std::vector<std::string>{"Backpack.Vip"}));
    // A failed purchase leaves the window open and the offer available, so the same offer can be
    // bought again below.
    world.purchaser.Answer(EPurchaseResult::Failure);
    EXPECT_EQ(world.windows.backs, 0);
    EXPECT_EQ(offer.offerState().State, Ecs::Offers::EOfferState::Available);

    // The discount hides this button, but Tap reaches it all the same, so both buttons are shown
    // to lead to the purchase.
    Tap(world.One("Button"));
    world.purchaser.Answer(EPurchaseResult::Success);
    EXPECT_EQ(world.windows.backs, 1);
    EXPECT_EQ(offer.offerState().State, Ecs::Offers::EOfferState::Bought);
    EXPECT_FALSE(offer.isCurrentOffer());
}

TEST_F(BackpackOfferWindows, AnOfferThatIsGoneBuysNothing) {
    world.OpenOne(OfferId("Missing"));
    // Opening a missing offer may log errors of its own, so the count is taken after the opening
    // and only the button's single error is measured.
    const std::size_t before = world.Errors();
    world.oneModel->OnButton();
    EXPECT_TRUE(world.purchaser.bought.empty());
    EXPECT_EQ(world.Errors(), before + 1);
}

TEST_F(BackpackOfferWindows, ClosingGivesTheCellsBackReportsAndGoesBack) {
    world.Offer("Vip", "Backpack.Big", 30, {Record("Wood", 3), Record("Nails", 2)}, EDiscount::None, 600);
    world.OpenOne(OfferId("Vip"));

    Tap(world.One("CloseButton"));
    // No hiding happens in this test: the close button itself returns both cells to the pool.
    EXPECT_TRUE(world.onePresenter.Cells.empty());
    EXPECT_EQ(world.pool->ParkedCount(), 2u);
    EXPECT_EQ(world.windows.backs, 1);
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{"Open.VipBackpack", "Close.VipBackpack"}));
}

// --- Two backpacks ---

TEST_F(BackpackOfferWindows, TheTwoBackpacksWindowShowsBothOffersWithTheSecondDiscounted) {
    // The end times differ, 900 and 1800, so the duration expected below shows which offer the
    // countdown follows.
    world.Offer("Small", "Backpack.Big", 30, {Record("Wood", 3)}, EDiscount::None, 900);
    world.Offer("Large", "Backpack.Huge", 40, {}, EDiscount::P25, 1800);
    world.OpenTwo(OfferId("Small"), OfferId("Large"));

    EXPECT_EQ(world.Two("Item0.BackpackName").localizationKey().Value, "Backpack.Big.Name");
    EXPECT_EQ(world.Two("Item0.BackpackIcon").iconId().Value, "Backpack.Big");
    EXPECT_EQ(world.Two("Item1.Parameter1").string().Value, "40");
    EXPECT_EQ(world.Two("Item1.Parameter1").colorId().Value, Ui::Styles::ETextType::LightGreen);
    EXPECT_EQ(world.Two("Item1.Parameter2").string().Value, "-2");
    EXPECT_EQ(world.Two("Item1.Parameter2").colorId().Value, Ui::Styles::ETextType::Red);
    EXPECT_TRUE(world.Two("Item0.PriceButton").isVisible());
    EXPECT_EQ(world.Two("Item0.PriceButton").label().Value, "$4.99");

    EXPECT_FALSE(world.Two("Item1.PriceButton").isVisible());
    DuderoEntity& discount = world.Two("Item1.DiscountPrice");
    EXPECT_TRUE(discount.isVisible());
    EXPECT_EQ(discount.string().Value, "$9.99");
    EXPECT_EQ(discount.iconId().Value, "Discount.P25");
    EXPECT_EQ(discount.label().Value, "$4.99");
    DuderoEntity& timer = world.Two("DiscountTimer");
    EXPECT_TRUE(timer.isVisible());
    // 1800 is the second offer's end time, with the clock at 0 whole seconds; a countdown for the
    // first would give 900.
    EXPECT_DOUBLE_EQ(timer.timer().Duration, 1800.0);
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{"Open.MultiBackpack"}));
}

TEST_F(BackpackOfferWindows, WithoutADiscountTheSecondOfferShowsItsPriceAndNoCountdown) {
    // The discounts are the other way round from the test above, so a badge or countdown wrongly
    // taken from the first offer would show here.
    world.Offer("Small", "Backpack.Big", 30, {}, EDiscount::P50, 900);
    world.Offer("Large", "Backpack.Huge", 40, {}, EDiscount::None, 1800);
    world.OpenTwo(OfferId("Small"), OfferId("Large"));

    // Only the second offer's discount counts for the badge and the countdown.
    EXPECT_FALSE(world.Two("Item0.PriceButton").isVisible());
    EXPECT_TRUE(world.Two("Item1.PriceButton").isVisible());
    EXPECT_FALSE(world.Two("Item1.DiscountPrice").isVisible());
    EXPECT_FALSE(world.Two("DiscountTimer").isVisible());
}

TEST_F(BackpackOfferWindows, FiveBonusItemsShowFourAndFewerHideTheRestOfTheSlots) {
    // Each item has four fixed slots, Bonus0 to Bonus3, where the one-backpack window takes as
    // many pooled cells as it needs. The fifth record, the Knife, therefore has no place and is
    // left out.
    world.Offer("Small", "Backpack.Big", 30,
                {Record("Wood", 3), Record("Nails", 4), Record("Rope", 1), Record("Bandage", 2), Record("Knife", 1)},
                EDiscount::None, 900);
    world.Offer("Large", "Backpack.Huge", 40, {Record("Rope", 6)}, EDiscount::None, 1800);
    world.OpenTwo(OfferId("Small"), OfferId("Large"));

    const std::vector<std::pair<std::string, std::int32_t>> shown{
        {"Wood", 3}, {"Nails", 4}, {"Rope", 1}, {"Bandage", 2}};
    for (std::size_t slot = 0; slot < shown.size(); ++slot) {
        DuderoEntity& bonus = world.Two("Item0.Bonus" + std::to_string(slot));
        EXPECT_TRUE(bonus.isVisible()) << slot;
        EXPECT_EQ(bonus.iconId().Value, shown[slot].first) << slot;
        EXPECT_EQ(bonus.level().Value, shown[slot].second) << slot;
    }
    EXPECT_TRUE(world.Two("Item1.Bonus0").isVisible());
    // One record fills Bonus0 only, and the three unused slots must be hidden, since they exist
    // whether there is a bonus or not.
    for (const char* slot : {"Item1.Bonus1", "Item1.Bonus2", "Item1.Bonus3"}) EXPECT_FALSE(world.Two(slot).isVisible());
}

TEST_F(BackpackOfferWindows, EachPriceButtonBuysItsOwnOffer) {
    world.Offer("Small", "Backpack.Big", 30, {}, EDiscount::None, 900);
    world.Offer("Large", "Backpack.Huge", 40, {}, EDiscount::P25, 1800);
    world.OpenTwo(OfferId("Small"), OfferId("Large"));

    Tap(world.Two("Item0.PriceButton"));
    Tap(world.Two("Item1.DiscountPrice"));
    // Hidden by the discount, but still tied to the second offer, which is why "Backpack.Large"
    // appears twice in the list.
    Tap(world.Two("Item1.PriceButton"));
    EXPECT_EQ(world.purchaser.bought, (std::vector<std::string>{"Backpack.Small", "Backpack.Large", "Backpack.Large"}));

    // No third offer to buy.
    const std::size_t before = world.Errors();
    // The buttons are numbered from 0, so 2 is one past the second offer. It adds one error and no
    // purchase.
    world.twoModel->OnButton(2);
    EXPECT_EQ(world.purchaser.bought.size(), 3u);
    EXPECT_EQ(world.Errors(), before + 1);
}

TEST_F(BackpackOfferWindows, TheTwoBackpacksWindowClosesReportsAndCompletesItsMessage) {
    world.Offer("Small", "Backpack.Big", 30, {}, EDiscount::None, 900);
    world.Offer("Large", "Backpack.Huge", 40, {}, EDiscount::None, 1800);
    DeferredMessageEntity& message = world.Message();
    // The message is handed to the presenter before the opening, as OpenTwo takes only the offer
    // ids.
    world.twoPresenter.Message.Value(Ui::Offers::HeldBackpackOfferMessage(&message));
    world.OpenTwo(OfferId("Small"), OfferId("Large"));

    Tap(world.Two("CloseButton"));
    EXPECT_EQ(world.windows.backs, 1);
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{"Open.MultiBackpack", "Close.MultiBackpack"}));
    // The tap reports the closing and goes back; the hiding is a separate step, and the message is
    // checked only after it.
    world.HideTwo();
    EXPECT_TRUE(message.isComplete());
    EXPECT_FALSE(world.twoPresenter.Message.Value().HasValue());
}

// --- The windows' open forms ---

TEST_F(BackpackOfferWindows, TheOpenFormsSetTheIdsAndTheMessage) {
    // The windows are built straight on the presenters and no panel is activated, so only what
    // Open itself sets is visible here.
    Ui::Offers::BackpackOfferWindow one{{world.onePresenter}};
    Ui::Offers::TwoBackpacksOfferWindow two{{world.twoPresenter}};
    DeferredMessageEntity& message = world.Message();

    one.Open(OfferId("A"));
    EXPECT_EQ(world.onePresenter.OfferId.Value(), OfferId("A"));
    EXPECT_FALSE(world.onePresenter.Message.Value().HasValue());
    // This form sets the id and the message together, where the plain id above leaves the message
    // empty.
    one.Open(Ui::Offers::BackpackOfferMessageArgument{&message, OfferId("B")});
    EXPECT_EQ(world.onePresenter.OfferId.Value(), OfferId("B"));
    EXPECT_EQ(world.onePresenter.Message.Value().Get(), &message);

    // The ids go in silently: a listener hears of them only when the list is fired.
    int heard = 0;
    world.twoPresenter.OfferIds.Subscribe(
        Dudero::Delegate<void(const Ui::Offers::OfferIdList&)>::Of(heard, [&heard](const auto&) { ++heard; }), false);
    two.Open(Ui::Offers::TwoBackpacksOfferIds{OfferId("C"), OfferId("D")});
    // Opening again replaces the list and doesn't add to it: C and D are gone, and only E and F
    // remain.
    two.Open(Ui::Offers::TwoBackpacksOfferMessageArgument{&message, OfferId("E"), OfferId("F")});
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(*world.twoPresenter.OfferIds.Value(), (std::vector<OfferId>{OfferId("E"), OfferId("F")}));
    EXPECT_EQ(world.twoPresenter.Message.Value().Get(), &message);
    EXPECT_FLOAT_EQ(world.twoPresenter.DiscountTimer.Value(), 8000.0f);
}

} // namespace

} // namespace BackpackOfferWindowsTest
} // namespace BackpackOfferWindowTests
