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

inline std::string ToString(EValueKey value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Total"}, {1, "Average"}, {2, "Count"}, {3, "Last"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Zelk::Statistics
