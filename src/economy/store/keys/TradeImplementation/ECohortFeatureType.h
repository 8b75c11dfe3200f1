#pragma once

#include <cstdint>

namespace TradeImplementation {

// How a feature is sold to a cohort.
enum class ECohortFeatureType : std::int32_t {
    Ads = 0,
    Currency = 1,
    Free = 2,
};

} // namespace TradeImplementation
