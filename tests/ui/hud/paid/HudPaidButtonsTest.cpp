// The HUD store buttons on the column's shipped view: when each shows, what it writes and what a
// tap opens.

#include "PaidColumn.h"

#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/ChestOfferWindow.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/settings/GameSettings.h"
#include "support/economy/FixedSubscriptions.h"
#include "support/economy/offers/RecordingBackpackOfferOpener.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/hud/SpinnerRewardWindow.h"
#include "ui/hud/paid/HudBackpackOfferButton.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/paid/buttons/HudPaidButtons.h"
#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"
#include "ui/hud/playtime/PlayTimeRewardWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using PaidTests::Column;
using Ui::Hud::EHudPaidButton;
using Ui::PlayTimeReward::EPlayTimeRewardsState;

// Records only the plain opening by category. The other entries do nothing, so a button that used
// one of them would leave the list empty and fail its test.
class Shop final : public Ui::IShopOpener {
public:
    void Open(Callback callback, Trade::EProductCategory category) override {
        opened.push_back(category);
        // An empty callback is not counted, which lets the tests check that the buttons pass none.
        callbacks += callback ? 1 : 0;
    }
    void OpenQueued(Callback, Trade::EProductCategory) override {}
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}

    std::vector<Trade::EProductCategory> opened;
    int callbacks = 0;
};

// Ready and available answer from the same flag, so the tests hold whichever of the two a caller
// asks. It starts as not ready.
class Advert final : public TradeImplementation::IRewardedAdvertiseProvider {
public:
    bool IsReady() const override { return ready; }
    bool IsAvailable() const override { return ready; }
    bool Enable() const override { return true; }
    void Enable(bool) override {}
    void Show(ShowCallback) override {}
    bool ready = false;
};

// Needed to build the crate's claim processor; finalizing a product has no effect here.
class Filler final : public TradeImplementation::IOutcomeFiller {
public:
    void Finalize(const Trade::IProduct&) override {}
};

// One flag answers both whether the gift is available and whether its window may show. It starts
// available, and taking the gift does not change it: a test has to clear the flag itself.
class Gift final : public Ui::PurchaseGift::IPurchaseGift {
public:
    bool IsAvailable() const override { return available; }
    bool CanShowWindow() const override { return available; }
    bool IsFirstTimeShowed() const override { return false; }
    bool IsPurchaseDone() const override { return false; }
    void Take() override {}
    void IncrementFirstTimeShowed() override {}
    void IncrementPurchaseDone() override {}
    void IncrementShowCount() override {}
    bool available = true;
};

// Only the sub event is kept, as the source a tap writes. The clicked flag is ignored and stays
// false.
class SubscriptionAnalytics final : public Ecs::Analytics::ISubscriptionAnalytics {
public:
    bool IsButtonClicked() const override { return false; }
    void IsButtonClicked(bool) override {}
    const std::string& SubEvent() const override { return subEvent; }
    void SubEvent(const std::string& value) override { subEvent = value; }
    void OnOpen() override {}
    void SendBuilding(const std::string&) override {}
    void SendStation(const std::string&) override {}
    bool HasSubscription() const override { return false; }
    std::string subEvent;
};

// Keeps the state a play-time window open hands over.
class PlayTimeArgument final : public Tarvesk::Windows::StandInWindow<>,
                               public Tarvesk::Windows::IOpenWindow<EPlayTimeRewardsState> {
public:
    // The window is optional inside, so a state that was never handed over can be told from any
    // real state.
    PlayTimeArgument() : Tarvesk::Windows::StandInWindow<>("PlayTimeReward") {}
    void Open(const EPlayTimeRewardsState& state) override { Opened = state; }
    std::optional<EPlayTimeRewardsState> Opened;
};

struct HudPaidButtons : ::testing::Test {
    // The indices are set up before any test adds a shared entity.
    HudPaidButtons() { shared.InitializeEntityIndices(); }

    // The rewards entity is created once with empty lists and reused afterwards; only its state is
    // replaced. A test that never calls this runs without the entity, which is a case of its own.
    void PlayTime(EPlayTimeRewardsState state) {
        SharedEntity* rewards =
            shared.hasPlayTimeRewards() ? shared.playTimeRewardsEntity() : shared.SetPlayTimeRewards({}, {});
        rewards->ReplacePlayTimeRewardState(state);
    }
    // Replays a recorded opening into a new window and returns what arrived. A request number that
    // was never recorded throws, so a missing opening fails the test at this point.
    template <typename TWindow, typename TArgument>
    TArgument Argument(std::size_t request) {
        TWindow window;
        column.opener.arguments.at(request).HandTo(window);
        // Some stand-ins keep an optional, some the value itself.
        if constexpr (std::is_same_v<decltype(window.Opened), TArgument>) {
            return window.Opened;
        } else {
            // Reading the optional requires that the hand-over reached Open, so the window type
            // must accept the recorded argument's type.
            return *window.Opened;
        }
    }

