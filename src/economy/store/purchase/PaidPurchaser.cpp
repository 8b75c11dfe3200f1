/*
 * Carries a real-money purchase from Buy to the finished store transaction. Buy notes who waits
 * for a store SKU and starts the billing; the answer arrives in OnAnswer, straight from that call
 * or as an update, and a success goes on to Complete. Complete gives the goods, tells the buyer or
 * the restored-purchase listeners, saves, and only then lets Finish close the transaction. A
 * PurchaseHold taken during that telling delays the closing until Released sees the last one go.
 * Buy fails while the billing is not initialized, which Initialize asks for.
 */
#include "economy/store/purchase/PaidPurchaser.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/StoreAnalyticsInterfaces.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/cohorts/CohortHandler.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace TradeImplementation {

using Platform::Billing::EPurchaseStatus;
using Trade::EPurchaseResult;

namespace {

// Null when the price is of another class; callers must check before using it.
const Trade::PaidPrice* PaidPriceOf(const Trade::IProduct& product) {
    return dynamic_cast<const Trade::PaidPrice*>(&product.Price());
}

} // namespace

// Each step has its own guard, so a repeated call does only what is still undone. After Dispose it
// subscribes again, but asks for no second restore while _restoring is set.
void PaidPurchaser::Initialize() {
    if (!_billing.IsInitialized()) {
        std::vector<Platform::Billing::BillingProduct> products;
        std::set<std::string> seen;
        for (const auto& [id, entry] : _skus.All()) {
            // Two SKU rows may sell under one store SKU; the billing knows each store SKU once.
            if (!seen.insert(entry->Android).second) continue;
            products.push_back({entry->Android, entry->ProductType});
        }
        _billing.Initialize(products);
    }
    if (!_subscribed) {
        _updates = _billing.OnPurchaseUpdated().Subscribe(
            [this](const Platform::Billing::PurchaseAnswer& answer) { OnAnswer(answer); });
        _subscribed = true;
    }
    if (!_restoring) {
        // The Shared list starts empty at every start: the store says which subscriptions still run.
        _restoring = true;
        // The answer may come late; the weak pointer lets it be dropped once _alive is gone,
        // before the purchaser is touched.
        _billing.Restore([this, alive = std::weak_ptr<int>(_alive)](const Platform::Billing::Ownership& owned) {
            if (alive.lock()) OnRestored(owned);
        });
    }
}

// Merges into the Shared list and removes nothing. What is stored is the id of the product's first
// outcome item, not the SKU, so Complete must use the same id for its duplicate check to match.
void PaidPurchaser::OnRestored(const Platform::Billing::Ownership& owned) {
    std::vector<std::string> list =
        _shared.hasSubscriptions() ? _shared.subscriptions().List : std::vector<std::string>();
    bool added = false;
    for (const Platform::Billing::SubscriptionState& state : owned.Subscriptions) {
        const Trade::IProduct* product = FindBySku(state.Sku);
        if (product == nullptr || product->Outcome().List.empty()) {
            D::Error("[PaidPurchaser]", "No product with an outcome sells the subscription SKU", state.Sku);
            continue;
        }
        const std::string& subscription = product->Outcome().List.front().Id.Value();
        if (std::find(list.begin(), list.end(), subscription) != list.end()) continue;
        list.push_back(subscription);
        added = true;
    }
    // One replacement for the whole batch, and none when every subscription was already listed.
    if (added) _shared.ReplaceSubscriptions(list);
}

void PaidPurchaser::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _billing.OnPurchaseUpdated().Unsubscribe(_updates);
}

bool PaidPurchaser::CanBuy(const Trade::IProduct& product) {
    return product.Price().PurchaseMethod() == Trade::EPurchaseMethod::Paid;
}

// The callback may run before Buy returns, as both refusals call it at once. The product is kept
// by pointer and must live until its answer comes.
void PaidPurchaser::Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) {
    const Trade::PaidPrice* price = PaidPriceOf(product);
    if (price == nullptr || !_billing.IsInitialized()) {
        D::Error("[PaidPurchaser]", "Can't buy", product.Id().Value(), "for real money now");
        callback(product.Id(), EPurchaseResult::Failure);
        return;
    }
    const std::string sku = price->Sku();
    if (_waiting.contains(sku)) {
        // The billing runs one purchase at a time; this one would only hear "busy".
        callback(product.Id(), EPurchaseResult::Failure);
        return;
    }
    // Stored before Purchase is called, so that an answer given within that call already finds its
    // waiter.
    _waiting[sku] = {&product, std::move(callback)};
    _storeAnalytics.OnStart(sku);
    _billing.Purchase(sku, [this](const Platform::Billing::PurchaseAnswer& answer) { OnAnswer(answer); });
}

// Walks the paid products and takes the first one with this SKU; if two share it, the order of All
// decides.
const Trade::IProduct* PaidPurchaser::FindBySku(const std::string& sku) const {
    for (const auto& [id, product] : _paid.All()) {
        const Trade::PaidPrice* price = PaidPriceOf(*product);
        if (price != nullptr && price->Sku() == sku) return product.get();
    }
    return nullptr;
}

