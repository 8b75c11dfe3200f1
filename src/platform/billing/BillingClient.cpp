/*
 * Stands between the game and a store: it checks what the store reports, queues the answers and
 * hands them out later. Initialize comes first; Purchase, Finish and Restore throw without it.
 * Purchase passes a numbered request to the store, Update polls the messages, Receive matches them
 * to that number, and Deliver runs the callbacks from one queue in the order they were put in. An
 * accepted transaction stays in _given until Finish moves its id to _finished, and a later success
 * with an id found in either is refused.
 */
#include "platform/billing/BillingClient.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <algorithm>
#include <utility>

namespace Platform::Billing {

namespace {

void Refuse(const std::string& why) {
    LogSink::Instance().Write(ELogLevel::Error, "[Billing] Refused a success: " + why);
}

PurchaseAnswer Failed(const std::string& sku, std::string reason) {
    PurchaseAnswer answer;
    answer.Status = EPurchaseStatus::Failed;
    answer.Sku = sku;
    answer.Reason = std::move(reason);
    return answer;
}

} // namespace

BillingClient::BillingClient(IBillingStore& store, const Engine::ITime& time) : _store(store), _time(time) {}

void BillingClient::RequireInitialized(const char* call) const {
    if (!_initialized) throw Exception(std::string("[Billing] ") + call + " before Initialize");
}

const BillingProduct* BillingClient::Find(const std::string& sku) const {
    const auto it =
        std::find_if(_products.begin(), _products.end(), [&](const BillingProduct& p) { return p.Sku == sku; });
    return it != _products.end() ? &*it : nullptr;
}

void BillingClient::Initialize(const std::vector<BillingProduct>& products) {
    if (_initialized) throw Exception("[Billing] Initialize was called twice");
    // The whole list is checked before anything is stored, so a throw here leaves the client
    // uninitialized and Initialize can be called again.
    for (std::size_t i = 0; i < products.size(); ++i) {
        if (products[i].Sku.empty()) throw Exception("[Billing] A product has an empty SKU");
        for (std::size_t j = 0; j < i; ++j) {
            if (products[j].Sku == products[i].Sku) {
                throw Exception("[Billing] The SKU \"" + products[i].Sku + "\" is given twice");
            }
        }
    }
    _products = products;
    _initialized = true;
    for (Transaction& transaction : _store.Connect()) {
        PurchaseAnswer answer;
        answer.Status = EPurchaseStatus::Success;
        answer.Sku = transaction.Sku;
        answer.Transaction = std::move(transaction);
        // Transactions the store hands over on connecting go through the same checks as later
        // ones. Those accepted wait as updates for a later frame, so a handler subscribed right
        // after Initialize still gets them.
        if (!AcceptSuccess(answer, nullptr)) continue;
        Delivery delivery;
        delivery.Kind = EDelivery::Update;
        delivery.Frame = _time.FrameCount();
        delivery.Answer = std::move(answer);
        _deliveries.push_back(std::move(delivery));
    }
}

void BillingClient::Purchase(const std::string& sku, PurchaseCallback callback) {
    RequireInitialized("Purchase");
    if (!callback) throw Exception("[Billing] Purchase needs a callback");
    const std::int64_t frame = _time.FrameCount();
    const BillingProduct* product = Find(sku);
    // Neither this answer nor the busy one ends a purchase: a call turned down here must not
    // release the one that is running.
    if (product == nullptr) return Answer(std::move(callback), Failed(sku, UnknownSkuReason), frame, false);
    if (_busy) return Answer(std::move(callback), Failed(sku, BusyReason), frame, false);
    _busy = true;
    // Numbers start at 1, because 0 in a message means that it answers no request.
    _request = _nextRequest++;
    _requestSku = sku;
    _requestFrame = frame;
    _requestCallback = std::move(callback);
    try {
        _store.Purchase(_request, *product);
    } catch (...) {
        // Not asked for after all: the next purchase must not find this one running.
        _busy = false;
        _request = 0;
        _requestCallback = nullptr;
        throw;
    }
}

Result<> BillingClient::Finish(const std::string& transactionId) {
    RequireInitialized("Finish");
    if (_finished.contains(transactionId)) return Fail("the transaction \"" + transactionId + "\" is already finished");
    const auto given = _given.find(transactionId);
    if (given == _given.end()) return Fail("no transaction \"" + transactionId + "\" was given");
    const BillingProduct* product = Find(given->second);
    VARNHOLT_ASSERT(product != nullptr, "A given transaction has a SKU of Initialize");
    // The id moves to _finished once the store has agreed. After a failure it is still in _given,
    // so Finish can be called again.
    if (Result<> finished = _store.Finish(transactionId, product->Type); !finished) return finished;
    _given.erase(given);
    _finished.insert(transactionId);
    return {};
}

void BillingClient::Restore(RestoreCallback callback) {
    RequireInitialized("Restore");
    if (!callback) throw Exception("[Billing] Restore needs a callback");
    Delivery delivery;
    delivery.Kind = EDelivery::Restore;
    // The call is only queued here; what is owned is read from the store when the delivery runs,
    // in a later frame.
    delivery.Frame = _time.FrameCount();
    delivery.OnRestored = std::move(callback);
    _deliveries.push_back(std::move(delivery));
}

// This also records: an accepted id enters _given at once, so a second success with the same id is
// refused even while the first is still queued. requestedSku is null when the success belongs to
// no running purchase.
bool BillingClient::AcceptSuccess(const PurchaseAnswer& answer, const std::string* requestedSku) {
    const Transaction& transaction = answer.Transaction;
    const std::string& id = transaction.Id;
    if (id.empty()) {
        Refuse("a transaction without an id for \"" + answer.Sku + "\"");
        return false;
    }
    if (answer.Sku != transaction.Sku) {
        Refuse("the transaction \"" + id + "\" is for \"" + transaction.Sku + "\", not \"" + answer.Sku + "\"");
        return false;
    }
    if (Find(transaction.Sku) == nullptr) {
        Refuse("the SKU \"" + transaction.Sku + "\" of the transaction \"" + id + "\" was not initialized");
        return false;
    }
    if (requestedSku != nullptr && *requestedSku != transaction.Sku) {
        Refuse("the transaction \"" + id + "\" is for \"" + transaction.Sku + "\", the purchase for \"" +
               *requestedSku + "\"");
        return false;
    }
    if (_finished.contains(id)) {
        Refuse("the transaction \"" + id + "\" is already finished");
        return false;
    }
    if (_given.contains(id)) {
        Refuse("the transaction \"" + id + "\" was given already");
        return false;
    }
    _given.emplace(id, transaction.Sku);
    return true;
}

void BillingClient::Answer(PurchaseCallback callback, PurchaseAnswer answer, std::int64_t frame, bool endsPurchase) {
    Delivery delivery;
    delivery.Kind = EDelivery::Answer;
    delivery.Frame = frame;
    delivery.Answer = std::move(answer);
    delivery.OnAnswer = std::move(callback);
    delivery.EndsPurchase = endsPurchase;
    _deliveries.push_back(std::move(delivery));
}

void BillingClient::Receive(StoreMessage& message) {
    PurchaseAnswer& answer = message.Answer;
    if (message.Request == 0) {
        // Only the outcome of a pending payment: one that reports nothing paid changes nothing.
        if (answer.Status == EPurchaseStatus::Success && !AcceptSuccess(answer, nullptr)) return;
        if (answer.Status != EPurchaseStatus::Success && answer.Status != EPurchaseStatus::Failed &&
            answer.Status != EPurchaseStatus::Cancelled) {
            return;
        }
        Delivery delivery;
        delivery.Kind = EDelivery::Update;
        delivery.Frame = _time.FrameCount() - 1; // due now, behind what is queued before it
        delivery.Answer = std::move(answer);
        _deliveries.push_back(std::move(delivery));
        return;
    }
    if (message.Request != _request) {
        LogSink::Instance().Write(ELogLevel::Warning, "[Billing] The store answered a purchase that is not running");
        return;
    }
    // From here on a second answer with the same number no longer matches and is only logged.
    // _busy stays set until the answer is delivered.
    _request = 0;
    // The answer names the SKU that was asked for, but the transaction keeps its own. A success
    // for another product therefore fails AcceptSuccess and becomes a failure with RefusedReason.
    if (answer.Sku != _requestSku) answer.Sku = _requestSku;
    if (answer.Status == EPurchaseStatus::Success && !AcceptSuccess(answer, &_requestSku)) {
        answer = Failed(_requestSku, RefusedReason);
    }
    if (answer.Status != EPurchaseStatus::Success) answer.Transaction = {};
    // Dated with the frame of the call, not of the message: a purchase of frame 10 answered in
    // frame 12 is due in 12 already, while one answered in 10 waits for 11.
    Answer(std::move(_requestCallback), std::move(answer), _requestFrame, true);
    _requestCallback = nullptr;
}

void BillingClient::Deliver(Delivery& delivery) {
    switch (delivery.Kind) {
    case EDelivery::Answer:
        // Cleared before the callback runs, so that the callback can start the next purchase
        // instead of being told BusyReason.
        if (delivery.EndsPurchase) _busy = false;
        delivery.OnAnswer(delivery.Answer);
        break;
    case EDelivery::Update:
        _onPurchaseUpdated.Fire(delivery.Answer);
        break;
    case EDelivery::Restore: {
        Ownership owned;
        Ownership stored = _store.Owned();
        const std::int64_t now = _time.UtcNowSeconds();
        for (std::string& sku : stored.NonConsumables) {
            // A SKU that Initialize did not list, or listed with another type, is left out.
            const BillingProduct* product = Find(sku);
            if (product != nullptr && product->Type == EProductType::NonConsumable) {
                owned.NonConsumables.push_back(std::move(sku));
            }
        }
        // A subscription must end after now: at 1000, one that expires at 1000 is dropped and one
        // at 1001 is kept.
        for (SubscriptionState& subscription : stored.Subscriptions) {
            const BillingProduct* product = Find(subscription.Sku);
            if (product != nullptr && product->Type == EProductType::Subscription &&
                subscription.ExpiresUtcSeconds > now) {
                owned.Subscriptions.push_back(std::move(subscription));
            }
        }
        delivery.OnRestored(owned);
        break;
    }
    }
}

void BillingClient::Update() {
    _messages.clear();
    _store.Poll(_messages);
    for (StoreMessage& message : _messages) Receive(message);
    const std::int64_t frame = _time.FrameCount();
    // A callback may start another purchase: its answer is queued behind, for a later frame.
    while (!_deliveries.empty() && _deliveries.front().Frame < frame) {
        // Taken off the queue before it runs, so a callback that throws does not get the same
        // delivery again. Only the front is looked at: an entry dated this frame holds back those
        // behind it, which keeps the order.
        Delivery delivery = std::move(_deliveries.front());
        _deliveries.pop_front();
        Deliver(delivery);
    }
}

} // namespace Platform::Billing
