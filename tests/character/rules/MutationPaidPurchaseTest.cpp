// A level bought for real money through the store as the project wires it, with a stop between
// the paid answer and the grant: the payment stays at the billing store, comes back at the next
// start, and its level reaches the next player once, before the payment is finished.

#include "MutationWorld.h"

#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/purchase/PaidPurchaser.h"
#include "economy/store/purchase/PurchaseWorld.h"
#include "platform/billing/BillingClient.h"
#include "platform/billing/FakeBillingStore.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ecs::Shared::MutationElement;
using Ecs::Umpire::MutationId;
using MutationTests::MutationWorld;

// The catalogue's "Gold" (500 coins for real money) sells the level.
const char* PaidClaws = R"([
  {"Id": "Claws", "Levels": [{"Level": 1, "ProductId": "Gold", "Effects": [{"Parameter": "Attack", "Add": 1}]}]}
])";
const char* NoBranches = "[]";

void RunBilling(Platform::Billing::BillingClient& billing, Platform::Engine::EngineTime& time) {
    for (int i = 0; i < 5; ++i) {
        time.BeginFrame(1.0 / 30.0);
        billing.Update();
    }
}

TEST(MutationPaidPurchase, AStopBetweenThePaidAnswerAndTheGrantGivesTheLevelOnceAtTheNextStart) {
    PurchaseWorld::Project project;
    const MutationTests::StoreLinks links{&project.store, &project.paid, &project.inventory,
                                          &project.catalogue.products};
    int answered = 0;
    {
        MutationWorld first(PaidClaws, NoBranches, links);
        UmpireEntity& buyer = first.Player();
        first.Frame();
        first.upgrades.Upgrade(buyer, MutationId("Claws"),
                               [&](Trade::EPurchaseResult, const MutationElement&) { ++answered; });
        buyer.Destroy(); // the scene ends while the store takes the payment
        project.Frames(5);
        EXPECT_EQ(answered, 1);
        EXPECT_TRUE(first.upgrades.HasPending());
        EXPECT_EQ(project.inventory.Count("Currency.Coins"), 0) << "the payment is spent on the level";
        EXPECT_EQ(project.paid.Held(), 1u);
        ASSERT_EQ(project.billingStore.Unfinished().size(), 1u) << "a level in memory only keeps it unfinished";
    } // the stop, before any player took the level
    project.paid.Dispose();
    const std::string transaction = project.billingStore.Unfinished()[0].Id;

    MutationWorld next(PaidClaws, NoBranches, links);
    Platform::Billing::BillingClient billing(project.billingStore, project.time);
    TradeImplementation::PaidPurchaser restarted{
        billing,           project.catalogue.skus, project.catalogue.paid,
        project.outcome,   project.shared,         project.cohort,
        project.analytics, project.saves,          std::vector<Trade::IRestoredPurchaseListener*>{&next.grants},
        project.storeReports};
    restarted.Initialize();
    RunBilling(billing, project.time);
    EXPECT_TRUE(next.upgrades.HasPending());
    EXPECT_EQ(project.inventory.Count("Currency.Coins"), 0);
    EXPECT_EQ(project.billingStore.Unfinished().size(), 1u) << "no player has the level yet";
    const int savesBefore = project.saves.forced;

    UmpireEntity& player = next.Player();
    next.Frame();
    EXPECT_EQ(*player.imposedMutations().List, (std::vector<MutationElement>{{MutationId("Claws"), 1}}));
    EXPECT_TRUE(project.billingStore.Unfinished().empty()) << "finished once the level is requested";
    EXPECT_EQ(project.saves.forced, savesBefore + 1) << "and saved before it is finished";
    next.Frames(2);
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{{MutationId("Claws"), 1}}));

    // A faulty store that delivers it once more gives nothing again.
    project.billingStore.SendAgain(transaction);
    RunBilling(billing, project.time);
    next.Frames(2);
    EXPECT_FALSE(next.upgrades.HasPending());
    EXPECT_TRUE(player.imposedMutations().List->empty());
    EXPECT_EQ(MutationWorld::Current(player), (std::vector<MutationElement>{{MutationId("Claws"), 1}}));
    EXPECT_EQ(answered, 1);
    restarted.Dispose();
}

} // namespace
