/*
 * Turns a product id into a finished purchase. The controller looks the product up, asks the
 * checkers whether it can be paid for, and hands it to the purchasers' facade, where the purchaser
 * of the price's method takes the payment and has the outcome given. The signal proxy wraps that
 * last step in a start and an end signal. One callback travels down the whole chain and brings the
 * result back, at once or, for an advert, when its showing ends. An unknown or unaffordable
 * product is answered before the facade, so no signal is fired for it.
 */
#include "economy/store/purchase/StoreController.h"

#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/IProduct.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "services/analytics/statistics/IStatistics.h"

#include <memory>
#include <utility>

namespace TradeImplementation {

using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;

namespace {

EPurchaseMethod MethodOf(const Trade::IProduct& product) { return product.Price().PurchaseMethod(); }

// The checker and the purchasers all compare against this discounted amount, so they can't
// disagree on what a product costs.
std::int32_t Cost(const Trade::IProduct& product) { return product.Discount().Evaluate(product.Price().Amount()); }

// Throws when the price's class doesn't match. Test the method first, as the callers here do: a
// price of another kind is an error, not a no.
template <class TPrice>
const TPrice& PriceAs(const Trade::IProduct& product) {
    const auto* price = dynamic_cast<const TPrice*>(&product.Price());
    if (price == nullptr) {
        throw Platform::Exception("[Store] The price of " + product.Id().Value() + " is not of its method's kind");
    }
    return *price;
}

} // namespace

bool AffordanceCheckerFacade::IsAffordable(const Trade::IProduct& product) {
    // Each checker turns down the methods of the others, so this amounts to asking the one that
    // knows the product's method. With no checkers, nothing is affordable.
    for (IAffordanceChecker* checker : _checkers) {
        if (checker->IsAffordable(product)) return true;
    }
    return false;
}

bool CurrencyAffordanceChecker::IsAffordable(const Trade::IProduct& product) {
    if (MethodOf(product) != EPurchaseMethod::Currency) return false;
    const auto& price = PriceAs<Trade::CurrencyPrice>(product);
    // An exact match is enough: with a cost of 80, a count of 80 passes and 79 does not.
    return _inventory.Count(price.TradeItemId()) >= Cost(product);
}

bool AdvertiseAffordanceChecker::IsAffordable(const Trade::IProduct& product) {
    // Says only that an advert can start now. The advert counter isn't read, so a yes doesn't
    // promise the outcome after this one showing.
    return MethodOf(product) == EPurchaseMethod::Advertise && _provider.IsAvailable() && _provider.IsReady();
}

bool FreeAffordanceChecker::IsAffordable(const Trade::IProduct& product) {
    return MethodOf(product) == EPurchaseMethod::Free;
}

bool DefaultAffordanceChecker::IsAffordable(const Trade::IProduct& product) {
    // The exact complement of the three checkers above: a method that gets a checker of its own
    // must be excluded here too, or this one would go on saying yes to it.
    const EPurchaseMethod method = MethodOf(product);
    return method != EPurchaseMethod::Currency && method != EPurchaseMethod::Advertise &&
           method != EPurchaseMethod::Free;
}

void PurchasersFacade::Purchase(const Trade::IProduct& product, Trade::PurchaseCallback callback) {
    for (IPurchaser* purchaser : _purchasers) {
        if (purchaser->CanBuy(product)) {
            // The callback is moved away here, so the loop must end with this purchaser.
            purchaser->Buy(product, std::move(callback));
            return;
        }
    }
    callback(product.Id(), EPurchaseResult::Failure);
}

void DeclareOnPurchaseSignal(Platform::Di::SignalBus& bus) {
    if (!bus.IsDeclared<Trade::OnPurchaseSignal>()) bus.DeclareSignal<Trade::OnPurchaseSignal>().OptionalSubscriber();
}

void SignalPurchasersProxyFacade::Purchase(const Trade::IProduct& product, Trade::PurchaseCallback callback) {
    DeclareOnPurchaseSignal(_bus);
    // The false marks the start of the purchase; Failure only fills the result field, as there is
    // no result yet.
    _bus.Fire(Trade::OnPurchaseSignal{product.Id(), false, EPurchaseResult::Failure});
    // Shared because the callback is copied into the facade while this method keeps its own for
    // the catch. A plain bool would be copied along, and each copy could then answer once.
    auto ended = std::make_shared<bool>(false);
    Trade::PurchaseCallback end = [&bus = _bus, ended, callback = std::move(callback)](const Trade::ProductId& id,
                                                                                       EPurchaseResult result) {
        if (*ended) return; // one answer per purchase
        *ended = true;
        // The flag is already set here, so a subscriber or caller that throws doesn't make the
        // catch below answer a second time.
        bus.Fire(Trade::OnPurchaseSignal{id, true, result});
        if (callback) callback(id, result);
    };
    try {
        _facade.Purchase(product, end);
    } catch (...) {
        // The overlay and the caller are told it is over before the error goes on.
        if (!*ended) end(product.Id(), EPurchaseResult::Failure);
        throw;
    }
}

bool CurrencyPurchaser::CanBuy(const Trade::IProduct& product) {
    return MethodOf(product) == EPurchaseMethod::Currency;
}

void CurrencyPurchaser::Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) {
    const auto& price = PriceAs<Trade::CurrencyPrice>(product);
    const std::int32_t cost = Cost(product);
    // A shortfall is answered before anything is taken, so the inventory stays as it was.
    if (_inventory.Count(price.TradeItemId()) < cost) {
        callback(product.Id(), EPurchaseResult::NotEnoughCurrency);
        return;
    }
    // Payment first, then the outcome, then the answer: a callback that looks at the inventory
    // finds the payment already taken.
    _inventory.Remove(price.TradeItemId(), cost);
    _outcome.Finalize(product);
    callback(product.Id(), EPurchaseResult::Success);
}

