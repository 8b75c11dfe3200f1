/*
 * Drives the billing client over a scripted store, with frames and clock moved by hand, and checks
 * what the game hears and when. A purchase goes through the client to the store, and its answer
 * comes back from an Update in a later frame. What happens to a pending purchase afterwards
 * arrives on a separate update event. Tests on the shared fixture mostly begin with Restart, which
 * builds and initializes the client. The last two tests wire their own store and client, one of
 * them over a store that throws.
 */
#include "BillingFixture.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BillingTests {
namespace {

using Billing::EPurchaseStatus;
using Billing::EScriptedOutcome;

// One scripted store outcome and what the game must hear for it: a single direct answer, then the
// updates in order.
struct OutcomeCase {
    const char* name;
    Billing::ScriptedOutcome script;
    EPurchaseStatus answer;
    std::vector<EPurchaseStatus> updates;
    int successes; // paid goods to give: successes in the answer and the updates
};

// GoogleTest finds this through the type's namespace and prints the case's name on a failure, in
// place of the object's raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class BillingOutcomeTest : public BillingFixture, public ::testing::WithParamInterface<OutcomeCase> {};

// Whatever the outcome, the callback gets one answer, later than the frame of the request. A
// pending purchase is then settled by an update.
TEST_P(BillingOutcomeTest, AnswersOnceInALaterFrame) {
    const OutcomeCase& c = GetParam();
    Restart();
    // Scripted before the purchase, since the store takes its outcome from the script.
    store.Script("coins", c.script);
    Frame();
    // Asked for in a frame before the billing's update of that frame has run: still not this frame.
    BeginFrame();
    const std::int64_t requestFrame = time.FrameCount();
    // Kept to check the paid time later. A frame lasts one second, so frames and seconds can be
    // compared directly.
    const std::int64_t requestUtc = time.UtcNowSeconds();
    Buy("coins");
    // The request was made before this Update in the same frame, so an answer sent as soon as it
    // was ready would show up here.
    client->Update();
    EXPECT_TRUE(answers.empty());
    // Ten frames leave room for the slowest scripted approval and would also reveal a second
    // answer.
    Frames(10);

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GT(answers[0].frame, requestFrame);
    EXPECT_EQ(answers[0].answer.Status, c.answer);
    EXPECT_EQ(answers[0].answer.Sku, "coins");
    std::vector<EPurchaseStatus> updateStatuses;
    for (const Heard& update : updates) updateStatuses.push_back(update.answer.Status);
    // Compares the whole list, so a missing, extra or misplaced update fails.
    EXPECT_EQ(updateStatuses, c.updates);
    // Successes are added up over answers and updates together, since the game gives goods on
    // either. A purchase reported paid in both places would count 2 and fail.
    int successes = 0;
    for (const Heard& heard : answers) successes += heard.answer.Status == EPurchaseStatus::Success ? 1 : 0;
    for (const Heard& heard : updates) {
        successes += heard.answer.Status == EPurchaseStatus::Success ? 1 : 0;
        // Heard after the pending answer (in its frame at the soonest, when asked for before the update).
        EXPECT_GE(heard.frame, answers[0].frame);
    }
    EXPECT_EQ(successes, c.successes);
    // Stamped when paid: at the request, or when the store approved and sent the update.
    auto checkPaid = [&](const Heard& h, std::int64_t paidUtc) {
        // The other outcomes carry no payment, so there is no transaction to check.
        if (h.answer.Status != EPurchaseStatus::Success) return;
        EXPECT_EQ(h.answer.Transaction.Sku, "coins");
        EXPECT_FALSE(h.answer.Transaction.Id.empty());
        EXPECT_FALSE(h.answer.Transaction.Token.empty());
        EXPECT_EQ(h.answer.Transaction.UtcSeconds, paidUtc);
    };
    for (const Heard& h : answers) checkPaid(h, requestUtc);
    // An approval that arrives 4 frames after the request must be stamped 4 seconds after it, not
    // with the time of the request.
    for (const Heard& h : updates) checkPaid(h, requestUtc + (h.frame - requestFrame));
    if (c.answer == EPurchaseStatus::Failed) {
        EXPECT_EQ(answers[0].answer.Reason, "card declined");
    }
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, BillingOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Success", {EScriptedOutcome::Success}, EPurchaseStatus::Success, {}, 1},
        OutcomeCase{"PendingApproved",
                    {EScriptedOutcome::PendingApproved},
                    EPurchaseStatus::Pending,
                    {EPurchaseStatus::Success},
                    1},
        OutcomeCase{"PendingApprovedLater",
                    {EScriptedOutcome::PendingApproved, "declined", 4},
                    EPurchaseStatus::Pending,
                    {EPurchaseStatus::Success},
                    1},
        OutcomeCase{"PendingDeclined",
                    {EScriptedOutcome::PendingDeclined},
                    EPurchaseStatus::Pending,
                    {EPurchaseStatus::Failed},
                    0},
        OutcomeCase{"Cancelled", {EScriptedOutcome::Cancelled}, EPurchaseStatus::Cancelled, {}, 0},
        OutcomeCase{"Failed", {EScriptedOutcome::Failed, "card declined"}, EPurchaseStatus::Failed, {}, 0},
        OutcomeCase{"AlreadyOwned", {EScriptedOutcome::AlreadyOwned}, EPurchaseStatus::AlreadyOwned, {}, 0}),
    [](const ::testing::TestParamInfo<OutcomeCase>& param) { return std::string(param.param.name); });

