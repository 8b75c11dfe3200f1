/*
 * Numbers the ways to pay for a product and gives their names as text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Trade {

// How a product is paid for.
enum class EPurchaseMethod : std::int32_t {
    Currency = 0,
    Advertise = 1,
    // Paid is 0 in ECurrencyType, so the two enums can't be cast into each other.
    Paid = 2,
    Free = 3,
};

inline std::string ToString(EPurchaseMethod value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Currency"}, {1, "Advertise"}, {2, "Paid"}, {3, "Free"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Trade
