#pragma once

// Least stand-in: the components need this id now; its subsystem completes it.

#include "core/ids/AStringId.h"

#include <string>

namespace Trade {

// The id of a shop product.
struct ProductId : Ecs::Keys::AStringId<ProductId> {
    using AStringId::AStringId;
};

} // namespace Trade