// Finishing a consumable lets it be bought again, while finishing a non-consumable leaves it
// owned. The store's call log shows which of the two steps the client chose from the product's
// type.
TEST_F(BillingFixture, FinishConsumesAConsumableAndAcknowledgesTheRest) {
    Restart();
    const Billing::Transaction coins = Bought("coins");
    Buy("coins");
    Frame();
    EXPECT_EQ(answers.back().answer.Status, EPurchaseStatus::AlreadyOwned) << "not consumed yet";

    // Until this call the paid coins still count as owned, which is why the purchase above was
    // turned down.
    ASSERT_TRUE(client->Finish(coins.Id));
    EXPECT_EQ(Bought("coins").Sku, "coins") << "bought again once consumed";
    const Billing::Transaction noads = Bought("noads");
    ASSERT_TRUE(client->Finish(noads.Id));
    Buy("noads");
    Frame();
    EXPECT_EQ(answers.back().answer.Status, EPurchaseStatus::AlreadyOwned) << "owned for good";

    const std::vector<std::string>& calls = store.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Consume " + coins.Id), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Acknowledge " + noads.Id), calls.end());

    // A second finish of the same transaction is reported as a failed result, not thrown, and so
    // is an id the client does not know.
    const Platform::Result<> again = client->Finish(coins.Id);
    EXPECT_FALSE(again);
    EXPECT_NE(again.Error().find("already finished"), std::string::npos);
    EXPECT_FALSE(client->Finish("fake-999"));
}

// While a purchase is running, another is refused as busy, and an unknown SKU is refused for that
// reason even then. Refusals also reach the callback from a later Update.
TEST_F(BillingFixture, OnePurchaseAtATime) {
    Restart();
    Buy("coins");
    Buy("noads");
    Buy("missing");
    Frames(3);
    ASSERT_EQ(answers.size(), 3u);
    // The two refusals come before the answer to "coins", though "coins" was asked for first.
    EXPECT_EQ(answers[0].answer.Status, EPurchaseStatus::Failed);
    EXPECT_EQ(answers[0].answer.Reason, "busy");
    EXPECT_EQ(answers[0].answer.Sku, "noads");
    EXPECT_EQ(answers[1].answer.Reason, "unknown SKU");
    EXPECT_EQ(answers[2].answer.Status, EPurchaseStatus::Success);
    EXPECT_EQ(answers[2].answer.Sku, "coins");
    const std::vector<std::string>& calls = store.Calls();
    // Counts the store's own log: the client turns both requests down itself.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Purchase noads"), 0) << "a busy purchase never reaches the store";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Purchase missing"), 0);

    // The answer ends the purchase: its callback may buy the next, answered in a later frame.
    std::int64_t answeredIn = 0;
    // This callback buys again while its own answer is being delivered, so the client must have
    // cleared the running purchase before calling it. Otherwise "vip" would be refused as busy.
    client->Purchase("noads", [&](const Billing::PurchaseAnswer&) {
        answeredIn = time.FrameCount();
        Buy("vip");
    });
    Frame();
    // Zero means the callback has not run. Without this check, the later comparison of frames
    // would pass against 0.
    ASSERT_NE(answeredIn, 0);
    Frame();
    EXPECT_EQ(answers.back().answer.Sku, "vip");
    EXPECT_EQ(answers.back().answer.Status, EPurchaseStatus::Success);
    // The nested purchase waits for a later frame too, so a callback that keeps buying cannot loop
    // inside one Update.
    EXPECT_GT(answers.back().frame, answeredIn);
}

