#pragma once

// Least stand-in: the Dudero components need this type now; the store economy completes it.

#include "core/ids/AId.h"

namespace Trade {

// The id of a store product alias.
struct ProductAliasId : Gaming::AId<ProductAliasId, std::string> {
    using AId::AId;
};

} // namespace Trade
