#pragma once

// Least stand-in of the trade inventory: what the interface reads of it. The store completes it.

#include "ecs/keys/Trade/TradeItemId.h"

#include <cstdint>
#include <string_view>

namespace Trade {

// The player's amounts of trade items (currencies, tokens).
class IInventory {
public:
    virtual ~IInventory() = default;
    virtual std::int32_t Count(const TradeItemId& id) const = 0;
};

namespace TradeItemIdKeys {
inline constexpr std::string_view Coins = "Currency.Coins";
inline constexpr std::string_view Energy = "Currency.Energy";
} // namespace TradeItemIdKeys

} // namespace Trade
