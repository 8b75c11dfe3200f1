// The HUD offer button over the project's offers: which offers it shows and in what order, its
// clock, its end, the system that points it at a starting offer, and a late press.

#include "PaidColumn.h"

#include "economy/store/ProductPreviewData.h"
#include "economy/store/ProductWindow.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/paid/buttons/HudOfferButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Offers::EOfferRefuseCondition;
using Ecs::Offers::EOfferType;
using PaidTests::Column;
using TradeImplementation::Assets::OfferId;
using Ui::Hud::EHudPaidButton;

// Keeps the data the product window was opened with.
class PreviewWindow final : public Tarvesk::Windows::StandInWindow<>,
                            public Tarvesk::Windows::IOpenWindow<TradeImplementation::Ui::ProductPreviewData> {
public:
    PreviewWindow() : StandInWindow("OffersPreview") {}
    // Stores a copy, so the data can still be examined after the hand-over has returned.
    void Open(const TradeImplementation::Ui::ProductPreviewData& data) override { opened = data; }
    TradeImplementation::Ui::ProductPreviewData opened;
};

struct OfferButton : ::testing::Test {
    // The body runs once all members are built, so the button can be given its slot here. The
    // entity indices are set up before a test creates its first offer.
    OfferButton() {
        offers.InitializeEntityIndices();
        button.SetView(column.Slot(EHudPaidButton::Offer));
    }

    // An offer that has not started: no current-offer flag yet.
    OffersEntity& Offer(const std::string& id, EOfferType type, std::int64_t secondsLeft,
                        EOfferRefuseCondition refuse = EOfferRefuseCondition::Time) {
        OffersEntity& offer = *offers.CreateEntity();
        offer.AddOfferId(OfferId(id));
        offer.AddOfferType(type);
        // Derived from the offer's id, so offer "A" sells "Product.A". Tap relies on this to check
        // that the product and the offer it was handed belong together.
        offer.AddProductId(Trade::ProductId("Product." + id));
        // The end is an absolute time taken from the column's clock at creation. Moving the clock
        // afterwards eats into the remaining time: with 5 seconds left, advancing it by 5 leaves
        // 0.
        offer.AddOfferEndTime(column.clock.now + secondsLeft);
        offer.AddRefuseCondition(refuse);
        offer.AddHudIconId("Icon." + id);
        return offer;
    }
    // The flag is set last, so the offer already has its type, product, end time and icon when it
    // becomes current.
    OffersEntity& Current(const std::string& id, EOfferType type, std::int64_t secondsLeft,
                          EOfferRefuseCondition refuse = EOfferRefuseCondition::Time) {
        OffersEntity& offer = Offer(id, type, secondsLeft, refuse);
        offer.isCurrentOffer(true);
        return offer;
    }
    const std::string& Shown() { return presenter.CurrentOffer.Value().Value(); }
    // A cast on a reference throws if the slot's view is of another kind, so a wrong slot fails
    // the test instead of yielding a null to check.
    Ui::Hud::HudPaidImageButtonPanelView& View() {
        return dynamic_cast<Ui::Hud::HudPaidImageButtonPanelView&>(column.Slot(EHudPaidButton::Offer));
    }
    // The offer a tap opened the product window on, "" when none opened.
    std::string Tap() {
        // The opener keeps its requests for the whole test, so only growth during this click
        // counts as a new opening.
        const std::size_t before = column.opener.arguments.size();
        button.OnClick();
        if (column.opener.arguments.size() == before) return {};
        EXPECT_TRUE(column.opener.types.back().Is<TradeImplementation::Ui::ProductWindow>());
        PreviewWindow window;
        // The opener only records a request. Handing the recorded argument to a window runs its
        // Open, as a real opening would, and fills the fields checked below.
        column.opener.arguments.back().HandTo(window);
        EXPECT_FALSE(window.opened.IsAutoOpen);
        OffersEntity* offer = window.opened.Offer();
        EXPECT_NE(offer, nullptr);
        // The expectation above reports a failure but does not stop the function, so this return
        // keeps the lines below from dereferencing null.
        if (offer == nullptr) return "(no offer)";
        EXPECT_EQ(window.opened.ProductId.Value(), "Product." + offer->offerId().Value.Value());
        return offer->offerId().Value.Value();
    }

