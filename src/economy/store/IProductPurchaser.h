#pragma once

#include "economy/store/IStore.h"
#include "economy/store/keys/TradeItemId.h"

#include <cstdint>
#include <functional>

namespace Trade {
class IProduct;
}

namespace TradeImplementation {

// Told the product bought and how its purchase ended.
using PurchaseResultEvent = std::function<void(const Trade::IProduct&, Trade::EPurchaseResult)>;
// Told each trade item taken back out of the inventory and how many.
using RemoveItemEvent = std::function<void(const Trade::TradeItemId&, std::int32_t)>;

// Buys a product through the store; for a currency-priced product the player can't afford it opens
// the coins shop.
class IProductPurchaser {
public:
    virtual ~IProductPurchaser() = default;
    // The callback may be none.
    virtual void Buy(const Trade::ProductId& id, PurchaseResultEvent callback) = 0;
    virtual void Buy(const Trade::ProductId& id, std::int32_t count, PurchaseResultEvent callback) = 0;
};

// The same, for products whose currency outcome stands for an effect the caller applies at once: on
// success the outcome leaves the inventory again, record by record.
class IProductPurchaserWithRemoveItems {
public:
    virtual ~IProductPurchaserWithRemoveItems() = default;
    // Either callback may be none.
    virtual void Buy(const Trade::ProductId& id, PurchaseResultEvent callback, RemoveItemEvent onRemove) = 0;
    virtual void Buy(const Trade::ProductId& id, std::int32_t count, PurchaseResultEvent callback,
                     RemoveItemEvent onRemove) = 0;
};

} // namespace TradeImplementation
