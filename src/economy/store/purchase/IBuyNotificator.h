#pragma once

#include "economy/store/keys/ProductId.h"

#include <cstdint>
#include <string>

namespace TradeImplementation {

// Where a purchase's goods went.
enum class EBuyTargetStorage : std::int32_t {
    None = 0,
    Inventory = 1,
    Mailbox = 2,
    InventoryAndMailbox = 3,
};

std::string ToString(EBuyTargetStorage target);

// The buy notice, shown once both halves are set: the buying screen's request and the outcome
// filler's message of where the goods went. Only Clear clears them.
class IBuyNotificator {
public:
    virtual ~IBuyNotificator() = default;
    // A buying screen waits for its notice.
    virtual bool IsWait() const = 0;
    virtual void SetMessage(const std::string& iconId, EBuyTargetStorage target) = 0;
    virtual void SetRequest(const Trade::ProductId& product) = 0;
    virtual void Clear() = 0;
};

} // namespace TradeImplementation
