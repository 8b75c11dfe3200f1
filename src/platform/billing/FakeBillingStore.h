#pragma once

#include "platform/billing/IBillingStore.h"
#include "platform/engine/Time.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Platform::Billing {

// What the scripted store does with one purchase.
enum class EScriptedOutcome : std::uint8_t {
    Success,
    PendingApproved, // pending first, then paid
    PendingDeclined, // pending first, then failed
    Cancelled,
    Failed,
    AlreadyOwned,
};

struct ScriptedOutcome {
    EScriptedOutcome Kind = EScriptedOutcome::Success;
    // For Failed and PendingDeclined.
    std::string Reason = "declined";
    // Frames from the pending answer until the decision; at least 1.
    std::int32_t DecideAfterFrames = 1;
};

struct FakeBillingSettings {
    // The outcomes of the first purchases of a SKU, in order.
    std::map<std::string, std::vector<ScriptedOutcome>> Scripts;
    // For a purchase of a SKU whose script has run out.
    ScriptedOutcome DefaultOutcome;
    // From the payment of a subscription until it expires.
    std::int64_t SubscriptionSeconds = 30 * 24 * 60 * 60;
};

// The store side of the fake billing, kept in memory only. It outlives the billing over it, so a
// test restarts the game by making a new BillingClient over the same store. It behaves as a real
// store would: a payment stays unfinished until consumed or acknowledged, a non-consumable, an
// active subscription or an unfinished payment of the SKU answers AlreadyOwned, and subscriptions
// expire on the engine's UTC clock. Every call is recorded ("Connect", "Purchase <sku>",
// "Consume <id>", "Acknowledge <id>", "Owned").
class FakeBillingStore final : public IBillingStore {
public:
    explicit FakeBillingStore(const Engine::ITime& time, FakeBillingSettings settings = {});

    // Queues the outcome of a purchase of the SKU after those queued before (the settings' first).
    void Script(const std::string& sku, ScriptedOutcome outcome);
    // A store fault: sends the success of a transaction it already sent, as an update.
    void SendAgain(const std::string& transactionId);

    std::vector<Transaction> Connect() override;
    void Purchase(std::uint64_t request, const BillingProduct& product) override;
    Result<> Finish(const std::string& transactionId, EProductType type) override;
    Ownership Owned() override;
    void Poll(std::vector<StoreMessage>& messages) override;

    const std::vector<std::string>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    // Paid and not yet consumed or acknowledged, oldest first.
    std::vector<Transaction> Unfinished() const;

private:
    enum class EState : std::uint8_t { Unfinished, Consumed, Acknowledged };
    struct Record {
        Transaction Paid;
        EProductType Type = EProductType::Consumable;
        EState State = EState::Unfinished;
        std::int64_t ExpiresUtcSeconds = 0; // subscriptions
    };
    struct Pending {
        BillingProduct Product;
        ScriptedOutcome Outcome;
        std::int32_t FramesLeft = 1;
        bool Announced = false; // the pending answer has been polled
    };

    static void CheckOutcome(const ScriptedOutcome& outcome);
    ScriptedOutcome TakeOutcome(const std::string& sku);
    bool Owns(const std::string& sku) const;
    const Transaction& Pay(const BillingProduct& product);
    void Send(std::uint64_t request, EPurchaseStatus status, const std::string& sku, std::string reason = {});

    const Engine::ITime& _time;
    FakeBillingSettings _settings;
    std::map<std::string, std::deque<ScriptedOutcome>> _scripts;
    std::vector<Record> _records; // in payment order
    std::vector<Pending> _pending;
    std::vector<StoreMessage> _outbox;
    std::vector<std::string> _calls;
    std::uint64_t _nextTransaction = 1;
};

} // namespace Platform::Billing
