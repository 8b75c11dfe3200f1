#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Trade {

// A row of the SKU table (a store SKU); an absent one prints "".
struct SkuId : Gaming::AId<SkuId, std::string> {
    using AId::AId;
};

} // namespace Trade
