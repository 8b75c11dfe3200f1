/*
 * Gives the looks of a calendar day fixed numbers and converts them to text and back, both
 * directions reading one shared table of names.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace DailyRewards {

// How a day of the daily reward calendar is drawn.
enum class EDailyRewardNodeType : std::int32_t {
    Claimed = 0,
    Today = 1,
    Next = 2,
    Future = 3,
    Day7 = 4,
    None = 5,
};

// Each row repeats a number from the enumeration by hand, so the two change together.
inline constexpr Ecs::Keys::EnumMember EDailyRewardNodeTypeMembers[] = {{0, "Claimed"}, {1, "Today"}, {2, "Next"},
                                                                        {3, "Future"},  {4, "Day7"},  {5, "None"}};

inline std::string ToString(EDailyRewardNodeType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EDailyRewardNodeTypeMembers);
}
inline bool TryParse(std::string_view name, EDailyRewardNodeType& value) {
    return Ecs::Keys::EnumParse(name, value, EDailyRewardNodeTypeMembers);
}

} // namespace DailyRewards
