/*
 * Numbers the shop cohort types, with zero standing for All.
 */
#pragma once

#include <cstdint>

namespace TradeImplementation {

enum class EShopCohortType : std::int32_t {
    All = 0,
    Default = 1,
    Lootbox = 2,
};

} // namespace TradeImplementation