    Column column;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Shop shop;
    Advert advert;
    Filler filler;
    GameSettings::MiscellaneousSettings settings{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    // Runs on the column's clock, so a test ends the cooldown by moving that clock. It has to stay
    // below the provider, the settings and the filler it is built from.
    TradeImplementation::FreeContainerClaimProcessor crate{{sharedProvider, column.clock, settings, filler}};
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Platform::Engine::EngineTime analyticsTime;
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, analyticsTime};
};

TEST_F(HudPaidButtons, TheAdvertCrateShowsOnlyWithTheCrateFreeAndAnAdvertReady) {
    Ui::Hud::HudAdContainerButton button{{crate, advert, products, shop, column.opener, column.icons}};
    // Added before the view is set, because the picture is written when the button gets its slot
    // and is checked without a refresh in between.
    const Ui::IconSprite icon = column.icons.Add("DailyDrop.Icon");
    button.SetView(column.Slot(EHudPaidButton::AdContainer));
    EXPECT_EQ(column.Picture(EHudPaidButton::AdContainer), icon);
    struct Case {
        const char* name;
        bool crateFree;
        bool advertReady;
        bool shown;
    };
    for (const Case& c :
         {Case{"no advert, no crate", false, false, false}, Case{"a crate, no advert", true, false, false},
          Case{"an advert, no crate", false, true, false}, Case{"both", true, true, true}}) {
        SCOPED_TRACE(c.name);
        // Restarted from the current time in each case, so the clock steps of earlier cases do not
        // make the crate free in this one.
        crate.StartTimer();
        // Past the cooldown's end, or still inside it.
        if (c.crateFree) column.clock.now += 1201;
        advert.ready = c.advertReady;
        button.Refresh();
        EXPECT_EQ(button.IsActive(), c.shown);
    }
}

TEST_F(HudPaidButtons, TheAdvertCrateOpensTheHotShopThenTheSpinnerOfTheFirstDailyRow) {
    Ui::Hud::HudAdContainerButton button{{crate, advert, products, shop, column.opener, column.icons}};
    button.SetView(column.Slot(EHudPaidButton::AdContainer));
    button.OnClick();
    EXPECT_TRUE(shop.opened.empty()) << "no daily row: nothing happens";
    EXPECT_TRUE(column.opener.types.empty());

    // A Hot row comes first and two Daily rows follow, so taking the shelf's first row or its last
    // Daily row would both give the wrong product.
    products.ShopShelf.push_back({Trade::ProductId("Pack.Hot"), Trade::EProductCategory::Hot});
    products.ShopShelf.push_back({Trade::ProductId("Daily.First"), Trade::EProductCategory::Daily});
    products.ShopShelf.push_back({Trade::ProductId("Daily.Second"), Trade::EProductCategory::Daily});
    button.OnClick();
    // One entry after two clicks: the click on the empty shelf added nothing, not even the shop
    // without the spinner.
    EXPECT_EQ(shop.opened, (std::vector<Trade::EProductCategory>{Trade::EProductCategory::Hot}));
    EXPECT_EQ(shop.callbacks, 0);
    ASSERT_EQ(column.opener.types.size(), 1u);
    EXPECT_TRUE(column.opener.types[0].Is<Ui::SpinnerRewardWindow>());
    const Ui::SpinnerRewardData data = Argument<Ui::SpinnerRewardWindow, Ui::SpinnerRewardData>(0);
    EXPECT_EQ(data.ProductId.Value(), "Daily.First");
    EXPECT_EQ(data.LootBoxId.Value(), "Advertise.LootBox.1");
}

TEST_F(HudPaidButtons, TheVipChestHidesOnceOwnedAndATapStoresItsSourceAndOpensTheChestOffer) {
    Ui::Hud::HudChestVipButton button{{sharedProvider, column.opener, analytics, column.icons, column.texts}};
    // The title, like the icon below, is registered before the view is set, since both are read
    // back before the first refresh.
    column.texts.texts["Product.ChestVip.Default"] = "VIP chest";
    const Ui::IconSprite icon = column.icons.Add("Station.Chest.Vip");
    button.SetView(column.Slot(EHudPaidButton::ChestVip));
    EXPECT_EQ(column.Picture(EHudPaidButton::ChestVip), icon);
    EXPECT_EQ(column.Text(EHudPaidButton::ChestVip), "VIP chest");
    button.Refresh();
    EXPECT_TRUE(button.IsActive());
    shared.isChestVip(true);
    button.Refresh();
    EXPECT_FALSE(button.IsActive());

    // The button is hidden by now and the click still opens the offer: being hidden does not block
    // a direct call.
    button.OnClick();
    EXPECT_EQ(analytics.GetValue("Offer.Chest.Vip"), "HUD");
    EXPECT_EQ(analytics.GetValue("Offer.Chest.Vip.Value"), "HUD");
    ASSERT_EQ(column.opener.types.size(), 1u);
    EXPECT_TRUE(column.opener.types[0].Is<Ui::Store::ChestOfferWindow>());
    // The window is handed the ordinary chest's station, not the "Station.Chest.Vip" name used for
    // the picture.
    EXPECT_EQ((Argument<Ui::Store::ChestOfferWindow, Stations::StationId>(0).Value()), "Station.Chest");
}

