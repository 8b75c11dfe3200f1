// Real-money purchases over the scripted billing store: each outcome of a payment, pending ones,
// subscriptions, and a payment delivered again after a stop before it was finished.

#include "economy/store/purchase/PaidPurchaser.h"
#include "PurchaseWorld.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/billing/BillingClient.h"
#include "platform/billing/FakeBillingStore.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PaidPurchaserTest {
namespace {

using namespace PurchaseWorld;
using Platform::Billing::EScriptedOutcome;
using Platform::Billing::ScriptedOutcome;
using Listeners = std::vector<Trade::IRestoredPurchaseListener*>;

// A scripted payment and what must follow. The name becomes the test's suffix, answer is the word
// after "Gold" in the recorded answers, and coins above 0 also marks the case as paid.
struct PaidCase {
    const char* name;
    EScriptedOutcome outcome;
    const char* answer;
    std::int32_t coins;
};

class PaidOutcomeTest : public ::testing::TestWithParam<PaidCase> {
protected:
    // Declared before the world, so it is in place while the world is built and until it is gone.
    Platform::LogCapture capture;
    Project world;
};

TEST_P(PaidOutcomeTest, GoodsOnlyAfterAPaymentThatSucceeded) {
    const PaidCase& c = GetParam();
    // "gold" is the store's sku and "Gold" the product's id. The script is set before the purchase
    // that is to meet it.
    world.billingStore.Script("gold", ScriptedOutcome{c.outcome});
    world.store.Buy(ProductId("Gold"), world.Record());
    // Never within the call: the billing answers in a later frame.
    EXPECT_TRUE(world.answers.empty());
    EXPECT_EQ(world.signals, Strings{"Gold start"});
    // Five frames are enough for each outcome here, the pending ones included.
    world.Frames(5);
    // Exactly one answer, also for a pending payment: the buyer hears the final result and nothing
    // of the wait.
    EXPECT_EQ(world.answers, Strings{std::string("Gold ") + c.answer});
    EXPECT_EQ(world.signals, (Strings{"Gold start", std::string("Gold ") + c.answer}));
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), c.coins);
    // The checks below hang on this one flag: a payment that fails must leave no cohort update, no
    // forced save, no purchase event and no analytics report.
    const bool paid = c.coins > 0;
    EXPECT_EQ(world.cohort.updated, paid ? Strings{"Gold"} : Strings{});
    EXPECT_EQ(world.saves.forced, paid ? 1 : 0);
    EXPECT_EQ(world.purchased.heard, paid ? Strings{"Gold coins 500"} : Strings{});
    // A paid consumable is consumed once its goods are saved.
    EXPECT_TRUE(world.billingStore.Unfinished().empty());
    const auto& sent = world.sent.calls;
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& call) { return call.find("IAP_Debug") != std::string::npos; }),
              paid ? 1 : 0);
    // The store's progress: started, answered, and confirmed once the payment is finished.
    const Strings paidReports{"Start gold", "Purchase gold 0", "Confirm gold", "ConfirmProduct Gold"};
    // A failed payment ends with 1 where a paid one has 0, and no confirmation follows. Pending
    // payments leave the same reports as immediate ones.
    const Strings failedReports{"Start gold", "Purchase gold 1"};
    EXPECT_EQ(world.storeReports.calls, paid ? paidReports : failedReports);
}

// The last argument turns each case's name into the test's name; googletest wants these unique and
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaidOutcomeTest,
    ::testing::Values(PaidCase{"Success", EScriptedOutcome::Success, "Success", 500},
                      PaidCase{"Cancelled", EScriptedOutcome::Cancelled, "Failure", 0},
                      PaidCase{"Failed", EScriptedOutcome::Failed, "Failure", 0},
                      PaidCase{"PendingThenApproved", EScriptedOutcome::PendingApproved, "Success", 500},
                      PaidCase{"PendingThenDeclined", EScriptedOutcome::PendingDeclined, "Failure", 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PaidPurchaserTest, AnOffersDiscountProductIsPaidAtItsOwnSkuAndGrantsWhatItsProductGrants) {
    Project world;
    world.billingStore.Script("gold_offer", ScriptedOutcome{EScriptedOutcome::Success});
    // The plain sku is scripted to fail, so a purchase sent to it by mistake would show as a
    // Failure with 0 coins instead of 500.
    world.billingStore.Script("gold", ScriptedOutcome{EScriptedOutcome::Failed});
    world.store.Buy(ProductId("Gold.Offer.Gold"), world.Record());
    world.Frames(5);
    EXPECT_EQ(world.answers, Strings{"Gold.Offer.Gold Success"});
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 500);
}

