#pragma once

#include "platform/core/Event.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform::Billing {

// What the store sells under a SKU: consumed when its goods are given, owned for good, or owned
// until it expires.
enum class EProductType : std::uint8_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct BillingProduct {
    std::string Sku;
    EProductType Type = EProductType::Consumable;
};

// A payment the store took.
struct Transaction {
    std::string Id;
    std::string Sku;
    std::int64_t UtcSeconds = 0; // when it was paid, Unix seconds
    std::string Token;
};

enum class EPurchaseStatus : std::uint8_t {
    Success,      // paid: Transaction is set; give the goods, then Finish it
    Pending,      // not paid yet: Success or Failed follows through OnPurchaseUpdated
    Cancelled,    // the player backed out
    Failed,       // Reason says why
    AlreadyOwned, // owned already, or an earlier payment of it is not finished yet
};

struct PurchaseAnswer {
    EPurchaseStatus Status = EPurchaseStatus::Failed;
    std::string Sku;
    Billing::Transaction Transaction; // only with Success
    std::string Reason;               // only with Failed
};

struct SubscriptionState {
    std::string Sku;
    std::int64_t ExpiresUtcSeconds = 0;
};

// What the player owns at the store: finished non-consumables and active subscriptions.
struct Ownership {
    std::vector<std::string> NonConsumables;
    std::vector<SubscriptionState> Subscriptions;
};

// The store for real money. Every answer comes later than its call, on the main thread. Paid
// goods are given only for a Success, and a Success is only given for a SKU of Initialize and a
// transaction that was not finished or given before. A transaction that is not finished stays at
// the store and comes again through OnPurchaseUpdated after the next Initialize, so a stop between
// payment and grant loses nothing. No receipt is trusted beyond this interface: checking one with
// a server belongs behind it.
class IBilling {
public:
    using PurchaseCallback = std::function<void(const PurchaseAnswer&)>;
    using RestoreCallback = std::function<void(const Ownership&)>;

    virtual ~IBilling() = default;

    // Once, before anything else; throws on an empty or repeated SKU.
    virtual void Initialize(const std::vector<BillingProduct>& products) = 0;
    virtual bool IsInitialized() const = 0;

    // Answers exactly once. A second purchase while one runs fails with the reason "busy"; a SKU
    // that was not initialized fails with "unknown SKU".
    virtual void Purchase(const std::string& sku, PurchaseCallback callback) = 0;
    // Outcomes of pending purchases, and the unfinished transactions after Initialize.
    virtual Event<const PurchaseAnswer&>& OnPurchaseUpdated() = 0;
    // Once the goods of a success are given: a consumable is consumed, anything else acknowledged.
    virtual Result<> Finish(const std::string& transactionId) = 0;
    virtual void Restore(RestoreCallback callback) = 0;
};

} // namespace Platform::Billing
