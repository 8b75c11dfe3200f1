// The death funnel, the subscription funnel, the unfound stashes and the reward reporters.

#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/Contexts.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/reporters/offers/PlayerDeathAnalytics.h"
#include "services/analytics/reporters/offers/RewardAnalytics.h"
#include "services/analytics/reporters/offers/StashActivateAnalyticsSystem.h"
#include "startup/project/ApplicationSignals.h"
#include "support/economy/CountingInventory.h"
#include "support/economy/FixedSubscriptions.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace OfferAnalyticsTests {
namespace DeathAndScreensTest {

namespace {

using Ecs::Death::EDeathPanelAnimation;
using Ecs::Death::ERevive;
using Strings = std::vector<std::string>;

// A revive product paid one way.
struct ReviveProduct final : Trade::IProduct, Trade::IPrice {
    // The method is the one thing a test varies; id, amount, outcome and discount are the same for
    // each instance.
    explicit ReviveProduct(Trade::EPurchaseMethod method) : _method(method) {}
    const Trade::ProductId& Id() const override { return _id; }
    // The product is its own price, so the reference stays valid exactly as long as the product
    // does.
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return _method; }
    // This amount and its text match each other at 25, but neither shows up in the steps that
    // OnRevive is expected to send.
    double Amount() const override { return 25; }
    std::string Text() const override { return "25"; }

private:
    Trade::ProductId _id{"Product.Revive"};
    Trade::EPurchaseMethod _method;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Shared ground for the reporters here: a recording provider behind a real analytics controller,
// with one current scene named "Farm". Members are built in declaration order, so contexts, time,
// sent and inventory must stay above whatever takes them by reference. The constructor body runs
// last, which means death exists before the scene does and has to look the current scene up when
// it sends.
struct Screens : ::testing::Test {
    Screens() {
        SceneEntity& scene = *contexts.scene().CreateEntity();
        scene.AddSceneEntry(Zelk::Scenes::SceneId("Farm"), "");
        scene.isCurrent(true);
    }

    // Builds the exact text the provider records for one death step, with the kind outside the
    // parameter. Funnel("Defib", "Close", "Close") gives Log(PurchaseFunnel, {"Death": {"Defib":
    // {"Close": "Close"}}}).
    std::string Funnel(const std::string& kind, const std::string& parameter, const std::string& value) {
        return "Log(PurchaseFunnel, {\"Death\": {\"" + kind + "\": {\"" + parameter + "\": \"" + value + "\"}}})";
    }

