#pragma once

#include "economy/store/keys/TradeItemId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Trade {

// The player's holdings of trade items: currencies, tokens, markers and the advert counters of
// products, one count per trade item id.
class IInventory {
public:
    virtual ~IInventory() = default;
    // Creates the count at 0 when there is none.
    virtual void Add(const TradeItemId& id, std::int32_t quantity) = 0;
    // Not clamped: a count may go below 0; callers check Count first.
    virtual void Remove(const TradeItemId& id, std::int32_t quantity) = 0;
    virtual void Set(const TradeItemId& id, std::int32_t quantity) = 0;
    // 0 when there is none.
    virtual std::int32_t Count(const TradeItemId& id) const = 0;
    virtual bool Has(const TradeItemId& id) const = 0;
    // The counts as last written, in the order they were first written.
    virtual std::vector<std::pair<TradeItemId, std::int32_t>> Items() const = 0;
};

} // namespace Trade
