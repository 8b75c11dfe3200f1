#pragma once

#include "items/storekeeper/ICell.h"
#include "items/storekeeper/Item.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zelk::Storekeeper::StackMath {

// In 64 bits, so that large configured stack sizes and quantities can't overflow the sums.
inline std::int64_t Capacity(const Item& item, const ICell& cell) {
    return std::int64_t{item.StackSize} + cell.AdditionalStackSize();
}

// Negative for a cell above its capacity.
inline std::int64_t Room(const Item& item, const ICell& cell) { return Capacity(item, cell) - cell.Quantity(); }

// Holds the kind and can take more of it.
inline bool IsAccepting(const Item& item, const ICell& cell) { return cell.Contains(item.Id) && Room(item, cell) > 0; }

// Can receive a new stack. Blocked cells count: only the game's cell operations refuse them.
inline bool IsFree(const ICell& cell) { return cell.IsEmpty() && !cell.IsBroken(); }

// What splitting the stack moves into an empty cell: half of it, rounded down, and no more than that
// cell takes of the kind by Put's rules, so nothing is dropped or left in the air.
inline std::int64_t SplitAmount(const Item& item, const ICell& stack, const ICell& empty) {
    const std::int64_t limit = item.IsStackable() ? Capacity(item, empty) : 1;
    return std::min<std::int64_t>(stack.Quantity() / 2, limit);
}

// A 64-bit total as the int the interfaces report, saturated rather than wrapped.
inline std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace Zelk::Storekeeper::StackMath
