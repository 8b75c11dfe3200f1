#pragma once

// Least stand-in: the Dudero components need this type now; the store economy completes it.

#include "core/ids/AStringId.h"

namespace Trade {

// The id of a store product alias.
struct ProductAliasId : Ecs::Keys::AStringId<ProductAliasId> {
    using AStringId::AStringId;
};

} // namespace Trade