    Column column;
    OffersContext offers;
    ::Shared::OffersContextProvider provider{Platform::Di::byHand, offers};
    Ui::Hud::HudOfferButtonPresenter presenter;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Platform::Engine::EngineTime analyticsTime;
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, analyticsTime};
    Ui::Hud::HudOfferButton button{{presenter, column.opener, analytics, column.icons, column.clock}, provider};
    // The system and the button share one presenter: the system writes the offer that starts, and
    // the button reads it and moves it on.
    Ui::Hud::SetHudOfferOnChangedSystem system{{presenter}, provider};
};

TEST_F(OfferButton, OnlyASetLootboxOrSituationalOfferThatStartsBecomesTheShownOne) {
    struct Case {
        EOfferType type;
        bool taken;
    };
    for (const Case& c :
         {Case{EOfferType::Pet, false}, Case{EOfferType::Backpack, false}, Case{EOfferType::Coins, false},
          Case{EOfferType::Set, true}, Case{EOfferType::Lootbox, true}, Case{EOfferType::Situational, true}}) {
        const std::string id = "Offer." + Ecs::Offers::ToString(c.type);
        SCOPED_TRACE(id);
        // Put back in each pass, so a refused type is recognised by this id surviving and not by
        // an offer left from an earlier case.
        presenter.CurrentOffer.Value(OfferId("Before"));
        // Offers from earlier passes stay current. The Lootbox case still expects its own id
        // although the Set offer is current too, so what counts is the offer that has just
        // started.
        Offer(id, c.type, 600).isCurrentOffer(true);
        system.Execute();
        EXPECT_EQ(Shown(), c.taken ? id : std::string("Before"));
    }
}

TEST_F(OfferButton, OfSeveralOffersStartingInOneFrameTheLastStays) {
    Offer("First", EOfferType::Set, 600).isCurrentOffer(true);
    Offer("Second", EOfferType::Lootbox, 600).isCurrentOffer(true);
    // The pet offer starts last but is of a refused type. The winner is therefore the last
    // acceptable one, "Second", and not simply the last to start.
    Offer("Pet", EOfferType::Pet, 600).isCurrentOffer(true);
    system.Execute();
    EXPECT_EQ(Shown(), "Second");
}

TEST_F(OfferButton, WithoutAShownOfferItHidesAndWithOneItShowsItsPictureAndClock) {
    button.Refresh();
    EXPECT_FALSE(button.IsActive());
    Current("Pet", EOfferType::Pet, 600);
    button.Refresh();
    EXPECT_FALSE(button.IsActive()) << "a pet offer is not the HUD's";

    // The icon's name has to match the one Offer derives from the id: "Set" gives "Icon.Set".
    const Ui::IconSprite icon = column.icons.Add("Icon.Set");
    // 3723 seconds are 1 hour (3600), 2 minutes (120) and 3 seconds, hence "01:02:03" below. The
    // system is not run in this test: the refresh itself finds the offer and puts it in the
    // presenter.
    Current("Set", EOfferType::Set, 3723);
    button.Refresh();
    EXPECT_TRUE(button.IsActive());
    EXPECT_EQ(Shown(), "Set");
    EXPECT_EQ(column.Picture(EHudPaidButton::Offer), icon);
    EXPECT_EQ(column.Text(EHudPaidButton::Offer), "01:02:03");
    EXPECT_FALSE(View().IsActiveAnimation());
}

