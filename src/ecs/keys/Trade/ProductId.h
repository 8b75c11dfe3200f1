#pragma once

// Least stand-in: the components need this id now; its subsystem completes it.

#include "core/ids/AId.h"

#include <string>

namespace Trade {

// The id of a shop product.
struct ProductId : Gaming::AId<ProductId, std::string> {
    using AId::AId;
};

} // namespace Trade