// "vip.old" is bought at day 0 and "vip" at day 20, and each runs 30 days. At day 35 the first has
// ended and the second has 15 days left. The coins were consumed, so they are not listed either.
TEST_F(BillingFixture, RestoreListsFinishedNonConsumablesAndActiveSubscriptions) {
    Restart();
    // Bought runs frames until the answer is in, so its transaction is ready to be finished right
    // away.
    ASSERT_TRUE(client->Finish(Bought("vip.old").Id));
    AdvanceUtc(20 * Day);
    const Billing::Transaction vip = Bought("vip");
    ASSERT_TRUE(client->Finish(vip.Id));
    ASSERT_TRUE(client->Finish(Bought("noads").Id));
    ASSERT_TRUE(client->Finish(Bought("coins").Id));
    AdvanceUtc(15 * Day); // the old one ran out after 30 days

    std::vector<Billing::Ownership> restored;
    client->Restore([&](const Billing::Ownership& owned) { restored.push_back(owned); });
    // Like a purchase, a restore is not answered inside the call but from the next Update.
    EXPECT_TRUE(restored.empty());
    Frame();
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].NonConsumables, std::vector<std::string>{"noads"});
    ASSERT_EQ(restored[0].Subscriptions.size(), 1u);
    EXPECT_EQ(restored[0].Subscriptions[0].Sku, "vip");
    // The expiry counts from the time stamped on the purchase, not from when it was finished or
    // restored.
    EXPECT_EQ(restored[0].Subscriptions[0].ExpiresUtcSeconds, vip.UtcSeconds + 30 * Day);

    // Bought itself expects a success, so this fails if the ended subscription still counted as
    // owned.
    Bought("vip.old"); // expired: may be bought again
}

TEST_F(BillingFixture, RefusesCallsOutOfTurnAndFaultyProducts) {
    // Built directly rather than through Restart, which would initialize it and hide the checks on
    // early calls.
    client = std::make_unique<Billing::BillingClient>(store, time);
    EXPECT_THROW(Buy("coins"), Platform::Exception);
    EXPECT_THROW(client->Restore([](const Billing::Ownership&) {}), Platform::Exception);
    // The same SKU twice is refused even when the types differ, since a purchase names its product
    // by SKU alone.
    EXPECT_THROW(client->Initialize(
                     {{"coins", Billing::EProductType::Consumable}, {"coins", Billing::EProductType::NonConsumable}}),
                 Platform::Exception);
    EXPECT_THROW(client->Initialize({{"", Billing::EProductType::Consumable}}), Platform::Exception);
    // A refused product list leaves the client uninitialized, so the valid list below can still be
    // given. Once that has worked, a further Initialize throws.
    EXPECT_FALSE(client->IsInitialized());
    client->Initialize(Products());
    EXPECT_THROW(client->Initialize(Products()), Platform::Exception);
    EXPECT_THROW(client->Purchase("coins", nullptr), Platform::Exception);
}