TEST_F(OfferButton, ADayLeftIsStillAClockOneSecondMoreIsADay) {
    struct Case {
        std::int64_t left;
        const char* text;
    };
    OffersEntity* previous = nullptr;
    int index = 0;
    // The day form begins above 86400 seconds, not at it, and counts whole days: 172805 seconds
    // give 2. The order crosses the limit in both directions, so a switch from days back to a
    // clock is covered as well.
    for (const Case& c : {Case{86400, "24:00:00"}, Case{86401, "1 Days"}, Case{2 * 86400 + 5, "2 Days"},
                          Case{86399, "23:59:59"}, Case{86401, "1 Days"}}) {
        SCOPED_TRACE(c.text);
        // Both the old offer's flag and the presenter are reset, so the refresh has to pick the
        // new offer and cannot hold on to the previous one.
        if (previous != nullptr) previous->isCurrentOffer(false);
        presenter.CurrentOffer.Value(OfferId::None());
        previous = &Current("Set." + std::to_string(index++), EOfferType::Set, c.left);
        button.Refresh();
        EXPECT_EQ(column.Text(EHudPaidButton::Offer), c.text);
    }
}

TEST_F(OfferButton, ATimeLimitedOfferHidesAtItsEndAShowLimitedOneStaysAndPulses) {
    OffersEntity& timed = Current("Timed", EOfferType::Set, 5, EOfferRefuseCondition::Time);
    button.Refresh();
    EXPECT_EQ(column.Text(EHudPaidButton::Offer), "00:00:05");
    // The clock now equals the end time exactly; zero seconds left already counts as ended.
    column.clock.now += 5;
    button.Refresh();
    EXPECT_FALSE(button.IsActive());

    // Ending the first offer, turning the clock back and emptying the presenter give the second
    // half the same starting point as the first.
    timed.isCurrentOffer(false);
    column.clock.now -= 5;
    presenter.CurrentOffer.Value(OfferId::None());
    Current("Shows", EOfferType::Set, 5, EOfferRefuseCondition::ShowWithTime);
    button.Refresh();
    EXPECT_TRUE(button.IsActive());
    EXPECT_FALSE(View().IsActiveAnimation());
    // This is 55 seconds past the end. No new text is written from here on, and the animation
    // takes the clock's place as the signal.
    column.clock.now += 60;
    button.Refresh();
    EXPECT_TRUE(button.IsActive());
    EXPECT_EQ(column.Text(EHudPaidButton::Offer), "00:00:05") << "the last text stays";
    EXPECT_TRUE(View().IsActiveAnimation());
}

TEST_F(OfferButton, EachTapOpensTheShownOfferAndMovesOnWrappingToTheFirst) {
    Current("A", EOfferType::Set, 600);
    // Placed between the two shown offers, so stepping from "A" to "B" has to skip an offer that
    // is current but of the wrong type.
    Current("Pet", EOfferType::Pet, 600);
    Current("B", EOfferType::Set, 600);
    button.Refresh();
    EXPECT_EQ(Shown(), "A");
    // Tap returns the offer the window was opened on, while Shown gives the one selected
    // afterwards. The window must therefore get its data before the button moves on.
    EXPECT_EQ(Tap(), "A");
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(Tap(), "B");
    EXPECT_EQ(Shown(), "A") << "past the last it wraps";
    EXPECT_EQ(analytics.GetValue("Offer.Cloth"), "HUD");
    EXPECT_EQ(analytics.GetValue("Offer.Cloth.Value"), "HUD");

    // A shown offer no longer among the current ones gives the first.
    presenter.CurrentOffer.Value(OfferId("Gone"));
    button.FindNextOffer();
    EXPECT_EQ(Shown(), "A");
}

TEST_F(OfferButton, APressAfterTheOfferEndedOrWentAwayOpensNothing) {
    OffersEntity& offer = Current("A", EOfferType::Set, 600);
    button.Refresh();
    ASSERT_EQ(Shown(), "A");
    // It ended this frame, before the refresh could clear the presenter.
    offer.isCurrentOffer(false);
    EXPECT_EQ(Tap(), "");
    // The presenter may still hold the id, but no entity stands behind it any more. The reference
    // must not be used after this call.
    offer.Destroy();
    EXPECT_EQ(Tap(), "");
    // The source of the opening is stored only when a window does open; the two presses that found
    // no current offer must leave no trace.
    EXPECT_FALSE(analytics.HasValue("Offer.Cloth"));
    button.Refresh();
    EXPECT_EQ(Shown(), "") << "the refresh lets the gone offer go";
    EXPECT_FALSE(button.IsActive());
}

} // namespace
