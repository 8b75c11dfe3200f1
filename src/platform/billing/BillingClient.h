#pragma once

#include "platform/billing/IBilling.h"
#include "platform/billing/IBillingStore.h"
#include "platform/engine/Time.h"

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Platform::Billing {

// The billing the game uses, over whichever store is behind it. It holds the rules that make paid
// goods safe whatever the store sends: one purchase at a time, exactly one answer per purchase and
// never in the frame of the call, and a success only for a SKU of Initialize that matches its
// request and a transaction not finished or given before in this run; anything else is refused
// and logged. Update runs once a frame on the main thread and delivers every answer.
class BillingClient final : public IBilling {
public:
    static constexpr const char* BusyReason = "busy";
    static constexpr const char* UnknownSkuReason = "unknown SKU";
    static constexpr const char* RefusedReason = "refused";

    BillingClient(IBillingStore& store, const Engine::ITime& time);
    BillingClient(const BillingClient&) = delete;
    BillingClient& operator=(const BillingClient&) = delete;

    void Initialize(const std::vector<BillingProduct>& products) override;
    bool IsInitialized() const override { return _initialized; }
    void Purchase(const std::string& sku, PurchaseCallback callback) override;
    Event<const PurchaseAnswer&>& OnPurchaseUpdated() override { return _onPurchaseUpdated; }
    Result<> Finish(const std::string& transactionId) override;
    void Restore(RestoreCallback callback) override;

    // Once a frame: takes what the store said and delivers what is due.
    void Update();

private:
    enum class EDelivery : std::uint8_t { Answer, Update, Restore };
    struct Delivery {
        EDelivery Kind = EDelivery::Answer;
        std::int64_t Frame = 0; // delivered in a later frame only
        PurchaseAnswer Answer;
        PurchaseCallback OnAnswer;
        bool EndsPurchase = false; // the answer to the running purchase
        Ownership Owned;
        RestoreCallback OnRestored;
    };

    void RequireInitialized(const char* call) const;
    const BillingProduct* Find(const std::string& sku) const;
    // Whether a success may reach the game; logs the refusal otherwise.
    bool AcceptSuccess(const PurchaseAnswer& answer, const std::string* requestedSku);
    void Receive(StoreMessage& message);
    void Answer(PurchaseCallback callback, PurchaseAnswer answer, std::int64_t frame, bool endsPurchase);
    void Deliver(Delivery& delivery);

    IBillingStore& _store;
    const Engine::ITime& _time;
    bool _initialized = false;
    std::vector<BillingProduct> _products;
    // The purchase that runs, from the call until its answer is delivered.
    bool _busy = false;
    std::uint64_t _request = 0; // the store's answer still owed to it; 0 once it came
    std::string _requestSku;
    std::int64_t _requestFrame = 0;
    PurchaseCallback _requestCallback;
    std::uint64_t _nextRequest = 1;
    std::deque<Delivery> _deliveries;
    std::vector<StoreMessage> _messages;
    // Transaction ids given to the game in this run with their SKUs, until finished; then finished.
    std::unordered_map<std::string, std::string> _given;
    std::unordered_set<std::string> _finished;
    Event<const PurchaseAnswer&> _onPurchaseUpdated;
};

} // namespace Platform::Billing