// Four purchases of one SKU use up the outcomes in turn: the two from the settings, then the one
// added by Script, then the default.
TEST(BillingSettingsTest, ScriptsOfTheSettingsComeFirstThenTheDefault) {
    Platform::Engine::EngineTime time;
    Billing::FakeBillingSettings settings;
    settings.Scripts["coins"] = {{EScriptedOutcome::Cancelled}, {EScriptedOutcome::Failed, "no card"}};
    settings.DefaultOutcome = {EScriptedOutcome::PendingDeclined};
    Billing::FakeBillingStore store(time, settings);
    // Added after the store was built, so it queues behind the settings' two outcomes instead of
    // replacing them.
    store.Script("coins", {EScriptedOutcome::AlreadyOwned});
    Billing::BillingClient client(store, time);
    client.Initialize({{"coins", Billing::EProductType::Consumable}});
    std::vector<EPurchaseStatus> statuses;
    // One frame per purchase: each must be answered before the next is made, or that one would be
    // refused as busy.
    for (int i = 0; i < 4; ++i) {
        client.Purchase("coins", [&](const Billing::PurchaseAnswer& answer) { statuses.push_back(answer.Status); });
        time.BeginFrame(1.0);
        client.Update();
    }
    // The fourth is Pending because the default is a purchase declined later, and its first answer
    // is the pending one.
    EXPECT_EQ(statuses, (std::vector<EPurchaseStatus>{EPurchaseStatus::Cancelled, EPurchaseStatus::Failed,
                                                      EPurchaseStatus::AlreadyOwned, EPurchaseStatus::Pending}));

    settings.Scripts["coins"] = {{EScriptedOutcome::PendingApproved, "", 0}};
    // A pending script with 0 as its last value is refused when the store is built, before any
    // purchase could use it.
    EXPECT_THROW(Billing::FakeBillingStore(time, settings), Platform::Exception);
}

// A store whose purchase call fails once, as an SDK that throws would.
class FailingStore final : public Billing::IBillingStore {
public:
    std::vector<Billing::Transaction> Connect() override { return {}; }
    void Purchase(std::uint64_t request, const Billing::BillingProduct& product) override {
        // The exchange reads the flag and clears it in one step, so the first call throws and
        // later ones go on to queue an answer.
        if (std::exchange(_fail, false)) throw std::runtime_error("store unreachable");
        Billing::StoreMessage message;
        // The request number is handed back with the answer so that the client can tell which
        // purchase it belongs to.
        message.Request = request;
        message.Answer.Status = EPurchaseStatus::Cancelled;
        message.Answer.Sku = product.Sku;
        _outbox.push_back(message);
    }
    Platform::Result<> Finish(const std::string&, Billing::EProductType) override { return {}; }
    Billing::Ownership Owned() override { return {}; }
    void Poll(std::vector<Billing::StoreMessage>& messages) override {
        messages.insert(messages.end(), _outbox.begin(), _outbox.end());
        // Cleared after the copy, so a message is handed over once. Left in place, it would be
        // delivered again at the next poll.
        _outbox.clear();
    }

private:
    bool _fail = true;
    // Answers wait here between Purchase and Poll, so none is delivered from inside the purchase
    // call.
    std::vector<Billing::StoreMessage> _outbox;
};

// The store's exception passes through the client to the caller, and the client must forget the
// purchase on the way. If it did not, the second purchase would be answered as failed and busy.
TEST(BillingStoreFaultTest, APurchaseTheStoreThrewOnIsNotLeftRunning) {
    Platform::Engine::EngineTime time;
    FailingStore failing;
    Billing::BillingClient client(failing, time);
    client.Initialize({{"coins", Billing::EProductType::Consumable}});
    // Counts calls to the first purchase's callback. Its caller has already learned of the failure
    // from the exception, so it must stay at 0.
    int calls = 0;
    EXPECT_THROW(client.Purchase("coins", [&](const Billing::PurchaseAnswer&) { ++calls; }), std::runtime_error);
    std::vector<Billing::PurchaseAnswer> answers;
    client.Purchase("coins", [&](const Billing::PurchaseAnswer& answer) { answers.push_back(answer); });
    // Three frames are more than the answer needs, so a late answer to the failed purchase or a
    // repeated one would show up too.
    for (int i = 0; i < 3; ++i) {
        time.BeginFrame(1.0);
        client.Update();
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, EPurchaseStatus::Cancelled) << "not busy";
    EXPECT_EQ(calls, 0) << "the failed call is not answered as well";
}

} // namespace
} // namespace BillingTests
