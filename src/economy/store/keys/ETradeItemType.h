#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Trade {

// The kind of a granted trade item: a currency goes to the trade-item inventory, boosters and items
// to the mailbox.
enum class ETradeItemType : std::int32_t {
    Currency = 0,
    Booster = 1,
    Item = 2,
};

inline constexpr Ecs::Keys::EnumMember ETradeItemTypeMembers[] = {{0, "Currency"}, {1, "Booster"}, {2, "Item"}};

inline std::string ToString(ETradeItemType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ETradeItemTypeMembers);
}
inline bool TryParse(std::string_view name, ETradeItemType& value) {
    return Ecs::Keys::EnumParse(name, value, ETradeItemTypeMembers);
}

} // namespace Trade