bool AdvertisePurchaser::CanBuy(const Trade::IProduct& product) {
    return MethodOf(product) == EPurchaseMethod::Advertise;
}

void AdvertisePurchaser::Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) {
    if (!_provider.IsAvailable() || !_provider.IsReady()) {
        callback(product.Id(), EPurchaseResult::Failure);
        return;
    }
    const Trade::IProduct* bought = &product; // the catalogue's, alive for the whole run
    _provider.Show([this, bought, callback = std::move(callback)](Advertising::EShowResult shown) {
        // An advert that wasn't finished leaves the counter untouched.
        if (shown != Advertising::EShowResult::Finished) {
            callback(bought->Id(), EPurchaseResult::Failure);
            return;
        }
        const auto& price = PriceAs<Trade::AdvertisePrice>(*bought);
        // Added before the comparison so that this advert counts too. With a cost of 3 and a
        // counter at 0, the first two finished adverts end in NotEnoughCurrency at 1 and 2, and
        // the third reaches 3 and gives the outcome.
        _inventory.Add(price.TradeItemId(), 1);
        EPurchaseResult result = EPurchaseResult::NotEnoughCurrency;
        if (_inventory.Count(price.TradeItemId()) >= Cost(*bought)) {
            try {
                _outcome.Finalize(*bought);
            } catch (...) {
                // The advert may end after Purchase has returned, where the proxy's catch no
                // longer covers it, so the failure is answered here before the error goes on.
                callback(bought->Id(), EPurchaseResult::Failure);
                throw;
            }
            result = EPurchaseResult::Success;
        }
        callback(bought->Id(), result);
        // Counts finished adverts whether or not they reached the cost.
        _statistics.IncrementValue(WatchedCounter, 1);
    });
}

bool FreePurchaser::CanBuy(const Trade::IProduct& product) { return MethodOf(product) == EPurchaseMethod::Free; }

void FreePurchaser::Buy(const Trade::IProduct& product, Trade::PurchaseCallback callback) {
    // Nothing is taken. If this throws, the callback below is not reached, and the proxy ends the
    // purchase with Failure.
    _outcome.Finalize(product);
    callback(product.Id(), EPurchaseResult::Success);
}

StoreController::StoreController(const StoreControllerNeeds& needs) : Keeps(needs) {
    // The map points into the asset's rows, so the asset must outlive the controller and its list
    // must not change.
    for (const Assets::ProductEntry& row : _asset.ProductEntries) {
        if (!_rows.emplace(row.Id.Value(), &row).second) {
            throw Platform::Exception("An item with the same key has already been added. Key: " + row.Id.Value());
        }
    }
}

bool StoreController::IsAffordable(const Trade::ProductId& id) {
    const ProductPtr product = _products.Get(id);
    return product != nullptr && _affordance.IsAffordable(*product);
}

void StoreController::Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) {
    // Checked before all else because the early answers below call it unguarded.
    if (!callback) throw Platform::Exception("[Store] A purchase of " + id.Value() + " needs a callback");
    const ProductPtr product = _products.Get(id);
    if (product == nullptr) {
        // The table has logged it; the caller still hears the end of its purchase.
        callback(id, EPurchaseResult::Failure);
        return;
    }
    // Every no is reported as NotEnoughCurrency, even when the reason is an advert that isn't
    // ready.
    if (!_affordance.IsAffordable(*product)) {
        callback(product->Id(), EPurchaseResult::NotEnoughCurrency);
        return;
    }
    _purchasers.Purchase(*product, std::move(callback));
}

void StoreController::Buy(const Trade::ProductId& id, std::int32_t quantity, Trade::PurchaseCallback callback) {
    // Zero and negative quantities also buy the plain product.
    if (quantity <= 1) {
        Buy(id, std::move(callback));
        return;
    }
    // A product "gems" bought with quantity 5 becomes the variant "gems.5".
    const Trade::ProductId variant(id.Value() + "." + std::to_string(quantity));
    // The variant is built from the plain product's row on its first purchase and found in the
    // database afterwards. An id without a row throws instead of answering the callback.
    if (!_products.Has(variant)) {
        const auto row = _rows.find(id.Value());
        if (row == _rows.end()) {
            throw Platform::Exception("The given key '" + id.Value() + "' was not present in the dictionary.");
        }
        _products.Add(variant, _factory.Create(*row->second, variant, quantity));
    }
    Buy(variant, std::move(callback));
}

} // namespace TradeImplementation