void PaidPurchaser::OnAnswer(const Platform::Billing::PurchaseAnswer& answer) {
    if (answer.Status == EPurchaseStatus::Pending) return; // its outcome comes as an update
    // The entry leaves the map before any callback runs, so a callback can buy the same SKU again
    // without being refused over its own old entry. A pending answer returns above and keeps the
    // entry, so until the outcome comes a second Buy of that SKU fails.
    Waiting waiting;
    if (const auto found = _waiting.find(answer.Sku); found != _waiting.end()) {
        waiting = std::move(found->second);
        _waiting.erase(found);
    }
    // An answer no purchase of this run waits for is a payment of an earlier run, given again.
    _storeAnalytics.OnPurchase(answer.Sku,
                               answer.Status == EPurchaseStatus::Success ? EPurchaseResult::Success
                                                                         : EPurchaseResult::Failure,
                               !waiting.Callback);
    if (answer.Status != EPurchaseStatus::Success) {
        // Only Failed is logged; any other status without success still reaches the callback as a
        // failure.
        if (answer.Status == EPurchaseStatus::Failed) {
            D::Warning("[PaidPurchaser]", "The purchase of", answer.Sku, "failed:", answer.Reason);
        }
        if (waiting.Callback) waiting.Callback(waiting.Product->Id(), EPurchaseResult::Failure);
        return;
    }
    // The product that was actually bought comes first, as a search by SKU could find another one
    // selling under the same SKU.
    const Trade::IProduct* product = waiting.Product != nullptr ? waiting.Product : FindBySku(answer.Sku);
    if (product == nullptr) {
        // Left unfinished: a later catalogue that sells it again can still give it.
        D::Error("[PaidPurchaser]", "No product sells the paid SKU", answer.Sku);
        return;
    }
    Complete(*product, answer, waiting.Callback);
}

// The order matters: goods, then callback or listeners, then save, then Finish. Finishing earlier
// could lose paid goods if the game stopped before the save.
void PaidPurchaser::Complete(const Trade::IProduct& product, const Platform::Billing::PurchaseAnswer& answer,
                             const Trade::PurchaseCallback& callback) {
    _analytics.Create("IAP_Debug").SubEvent("Finish").SetParameter("Result", "Success").Flush();
    try {
        _outcome.Finalize(product);
    } catch (...) {
        // Unfinished, so the payment comes again once the catalogue is mended.
        if (callback) callback(product.Id(), EPurchaseResult::Failure);
        throw;
    }
    const Trade::PaidPrice* price = PaidPriceOf(product);
    // A subscription is also noted in the Shared list. One given again is found there and changes
    // nothing, and only an addition to an empty list counts as the first subscription.
    if (price != nullptr && price->ProductType() == Platform::Billing::EProductType::Subscription &&
        !product.Outcome().List.empty()) {
        const std::string& subscription = product.Outcome().List.front().Id.Value();
        std::vector<std::string> list =
            _shared.hasSubscriptions() ? _shared.subscriptions().List : std::vector<std::string>();
        if (std::find(list.begin(), list.end(), subscription) == list.end()) {
            // Read before the push, after which the list is never empty.
            const bool first = list.empty();
            list.push_back(subscription);
            _shared.ReplaceSubscriptions(list);
            if (first) _storeAnalytics.OnFirstSubscription();
        }
    }
    {
        // Holds are taken while the goods are handed out, by the caller or the restored-purchase
        // listeners; a release within that time is finished below.
        _answering = answer.Transaction.Id;
        _answeringSku = answer.Sku;
        // Clears _answering even if the callback or a listener throws, so that a later Hold cannot
        // attach to this transaction.
        struct Done {
            std::optional<std::string>& answering;
            ~Done() { answering.reset(); }
        } done{_answering};
        if (callback) {
            callback(product.Id(), EPurchaseResult::Success);
        } else {
            // The purchaser passes itself so that a listener can call Hold for goods it will give
            // later.
            for (Trade::IRestoredPurchaseListener* listener : _restoredListeners)
                listener->OnRestoredPurchase(product, *this);
        }
    }
    _cohort.UpdateCohort(product);
    // The goods are on disk before the store forgets the payment.
    _save.Save(true);
    // A hold still out at this point leaves the finishing to Released.
    if (_held.contains(answer.Transaction.Id)) {
        D::Log("[PaidPurchaser]", "The transaction", answer.Transaction.Id, "of", answer.Sku,
               "stays unfinished until its goods are given");
        return;
    }
    Finish(answer.Transaction.Id, answer.Sku);
}

// Outside the telling in Complete there is no transaction to hold, and an empty hold is returned.
// Holds on one transaction are counted: with two taken, the first release leaves 1 and the second
// reaches 0 and lets it finish.
Trade::PurchaseHold PaidPurchaser::Hold() {
    if (!_answering) return {};
    auto& [count, sku] = _held[*_answering];
    ++count;
    sku = _answeringSku;
    // The transaction id is copied into the hold, because _answering is reset before a late
    // release.
    return Trade::PurchaseHold([this, alive = std::weak_ptr<int>(_alive), transaction = *_answering] {
        if (alive.lock()) Released(transaction);
    });
}

void PaidPurchaser::Released(const std::string& transaction) {
    const auto found = _held.find(transaction);
    // The count drops inside this condition, so an unknown transaction must be ruled out first.
    if (found == _held.end() || --found->second.first > 0) return;
    // Copied because erasing the entry destroys the string.
    const std::string sku = found->second.second;
    _held.erase(found);
    if (_answering == transaction) return; // the answer saves and finishes it
    // Goods given since the answer are saved before the payment is finished, in the same order as
    // in Complete.
    _save.Save(true);
    Finish(transaction, sku);
}

void PaidPurchaser::Finish(const std::string& transaction, const std::string& sku) {
    // If the billing refuses, the error is logged and no confirmation is sent to the analytics.
    if (auto finished = _billing.Finish(transaction); !finished) {
        D::Error("[PaidPurchaser]", "Could not finish the transaction", transaction, "of", sku);
        return;
    }
    _storeAnalytics.OnConfirm(sku);
    // The billing tells no price, currency or receipt of its products: the confirmation carries none.
    if (const Trade::IProduct* product = FindBySku(sku)) _storeAnalytics.OnConfirmPurchaseProduct({}, product->Id());
}

} // namespace TradeImplementation
