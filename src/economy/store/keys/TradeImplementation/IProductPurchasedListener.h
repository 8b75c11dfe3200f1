#pragma once

#include "economy/store/keys/ProductId.h"

namespace TradeImplementation {

// Hears every product bought, after its outcome was handed out; the project's listeners are called
// in binding order.
class IProductPurchasedListener {
public:
    virtual ~IProductPurchasedListener() = default;
    virtual void OnProductPurchased(const Trade::ProductId& productId) = 0;
};

} // namespace TradeImplementation