    ::Contexts contexts;
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Support::Analytics::EntryStatistics statistics;
    Support::Economy::CountingInventory inventory;
    Ecs::Analytics::PlayerDeathAnalytics death{analytics, contexts.scene(), inventory};
};

// The revive kind picks the branch (Ads gives AdsActive, ReviveKit gives Defib, Paid gives
// AdsInactive), and the animation picks the step inside it. Closing steps repeat their own name as
// the value, while a revive carries the current scene, "Farm".
TEST_F(Screens, EachRevivesAnimationSendsItsStep) {
    // The balance stays at 10 for the whole table, so the price column alone decides between the
    // two paid closings: 25 is more than 10 and gives CloseNoCoins, 10 against 10 gives
    // CloseHaveCoins.
    inventory.Set(Trade::TradeItemId("Currency.Coins"), 10);
    struct Case {
        EDeathPanelAnimation animation;
        ERevive revive;
        std::int32_t price;
        std::string expected; // empty: nothing
    };
    // Opening the panel and a free give-up are silent. A paid revive is silent here as well,
    // because its result is told through OnRevive once the purchase has an outcome.
    const std::vector<Case> cases = {
        {EDeathPanelAnimation::Open, ERevive::Ads, 0, ""},
        {EDeathPanelAnimation::GiveUp, ERevive::Ads, 0, Funnel("AdsActive", "Close", "Close")},
        {EDeathPanelAnimation::GiveUpOnArena, ERevive::Ads, 0, Funnel("AdsActive", "Close", "Close")},
        {EDeathPanelAnimation::Revive, ERevive::Ads, 0, Funnel("AdsActive", "ShowAds", "Farm")},
        {EDeathPanelAnimation::GiveUp, ERevive::ReviveKit, 0, Funnel("Defib", "Close", "Close")},
        {EDeathPanelAnimation::Revive, ERevive::ReviveKit, 0, Funnel("Defib", "Success", "Farm")},
        // 10 coins giving up a revive of 25; exactly enough counts as having the coins.
        {EDeathPanelAnimation::GiveUp, ERevive::Paid, 25, Funnel("AdsInactive", "CloseNoCoins", "CloseNoCoins")},
        {EDeathPanelAnimation::GiveUpOnArena, ERevive::Paid, 10,
         Funnel("AdsInactive", "CloseHaveCoins", "CloseHaveCoins")},
        {EDeathPanelAnimation::Revive, ERevive::Paid, 25, ""},
        {EDeathPanelAnimation::GiveUp, ERevive::Free, 0, ""},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that a row expecting silence is not judged by the step of the
        // row before it.
        sent.calls.clear();
        death.Select(c.animation, c.revive, c.price);
        EXPECT_EQ(sent.calls, c.expected.empty() ? Strings{} : Strings{c.expected})
            << static_cast<int>(c.animation) << " " << static_cast<int>(c.revive);
    }
}

// Of the four results only two are sent: a success carries the scene name and a lack of coins
// repeats its own step name. A plain failure sends nothing, and neither does an advert revive,
// even a successful one.
TEST_F(Screens, OnlyACoinRevivesPurchaseIsTold) {
    const ReviveProduct coins{Trade::EPurchaseMethod::Currency};
    const ReviveProduct advert{Trade::EPurchaseMethod::Advertise};
    death.OnRevive(coins, Trade::EPurchaseResult::Success);
    death.OnRevive(coins, Trade::EPurchaseResult::NotEnoughCurrency);
    death.OnRevive(coins, Trade::EPurchaseResult::Failure);
    death.OnRevive(advert, Trade::EPurchaseResult::Success);
    EXPECT_EQ(sent.calls, (Strings{Funnel("AdsInactive", "BuySuccess", "Farm"),
                                   Funnel("AdsInactive", "BuyNoCoins", "BuyNoCoins")}));

    // With no current scene the scene is told empty.
    sent.calls.clear();
    // The entity stays in the context and merely stops being the current one, so the reporter
    // finds no current scene and must cope with that instead of failing.
    contexts.scene().currentEntity()->isCurrent(false);
    death.OnRevive(coins, Trade::EPurchaseResult::Success);
    EXPECT_EQ(sent.calls, Strings{Funnel("AdsInactive", "BuySuccess", "")});
}

// Adds the subscription reporter to the Screens fixture and reuses its controller and recorder.
// The subscriptions and the bus are declared before the funnel because it is built from references
// to them.
struct SubscriptionFunnel : Screens {
    // The text has "Shop" built in, so it matches only after the test has passed that name to
    // SubEvent.
    std::string Step(const std::string& parameter, const std::string& value) {
        return "Log(PurchaseFunnel, {\"SubscriptionFunnel\": {\"Shop\": {\"" + parameter + "\": \"" + value + "\"}}})";
    }

