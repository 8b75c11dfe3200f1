/*
 * Wraps the caller's callback in one the store can answer by product id, then passes the buy
 * request on. When the answer comes, the wrapper first checks that its purchaser is still live,
 * then looks the id up in the catalogue, offers coins if currency ran short, and last tells the
 * caller. The variant with removal takes the product's goods back out of the inventory between the
 * offer and the caller's callback.
 */
#include "economy/store/purchase/ProductPurchasers.h"

#include "economy/store/IProduct.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include <utility>

namespace TradeImplementation {

using Trade::EPurchaseResult;

namespace {

// Short of a currency, the player is offered coins.
void OfferCoins(Ui::IShopOpener& shop, const Trade::IProduct& product, EPurchaseResult result) {
    // Both tests must hold: a Failure on a currency product opens nothing, and neither does
    // NotEnoughCurrency on a product with another purchase method.
    if (result == EPurchaseResult::NotEnoughCurrency &&
        product.Price().PurchaseMethod() == Trade::EPurchaseMethod::Currency) {
        shop.Open(nullptr, Trade::EProductCategory::Coins);
    }
}

} // namespace

Trade::PurchaseCallback ProductPurchaser::OnResult(PurchaseResultEvent callback) {
    return [this, alive = _alive, callback = std::move(callback)](const Trade::ProductId& id, EPurchaseResult result) {
        // The flag is captured by value, so it can be read even after the purchaser is destroyed.
        // This test has to stay ahead of every use of a member, since those go through this.
        if (!*alive) return;
        // An unknown id was logged by the catalogue; the callback is told of products only.
        if (!_products.Has(id)) return;
        const ProductPtr product = _products.Get(id);
        OfferCoins(_shop, *product, result);
        // An empty callback is allowed; the coin offer above is made all the same.
        if (callback) callback(*product, result);
    };
}

void ProductPurchaser::Buy(const Trade::ProductId& id, PurchaseResultEvent callback) {
    _store.Buy(id, OnResult(std::move(callback)));
}

// The count goes to the store as given, with no range check here.
void ProductPurchaser::Buy(const Trade::ProductId& id, std::int32_t count, PurchaseResultEvent callback) {
    _store.Buy(id, count, OnResult(std::move(callback)));
}

Trade::PurchaseCallback ProductPurchaserWithRemoveItems::OnResult(PurchaseResultEvent callback,
                                                                  RemoveItemEvent onRemove) {
    return [this, alive = _alive, callback = std::move(callback),
            onRemove = std::move(onRemove)](const Trade::ProductId& id, EPurchaseResult result) {
        if (!*alive) return;
        // An unknown id was logged by the catalogue; the callback is told of products only.
        if (!_products.Has(id)) return;
        const ProductPtr product = _products.Get(id);
        OfferCoins(_shop, *product, result);
        if (result == EPurchaseResult::Success) {
            // Each record is taken out before its onRemove call, and the result callback runs
            // after the whole loop. For records of 3 and 1, that is Remove 3, onRemove 3, Remove
            // 1, onRemove 1, then callback.
            for (const Trade::ItemRecord& record : product->Outcome().List) {
                _inventory.Remove(record.Id, record.Quantity);
                if (onRemove) onRemove(record.Id, record.Quantity);
            }
        }
        if (callback) callback(*product, result);
    };
}

void ProductPurchaserWithRemoveItems::Buy(const Trade::ProductId& id, PurchaseResultEvent callback,
                                          RemoveItemEvent onRemove) {
    _store.Buy(id, OnResult(std::move(callback), std::move(onRemove)));
}

void ProductPurchaserWithRemoveItems::Buy(const Trade::ProductId& id, std::int32_t count, PurchaseResultEvent callback,
                                          RemoveItemEvent onRemove) {
    _store.Buy(id, count, OnResult(std::move(callback), std::move(onRemove)));
}

} // namespace TradeImplementation