TEST(PaidPurchaserTest, ASecondPurchaseWhileOneRunsFailsAndGivesNothing) {
    Project world;
    world.store.Buy(ProductId("Gold"), world.Record());
    // Made before any frame has passed, so the first payment is still running.
    world.store.Buy(ProductId("Product.Subscription.Default"), world.Record());
    world.Frames(5);
    // The refusal is recorded ahead of the first purchase's success: it doesn't wait for the
    // running payment, nor does it disturb it.
    EXPECT_EQ(world.answers, (Strings{"Product.Subscription.Default Failure", "Gold Success"}));
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 500);
    EXPECT_FALSE(world.shared.hasSubscriptions());
}

TEST(PaidPurchaserTest, ASubscriptionEntersTheListOnce) {
    Project world;
    world.store.Buy(ProductId("Product.Subscription.Default"), world.Record());
    world.Frames(5);
    ASSERT_TRUE(world.shared.hasSubscriptions());
    // The list holds the id of the subscription item, not that of the product bought.
    EXPECT_EQ(world.shared.subscriptions().List, Strings{"Subscription.Default"});
    // Owned now: the store answers AlreadyOwned and the list stays as it is.
    world.store.Buy(ProductId("Product.Subscription.Default"), world.Record());
    world.Frames(5);
    EXPECT_EQ(world.answers, (Strings{"Product.Subscription.Default Success", "Product.Subscription.Default Failure"}));
    EXPECT_EQ(world.shared.subscriptions().List, Strings{"Subscription.Default"});
    // Two attempts, one report: the refused second purchase doesn't count as a first subscription
    // again.
    EXPECT_EQ(std::count(world.storeReports.calls.begin(), world.storeReports.calls.end(), "FirstSubscription"), 1);
}

TEST(PaidPurchaserTest, APaymentLeftUnfinishedByAStopIsGivenOnceAtTheNextStart) {
    Project world;
    // A stop after the payment, before the grant: the purchaser never hears the answer.
    world.paid.Dispose();
    // A separate client pays at the same store with a callback that does nothing, so the payment
    // succeeds and no goods follow.
    Platform::Billing::BillingClient first(world.billingStore, world.time);
    first.Initialize({{"gold", Platform::Billing::EProductType::Consumable}});
    first.Purchase("gold", [](const Platform::Billing::PurchaseAnswer&) {});
    for (int i = 0; i < 5; ++i) {
        world.time.BeginFrame(1.0 / 30.0);
        first.Update();
    }
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(world.billingStore.Unfinished().size(), 1u);
    // Copied now, since the list is empty once the payment is finished and SendAgain below still
    // needs the id.
    const std::string transaction = world.billingStore.Unfinished()[0].Id;
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 0);

    // The next start: a new billing over the same store, and the purchaser initialized over it.
    Platform::Billing::BillingClient second(world.billingStore, world.time);
    // Shares the world's outcome, inventory and saves with the disposed purchaser; the billing
    // client is the part that is new.
    TradeImplementation::PaidPurchaser restarted{
        second,       world.catalogue.skus, world.catalogue.paid, world.outcome, world.shared,
        world.cohort, world.analytics,      world.saves,          Listeners{},   world.storeReports};
    restarted.Initialize();
    for (int i = 0; i < 5; ++i) {
        world.time.BeginFrame(1.0 / 30.0);
        second.Update();
    }
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 500);
    // The restored payment is granted and saved like a direct one, and then leaves the unfinished
    // list.
    EXPECT_EQ(world.saves.forced, 1);
    EXPECT_TRUE(world.billingStore.Unfinished().empty());
    // Delivered again by a faulty store: the billing refuses it, nothing is given twice.
    world.billingStore.SendAgain(transaction);
    // The repeated payment gets frames of its own to arrive in; checking the coins without them
    // would prove nothing.
    for (int i = 0; i < 5; ++i) {
        world.time.BeginFrame(1.0 / 30.0);
        second.Update();
    }
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 500);
    restarted.Dispose();
}