    Support::Economy::FixedSubscriptions subscriptions;
    Platform::Di::SignalBus bus{"Funnel test"};
    Ecs::Analytics::SubscriptionAnalytics funnel{{analytics, subscriptions, bus}};
};

TEST_F(SubscriptionFunnel, NothingIsSentBeforeAScreenNamesTheFunnel) {
    // Without a funnel name there is nothing to file a step under, so each of these calls must
    // pass silently.
    funnel.IsButtonClicked(true);
    funnel.OnShow();
    funnel.OnOpen();
    funnel.SendBuilding("Tower");
    funnel.SendStation("Workbench");
    funnel.OnContinue(0, 1);
    funnel.OnComplete();
    funnel.OnClose(0);
    EXPECT_TRUE(sent.calls.empty());

    // From here the same calls are sent, filed under the name given.
    funnel.SubEvent("Shop");
    funnel.OnShow();
    funnel.OnOpen();
    funnel.SendStation("Workbench");
    // Sheets are counted from 0 in the calls and from 1 in the sent text, so sheet 2 is told as
    // Screen_3. The second argument does not appear in the text.
    funnel.OnContinue(2, 1);
    funnel.OnComplete();
    funnel.OnClose(2);
    EXPECT_EQ(sent.calls,
              (Strings{Step("Show", "Show"), Step("Open", "Yes"), Step("Station", "Workbench"),
                       Step("Screen_3", "Continue"), Step("Complete", "Complete"), Step("Screen_3", "Close")}));
    // The stored sheet keeps the index counted from 0, unlike the sent name.
    EXPECT_EQ(funnel.CurrentSheet, 2);

    EXPECT_FALSE(funnel.HasSubscription());
    // The answer changes on the same funnel object right after the list changes, so it must be
    // read on each call and not remembered from construction.
    subscriptions.active.push_back("Subscription.Default");
    EXPECT_TRUE(funnel.HasSubscription());
}

// Covers the life of the pause subscription: Initialize connects it, the open flag and the sheet
// decide what is sent, and Dispose ends it.
TEST_F(SubscriptionFunnel, PausingWhileThePanelShowsTellsTheShownSheet) {
    // The signal is declared before Initialize subscribes to it. Its subscriber is optional
    // because the last firing below comes after Dispose.
    bus.DeclareSignal<Ecs::Installers::OnApplicationPauseSignal>().OptionalSubscriber();
    funnel.Initialize();
    funnel.SubEvent("Shop");
    // A funnel name alone is not enough: the panel has not been set open yet, so the pause is
    // ignored.
    bus.Fire(Ecs::Installers::OnApplicationPauseSignal{true});
    EXPECT_TRUE(sent.calls.empty());

    funnel.SetOpen(true);
    // Sheet 0 is told as Screen_1. The signal's flag then chooses the step, true for Minimize and
    // false for Maximize.
    funnel.SetSheet(0);
    bus.Fire(Ecs::Installers::OnApplicationPauseSignal{true});
    bus.Fire(Ecs::Installers::OnApplicationPauseSignal{false});
    EXPECT_EQ(sent.calls, (Strings{Step("Screen_1", "Minimize"), Step("Screen_1", "Maximize")}));

    sent.calls.clear();
    funnel.Dispose();
    bus.Fire(Ecs::Installers::OnApplicationPauseSignal{true});
    EXPECT_TRUE(sent.calls.empty());
}

// Four structures are set up and two reports are expected: the blocked stash is left out, and so
// is the StashSlots structure because its type differs.
TEST_F(Screens, LeavingALocationTellsEachStashNotFound) {
    const auto add = [this](Ecs::Structures::EStructureType type, bool blocked) {
        StructureEntity& structure = *contexts.structure().CreateEntity();
        structure.AddStructure(type);
        structure.isBlocked(blocked);
    };
    add(Ecs::Structures::EStructureType::Stash, false);
    add(Ecs::Structures::EStructureType::Stash, false);
    add(Ecs::Structures::EStructureType::Stash, true);
    add(Ecs::Structures::EStructureType::StashSlots, false);
    Ecs::Analytics::StashActivateAnalyticsSystem stashes{analytics, contexts.structure()};
    SceneEntity& scene = *contexts.scene().currentEntity();

    // The other scene states are tried first, so that a report sent at the wrong moment is caught
    // here and not mixed up with the right one.
    for (const auto state : {Zelk::Scenes::ESceneState::PrepareToLoad, Zelk::Scenes::ESceneState::Loaded,
                             Zelk::Scenes::ESceneState::Unloaded})
        stashes.OnSceneStateChanged(scene, state);
    EXPECT_TRUE(sent.calls.empty());

    // One call is sent per matching stash, so the two texts are identical. The event name is
    // "Scene" joined to the scene's name, here SceneFarm.
    stashes.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_EQ(sent.calls, (Strings(2, "Log(SceneFarm, {\"Stash\": {\"Found\": \"no\"}})")));
}

// The amount is a running count of claims, not the size of the reward: the same item is told with
// "1" and then "2". The subscriber's claim adds a second event with its own count, which starts at
// 1.
TEST_F(Screens, DailyClaimsCountAndASubscribersBonusIsToldApart) {
    Ecs::Analytics::DailyRewardAnalytics daily{analytics, statistics};
    Ui::Offers::Database::DailyReward day;
    day.Item = Zelk::Storekeeper::ItemId("Item.Medkit");
    daily.Send(day, false);
    daily.Send(day, true);
    EXPECT_EQ(sent.calls,
              (Strings{"Log(DailyReward, {\"Reward\": {\"RewardUID\": \"Item.Medkit\", \"Amount\": \"1\"}})",
                       "Log(DailyReward, {\"Reward\": {\"RewardUID\": \"Item.Medkit\", \"Amount\": \"2\"}})",
                       "Log(DailyReward, {\"Reward\": {\"Upgrade\": \"1\"}})"}));
}

// The spin count becomes part of the parameter name: no spins give Get0 and two calls of Next give
// Get2. Next itself sends nothing.
TEST_F(Screens, TheSpinnerToldItsItemUnderTheSpinsSoFarAndPlayTimeGiftsTheirValue) {
    Ecs::Analytics::SpinnerSlotsAnalytics spinner{analytics, statistics};
    spinner.GetItem("Item.Axe");
    spinner.Next();
    spinner.Next();
    spinner.GetItem("Item.Saw");
    Ecs::Analytics::PlayTimeRewardAnalytics playTime{analytics};
    playTime.OnOpen();
    playTime.OnTakeGift("Currency.Coins_50");
    EXPECT_EQ(sent.calls,
              (Strings{"Log(Ads, {\"AdsCase\": {\"Get0\": \"Item.Axe\"}})",
                       "Log(Ads, {\"AdsCase\": {\"Get2\": \"Item.Saw\"}})", "Log(RurovorBonus, {\"Open\": \"ByTap\"})",
                       "Log(RurovorBonus, {\"TakeGift\": \"Currency.Coins_50\"})"}));
}

} // namespace

} // namespace DeathAndScreensTest
} // namespace OfferAnalyticsTests
