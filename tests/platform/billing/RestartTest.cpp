#include "BillingFixture.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BillingTests {
namespace {

using Billing::EPurchaseStatus;

int Successes(const std::vector<Heard>& heard, const std::string& transactionId) {
    int count = 0;
    for (const Heard& h : heard) {
        count += h.answer.Status == EPurchaseStatus::Success && h.answer.Transaction.Id == transactionId ? 1 : 0;
    }
    return count;
}

bool Logged(const Platform::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines()) {
        if (line.level == Platform::ELogLevel::Error && line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

// Paid, then the game stopped before it gave the goods: the next run gets the payment again, once,
// and once it is finished no run gets it again.
TEST_F(BillingFixture, AnUnfinishedSuccessComesBackOnceAfterARestart) {
    Restart();
    const Billing::Transaction paid = Bought("coins");
    EXPECT_EQ(store.Unfinished().size(), 1u);

    Restart();
    EXPECT_TRUE(updates.empty()) << "not in the frame of Initialize";
    Frames(20);
    EXPECT_EQ(Successes(updates, paid.Id), 1);
    ASSERT_TRUE(client->Finish(paid.Id));
    EXPECT_TRUE(store.Unfinished().empty());

    Restart();
    Frames(20);
    EXPECT_TRUE(updates.empty());
}

// A payment approved while no game was running reaches the next run.
TEST_F(BillingFixture, APendingPurchaseApprovedAcrossARestartIsDeliveredOnce) {
    Restart();
    store.Script("coins", {Billing::EScriptedOutcome::PendingApproved, "declined", 3});
    Buy("coins");
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].answer.Status, EPurchaseStatus::Pending);

    Restart(); // before the approval
    Frames(20);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].answer.Status, EPurchaseStatus::Success);
    EXPECT_EQ(updates[0].answer.Sku, "coins");
}

TEST_F(BillingFixture, AFinishedTransactionSentAgainIsRefused) {
    Restart();
    const Billing::Transaction paid = Bought("noads");
    ASSERT_TRUE(client->Finish(paid.Id));
    const Platform::LogCapture log;
    store.SendAgain(paid.Id);
    Frames(3);
    EXPECT_EQ(Successes(updates, paid.Id), 0);
    EXPECT_TRUE(Logged(log, "already finished"));
}

TEST_F(BillingFixture, ASuccessGivenAlreadyIsNotGivenTwice) {
    Restart();
    const Billing::Transaction paid = Bought("coins");
    const Platform::LogCapture log;
    store.SendAgain(paid.Id);
    Frames(3);
    EXPECT_EQ(Successes(updates, paid.Id), 0);
    EXPECT_TRUE(Logged(log, "given already"));
    EXPECT_TRUE(client->Finish(paid.Id)) << "the first one is still the one to finish";
}

// The store still holds a payment for a SKU the game no longer sells: it never reaches the game.
TEST_F(BillingFixture, ASuccessForASkuNotInitializedIsRefused) {
    Restart();
    const Billing::Transaction paid = Bought("coins");
    const Platform::LogCapture log;
    Restart({{"noads", Billing::EProductType::NonConsumable}});
    Frames(5);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(Logged(log, "was not initialized"));
    EXPECT_FALSE(client->Finish(paid.Id));
    EXPECT_EQ(store.Unfinished().size(), 1u) << "kept at the store for a run that sells it";
}

TEST_F(BillingFixture, AnUnknownSkuIsRefusedWithoutAskingTheStore) {
    Restart();
    store.ClearCalls();
    Buy("gems");
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].answer.Status, EPurchaseStatus::Failed);
    EXPECT_EQ(answers[0].answer.Reason, "unknown SKU");
    EXPECT_TRUE(store.Calls().empty());
}

} // namespace
} // namespace BillingTests
