/*
 * Numbers ten strength levels and converts them to and from text through one table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper {

// The strength of an effect entry.
enum class EPropertyLevel : std::int32_t {
    // Values start at zero and so run one below the number in the name: Tier1 is 0 and Tier10 is
    // 9.
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
    Tier4 = 3,
    Tier5 = 4,
    Tier6 = 5,
    Tier7 = 6,
    Tier8 = 7,
    Tier9 = 8,
    Tier10 = 9,
};

// The offset is kept here, so the number 4 pairs with the text "Tier5".
inline constexpr Ecs::Keys::EnumMember EPropertyLevelMembers[] = {
    {0, "Tier1"}, {1, "Tier2"}, {2, "Tier3"}, {3, "Tier4"}, {4, "Tier5"},
    {5, "Tier6"}, {6, "Tier7"}, {7, "Tier8"}, {8, "Tier9"}, {9, "Tier10"}};

inline std::string ToString(EPropertyLevel value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EPropertyLevelMembers);
}
inline bool TryParse(std::string_view name, EPropertyLevel& value) {
    return Ecs::Keys::EnumParse(name, value, EPropertyLevelMembers);
}

} // namespace Storekeeper
