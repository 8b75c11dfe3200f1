#pragma once

#include "economy/store/keys/ProductId.h"

#include <cstdint>
#include <functional>

namespace Trade {

class IProduct;

enum class EPurchaseResult : std::int32_t {
    Success = 0,
    Failure = 1,
    NotEnoughCurrency = 2,
};

// Told the product and how its purchase ended.
using PurchaseCallback = std::function<void(const ProductId&, EPurchaseResult)>;

// On the bus around every purchase the store tries: once when it starts (not complete, Failure)
// and once when it ends, with the result, before the caller hears it. Firing it with no
// subscriber is allowed.
struct OnPurchaseSignal {
    ProductId Product;
    bool IsComplete = false;
    EPurchaseResult Result = EPurchaseResult::Failure;
};

// On the bus once a bought product's outcome was handed out, so its listeners see the new counts.
struct ProductPurchasedSignal {
    const IProduct& Product;
};

// The one way to buy a product of the catalogue. The callback is told exactly once: at once for
// every method but adverts (and paid products, which wait for the platform store), when the
// advert ends for those.
class IStore {
public:
    virtual ~IStore() = default;
    virtual bool IsAffordable(const ProductId& id) = 0;
    // Calls back with NotEnoughCurrency at once, firing no signal, when the player can't afford it.
    virtual void Buy(const ProductId& id, PurchaseCallback callback) = 0;
    // A quantity above 1 buys the variant "<id>.<quantity>", made once from the product's row.
    virtual void Buy(const ProductId& id, std::int32_t quantity, PurchaseCallback callback) = 0;
};

} // namespace Trade
