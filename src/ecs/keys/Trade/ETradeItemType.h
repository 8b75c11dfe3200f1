#pragma once

#include <cstdint>

namespace Trade {

// The kind of a granted trade item.
enum class ETradeItemType : std::int32_t {
    Currency = 0,
    Booster = 1,
    Item = 2,
};

} // namespace Trade
