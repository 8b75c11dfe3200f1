#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Trade {

// A product alias, resolved to a product by the player's cohort; an absent one prints "".
struct ProductAliasId : Gaming::AId<ProductAliasId, std::string> {
    using AId::AId;
};

} // namespace Trade
