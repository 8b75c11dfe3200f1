#pragma once

#include "economy/store/IStore.h"

#include <functional>

namespace Trade {
class IProduct;
}

namespace TradeImplementation {

// Told the product bought and how its purchase ended.
using PurchaseResultEvent = std::function<void(const Trade::IProduct&, Trade::EPurchaseResult)>;

// Buys a product through the store; for a coin-priced product the player can't afford it opens
// the coins shop first.
class IProductPurchaser {
public:
    virtual ~IProductPurchaser() = default;
    // The callback may be none.
    virtual void Buy(const Trade::ProductId& id, PurchaseResultEvent callback) = 0;
};

} // namespace TradeImplementation
