#pragma once

#include "platform/billing/IBilling.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Billing {

// What the store says: the answer to a purchase request, or (Request 0) an update of its own.
struct StoreMessage {
    std::uint64_t Request = 0;
    PurchaseAnswer Answer;
};

// The store's side of billing, as a store SDK offers it. BillingClient puts the game's rules over
// it; nothing else talks to a store.
class IBillingStore {
public:
    virtual ~IBillingStore() = default;

    // A new connection: answers still owed to an earlier one are dropped; gives the transactions
    // paid and not finished, oldest first.
    virtual std::vector<Transaction> Connect() = 0;
    // Answered through Poll with the same request number (never 0).
    virtual void Purchase(std::uint64_t request, const BillingProduct& product) = 0;
    virtual Result<> Finish(const std::string& transactionId, EProductType type) = 0;
    // Finished non-consumables and finished subscriptions with their expiry, expired ones included.
    virtual Ownership Owned() = 0;
    // Once a frame: appends what the store has said since the last poll, in order.
    virtual void Poll(std::vector<StoreMessage>& messages) = 0;
};

} // namespace Platform::Billing
