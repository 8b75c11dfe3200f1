#pragma once

#include <cstdint>

namespace TradeImplementation {

// The player's cohort.
enum class ECohortType : std::int32_t {
    Default = 0,
    Payer = 1,
    Vip = 2,
};

} // namespace TradeImplementation
