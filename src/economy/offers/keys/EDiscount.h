/*
 * Numbers the discount badges and gives their names, once as a table of number and name pairs and
 * once through a switch. The number is a position in the list and not the figure in the name: P25
 * is 4.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Offers {

// The discount badge of an offer.
enum class EDiscount : std::int32_t {
    None = 0,
    P05 = 1,
    P10 = 2,
    P20 = 3,
    P25 = 4,
    P50 = 5,
    P75 = 6,
    P90 = 7,
};

inline constexpr Ecs::Keys::EnumMember EDiscountMembers[] = {{0, "None"}, {1, "P05"}, {2, "P10"}, {3, "P20"},
                                                             {4, "P25"},  {5, "P50"}, {6, "P75"}, {7, "P90"}};

// The member's name ("P25"); a value outside the enumeration as its number.
inline std::string ToName(EDiscount discount) {
    switch (discount) {
    case EDiscount::None:
        return "None";
    case EDiscount::P05:
        return "P05";
    case EDiscount::P10:
        return "P10";
    case EDiscount::P20:
        return "P20";
    case EDiscount::P25:
        return "P25";
    case EDiscount::P50:
        return "P50";
    case EDiscount::P75:
        return "P75";
    case EDiscount::P90:
        return "P90";
    }
    // Reached by a number cast from outside the list: 9 comes out as "9".
    return std::to_string(static_cast<std::int32_t>(discount));
}

} // namespace Ecs::Offers
