#pragma once

#include "economy/store/keys/ProductId.h"

#include <cstdint>
#include <functional>

namespace Trade {

enum class EPurchaseResult : std::int32_t {
    Success = 0,
    Failure = 1,
    NotEnoughCurrency = 2,
};

// Told the product and how its purchase ended.
using PurchaseCallback = std::function<void(const ProductId&, EPurchaseResult)>;

// Buying a product of the catalogue. For now only the interface; the purchase flow comes with
// the store.
class IStore {
public:
    virtual ~IStore() = default;
    // Calls back with NotEnoughCurrency at once when the player can't afford it, else once the
    // purchase ended.
    virtual void Buy(const ProductId& id, PurchaseCallback callback) = 0;
};

} // namespace Trade