// Takes a hold on each restored payment it hears of, as goods that wait for a player do.
struct HoldingListener final : Trade::IRestoredPurchaseListener {
    void OnRestoredPurchase(const Trade::IProduct& product, Trade::IPurchaseHolds& holds) override {
        heard.push_back(product.Id().Value());
        // The hold is taken inside the call, while the payment is being answered, and kept in the
        // vector so that a test can release it later.
        held.push_back(holds.Hold());
    }
    Strings heard;
    std::vector<Trade::PurchaseHold> held;
};

// Advances a client made by the test itself. Each frame begins before the update, so the client
// works with the new time; five frames come to about 0.17 seconds.
void RunBilling(Platform::Billing::BillingClient& billing, Platform::Engine::EngineTime& time) {
    for (int i = 0; i < 5; ++i) {
        time.BeginFrame(1.0 / 30.0);
        billing.Update();
    }
}

TEST(PaidPurchaserTest, AHoldKeepsThePaymentUnfinishedUntilItsGoodsAreGivenAndSaved) {
    Project world;
    // Outside an answer there is no payment to hold, so the hold that comes back is empty and
    // tests as false.
    EXPECT_FALSE(world.paid.Hold()) << "no payment answers now";
    Trade::PurchaseHold hold;
    // The callback runs within the payment's answer, where a hold can be taken. It is moved to the
    // outer variable to outlive the call.
    world.store.Buy(ProductId("Gold"), [&](const ProductId&, EPurchaseResult) { hold = world.paid.Hold(); });
    world.Frames(5);
    ASSERT_TRUE(hold);
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 500);
    EXPECT_EQ(world.saves.forced, 1);
    // The hold delays neither the goods nor the first save, just the finishing of the payment.
    EXPECT_EQ(world.billingStore.Unfinished().size(), 1u);
    EXPECT_EQ(world.paid.Held(), 1u);
    hold.Release();
    EXPECT_EQ(world.saves.forced, 2) << "saved again before it is finished";
    EXPECT_TRUE(world.billingStore.Unfinished().empty());
    EXPECT_EQ(world.paid.Held(), 0u);
    // A second release has no effect: the forced saves stay at 2.
    hold.Release();
    EXPECT_EQ(world.saves.forced, 2);
}

// Both holds end before the answer does, so one forced save covers everything. A hold released
// later needs a second one, as the test above shows.
TEST(PaidPurchaserTest, AHoldReleasedWhileThePaymentAnswersIsFinishedOnce) {
    Platform::LogCapture log;
    Project world;
    world.store.Buy(ProductId("Gold"), [&](const ProductId&, EPurchaseResult) {
        Trade::PurchaseHold first = world.paid.Hold();
        Trade::PurchaseHold second = world.paid.Hold();
        // The other hold is still open here, so this release must not finish the payment yet.
        first.Release();
        second.Release();
    });
    world.Frames(5);
    EXPECT_EQ(world.saves.forced, 1);
    EXPECT_TRUE(world.billingStore.Unfinished().empty());
    // A payment finished twice could pass the checks above, so the log is searched as well.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Could not finish"), std::string::npos) << line.text;
}