TEST_F(HudPaidButtons, ThePlayTimeButtonClaimsInOrangeWhileARewardWaitsAndHidesWhenAllAreReceived) {
    Ui::Hud::HudPlayTimeRewardButtonPresenter presenter;
    Ecs::Analytics::PlayTimeRewardAnalytics playTimeAnalytics{{analytics}};
    Ui::Hud::HudPlayTimeRewardButton button{
        {presenter, sharedProvider, column.opener, playTimeAnalytics, column.texts}};
    column.texts.texts["Ui.Buttons.Claim"] = "Claim";
    column.texts.texts["Ui.PlayTimeReward.Hud.Button.Bonus.Label"] = "Bonus";
    // A reference to the slot's own style, so the checks below see each change the button makes.
    Ui::Styles::UiColoredBehaviour& style = *column.Slot(EHudPaidButton::PlayTimeReward).TextColoredBehaviour.Get();
    button.SetView(column.Slot(EHudPaidButton::PlayTimeReward));
    EXPECT_EQ(column.Text(EHudPaidButton::PlayTimeReward), "Bonus");
    EXPECT_EQ(style.Type, Ui::Styles::ETextType::White);
    // No refresh is needed: the button follows the presenter, and label and colour change together
    // as soon as the value does.
    presenter.CurrentState.Value(EPlayTimeRewardsState::HasRewards);
    EXPECT_EQ(column.Text(EHudPaidButton::PlayTimeReward), "Claim");
    EXPECT_EQ(style.Type, Ui::Styles::ETextType::Orange);
    // In this state the label falls back to the bonus text; hiding the button is left to the
    // refresh.
    presenter.CurrentState.Value(EPlayTimeRewardsState::AllRewardsReceived);
    EXPECT_EQ(column.Text(EHudPaidButton::PlayTimeReward), "Bonus");

    // Visibility follows the Shared state, which the presenter mirrors.
    button.Refresh();
    EXPECT_TRUE(button.IsActive()) << "no rewards entity: no rewards yet";
    // This creates the rewards entity. From here on the refresh has a state to go by, where before
    // it treated the missing entity as a reason to show.
    PlayTime(EPlayTimeRewardsState::AllRewardsReceived);
    button.Refresh();
    EXPECT_FALSE(button.IsActive());
    PlayTime(EPlayTimeRewardsState::HasRewards);
    button.Refresh();
    EXPECT_TRUE(button.IsActive());

    button.OnClick();
    ASSERT_EQ(column.opener.types.size(), 1u);
    EXPECT_TRUE(column.opener.types[0].Is<Ui::PlayTimeRewardWindow>());
    // The window receives the state last put on the shared entity, so it opens on the waiting
    // rewards.
    EXPECT_EQ((Argument<PlayTimeArgument, EPlayTimeRewardsState>(0)), EPlayTimeRewardsState::HasRewards);
    // Stops the test if nothing was sent, because taking the last element of an empty list is
    // undefined.
    ASSERT_FALSE(analyticsProvider.calls.empty());
    EXPECT_NE(analyticsProvider.calls.back().find("RurovorBonus"), std::string::npos) << analyticsProvider.calls.back();
}

TEST_F(HudPaidButtons, ThePurchaseGiftShowsWhileAvailableOnceEveryPlayTimeRewardIsReceived) {
    Gift gift;
    Ui::Hud::HudPurchaseGiftButton button{{gift, sharedProvider, column.opener}};
    button.SetView(column.Slot(EHudPaidButton::PurchaseGift));
    struct Case {
        const char* name;
        bool available;
        EPlayTimeRewardsState state;
        bool shown;
    };
    // Both conditions must hold. The first two cases have the gift but the wrong state, the last
    // has the right state but no gift, and only the third shows.
    for (const Case& c : {Case{"rewards waiting", true, EPlayTimeRewardsState::HasRewards, false},
                          Case{"no rewards yet", true, EPlayTimeRewardsState::NoRewards, false},
                          Case{"all received", true, EPlayTimeRewardsState::AllRewardsReceived, true},
                          Case{"all received, gift taken", false, EPlayTimeRewardsState::AllRewardsReceived, false}}) {
        SCOPED_TRACE(c.name);
        gift.available = c.available;
        PlayTime(c.state);
        button.Refresh();
        EXPECT_EQ(button.IsActive(), c.shown);
    }
    // The last case left the button hidden, and the click must still open the window with its
    // source.
    button.OnClick();
    ASSERT_EQ(column.opener.types.size(), 1u);
    EXPECT_TRUE(column.opener.types[0].Is<Ui::PurchaseGift::PurchaseGiftWindow>());
    EXPECT_EQ((Argument<PaidTests::Catcher<std::string>, std::string>(0)), "Hud");
}

