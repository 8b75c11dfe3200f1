#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Zelk::Statistics {

// Which aggregate of a statistics entry is read.
enum class EValueKey : std::int32_t {
    Total = 0,
    Average = 1,
    Count = 2,
    Last = 3,
};

inline constexpr Ecs::Keys::EnumMember EValueKeyMembers[] = {{0, "Total"}, {1, "Average"}, {2, "Count"}, {3, "Last"}};

inline std::string ToString(EValueKey value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EValueKeyMembers);
}

} // namespace Zelk::Statistics