TEST(PaidPurchaserTest, APaymentHeldAtAStopIsRestoredOnceToItsListenersAndFinishedAfterTheirRelease) {
    Project world;
    {
        // The inner scope destroys the hold without a Release. That must not finish the payment,
        // which is still in the unfinished list afterwards.
        Trade::PurchaseHold dropped;
        world.store.Buy(ProductId("Gold"), [&](const ProductId&, EPurchaseResult) { dropped = world.paid.Hold(); });
        world.Frames(5);
        ASSERT_TRUE(dropped);
    } // a stop: the goods in memory are gone with their hold, unreleased
    world.paid.Dispose();
    ASSERT_EQ(world.billingStore.Unfinished().size(), 1u);
    const std::string transaction = world.billingStore.Unfinished()[0].Id;

    Platform::Billing::BillingClient second(world.billingStore, world.time);
    // Declared before the purchaser that gets its address, so it is destroyed after it.
    HoldingListener listener;
    TradeImplementation::PaidPurchaser restarted{
        second,       world.catalogue.skus, world.catalogue.paid, world.outcome,        world.shared,
        world.cohort, world.analytics,      world.saves,          Listeners{&listener}, world.storeReports};
    restarted.Initialize();
    RunBilling(second, world.time);
    // The listener hears of the payment on restoring, and its hold alone keeps the payment
    // unfinished.
    EXPECT_EQ(listener.heard, Strings{"Gold"});
    EXPECT_EQ(world.billingStore.Unfinished().size(), 1u) << "its listener still holds it";
    ASSERT_EQ(listener.held.size(), 1u);
    listener.held[0].Release();
    EXPECT_TRUE(world.billingStore.Unfinished().empty());
    world.billingStore.SendAgain(transaction);
    RunBilling(second, world.time);
    // Still a single entry: the repeated delivery reaches no listener.
    EXPECT_EQ(listener.heard, Strings{"Gold"});
    restarted.Dispose();
}

} // namespace

namespace {

// The next start over the same store: a new billing, a fresh Shared list, and the purchaser made
// again over them; it asks the store what still runs.
Strings RestoredAfterAStop(Project& world) {
    // The old purchaser is disposed first, so that the new one alone reacts to what the store
    // reports.
    world.paid.Dispose();
    Platform::Billing::BillingClient second(world.billingStore, world.time);
    SharedContext shared;
    TradeImplementation::PaidPurchaser restarted{second,      world.catalogue.skus, world.catalogue.paid, world.outcome,
                                                 shared,      world.cohort,         world.analytics,      world.saves,
                                                 Listeners{}, world.storeReports};
    restarted.Initialize();
    for (int i = 0; i < 5; ++i) {
        world.time.BeginFrame(1.0 / 30.0);
        second.Update();
    }
    restarted.Dispose();
    // "(none)" tells a missing list from an empty one. The list is returned by value because the
    // context it lives in ends here.
    return shared.hasSubscriptions() ? shared.subscriptions().List : Strings{"(none)"};
}

} // namespace

TEST(PaidPurchaserTest, AnActiveSubscriptionComesBackAfterARestartAndAnExpiredOneDoesNot) {
    {
        Project world;
        world.store.Buy(ProductId("Product.Subscription.Default"), world.Record());
        world.Frames(5);
        // Read after the purchase, so the comparison below shows whether restoring added coins,
        // whatever the purchase itself gave.
        const std::int32_t coins = world.inventory.Count("Currency.Coins");
        EXPECT_EQ(RestoredAfterAStop(world), Strings{"Subscription.Default"});
        // Put back, not granted again.
        EXPECT_EQ(world.inventory.Count("Currency.Coins"), coins);
        EXPECT_EQ(world.inventory.Count("Subscription.Default"), 1);
    }
    {
        Project world;
        world.store.Buy(ProductId("Product.Subscription.Default"), world.Record());
        world.Frames(5);
        // Moves the clock 31 days on before the restart, past the end of the subscription. That is
        // 2,678,400,000 milliseconds, more than 32 bits hold signed, so the LL on the first factor
        // makes the whole product 64-bit.
        world.time.SetUtcMilliseconds(world.time.UtcNowMilliseconds() + 31LL * 24 * 60 * 60 * 1000);
        EXPECT_EQ(RestoredAfterAStop(world), Strings{"(none)"});
    }
}

} // namespace PaidPurchaserTest