TEST_F(HudPaidButtons, TheSubscriptionHidesWithOneAndATapShowsTheLastSheetFromTheHud) {
    Support::Economy::FixedSubscriptions subscriptions;
    SubscriptionAnalytics funnel;
    Ui::Hud::HudSubscriptionButton button{{subscriptions, funnel}};
    button.SetView(column.Slot(EHudPaidButton::Subscription));
    button.Refresh();
    EXPECT_TRUE(button.IsActive());
    // One active subscription is enough to hide the button at the next refresh.
    subscriptions.active.push_back("Subscription.Default");
    button.Refresh();
    EXPECT_FALSE(button.IsActive());
    button.OnClick();
    EXPECT_EQ(funnel.subEvent, "HUD");
    EXPECT_EQ(subscriptions.shown, (std::vector<std::string>{"Last"}));
}

TEST_F(HudPaidButtons, TheShopOpensHotAndOnceHiddenItsRefreshNeverShowsItAgain) {
    Ui::Hud::HudShopOpenerButton button{{shop}};
    button.SetView(column.Slot(EHudPaidButton::Shop));
    button.Refresh();
    EXPECT_TRUE(button.IsActive()) << "the template shows it";
    // Hides the slot from outside, as the column does with a kind that is not to be shown. The
    // refresh after it must not undo that.
    column.Slot(EHudPaidButton::Shop).SetActiveVisual(false);
    button.Refresh();
    EXPECT_FALSE(button.IsActive());
    button.OnClick();
    EXPECT_EQ(shop.opened, (std::vector<Trade::EProductCategory>{Trade::EProductCategory::Hot}));
    EXPECT_EQ(shop.callbacks, 0);
}

TEST_F(HudPaidButtons, ATapReachesTheButtonThroughItsSubscriptionUntilDisposed) {
    Ui::Hud::HudShopOpenerButton button{{shop}};
    button.SetView(column.Slot(EHudPaidButton::Shop));
    // Taken after the view is set, because the subscription listens to the clickable of the slot
    // the button was given.
    const Zelk::Extensions::ClickSubscription subscription = button.Subscribe();
    Platform::Ui::Button& clickable = *column.Slot(EHudPaidButton::Shop).ClickButton().Get();
    clickable.Click();
    EXPECT_EQ(shop.opened.size(), 1u);
    subscription.Dispose();
    clickable.Click();
    // The count stays at one: after disposal the clickable can still be clicked, but the click no
    // longer reaches the button.
    EXPECT_EQ(shop.opened.size(), 1u);
}

TEST_F(HudPaidButtons, TheBackpackOfferFollowsItsPresenterWhichEachShowAsksOfTheOffers) {
    Ui::Hud::HudBackpackOfferButtonPresenter presenter;
    Support::Offers::RecordingBackpackOfferOpener offers;
    Ui::Hud::HudBackpackOfferButton button{{presenter, offers}};
    button.SetView(column.Slot(EHudPaidButton::BackpackOffer));
    EXPECT_FALSE(button.IsActive()) << "the presenter's false at once";
    // The view follows the value at once, without a refresh, which is why the refresh below has
    // nothing left to do.
    presenter.Visible.Value(true);
    EXPECT_TRUE(button.IsActive());
    button.Refresh();
    EXPECT_TRUE(button.IsActive()) << "a refresh changes nothing";
    // Asks the offers once whether one can open and lets the answer drive the visibility. The
    // opener says no, so the true set above is overwritten.
    button.OnShow();
    EXPECT_EQ(offers.CanOpenCalls, 1);
    EXPECT_FALSE(button.IsActive()) << "the least opener has no offer";
    // The click goes to the opener although the button is hidden, and names the HUD as the place
    // it came from.
    button.OnClick();
    EXPECT_EQ(offers.Opened,
              (std::vector<Ui::Offers::EBackpackOfferOpenType>{Ui::Offers::EBackpackOfferOpenType::Hud}));
}

} // namespace
