#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Trade {

// A store product; a quantity variant of a product is its id, a point and the quantity.
struct ProductId : Gaming::AId<ProductId, std::string> {
    using AId::AId;
    // No product: the empty string, which differs from a product named "None".
    static ProductId None() { return ProductId(); }
};

} // namespace Trade
