/*
 * Names the audiences of a shelf row and converts them to and from text through one table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TradeImplementation {

// Which shop cohort a shelf row is shown to.
enum class EShopCohortType : std::int32_t {
    // The numbers do not line up with ECohortType: Default is 1 here and 0 there, so never cast
    // between the two.
    All = 0,
    Default = 1,
    Lootbox = 2,
};

inline constexpr Ecs::Keys::EnumMember EShopCohortTypeMembers[] = {{0, "All"}, {1, "Default"}, {2, "Lootbox"}};

inline std::string ToString(EShopCohortType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EShopCohortTypeMembers);
}
inline bool TryParse(std::string_view name, EShopCohortType& value) {
    return Ecs::Keys::EnumParse(name, value, EShopCohortTypeMembers);
}

} // namespace TradeImplementation
