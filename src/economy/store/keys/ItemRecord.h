#pragma once

#include "economy/store/keys/ETradeItemType.h"
#include "economy/store/keys/TradeItemId.h"
#include "platform/core/Exception.h"

#include <cstdint>
#include <string>

namespace Trade {

// One granted trade item of an outcome: the trade item, its kind, its kind's data (the currency's or
// the booster's id) and how many.
struct ItemRecord {
    TradeItemId Id;
    ETradeItemType Type = ETradeItemType::Currency;
    std::string Data;
    std::int32_t Quantity = 0;

    bool IsCurrency() const { return Type == ETradeItemType::Currency; }
    bool IsBooster() const { return Type == ETradeItemType::Booster; }

    // Data of a Currency record; any other kind throws.
    const std::string& Currency() const {
        if (!IsCurrency()) ThrowUnsupported();
        return Data;
    }
    // Data of a Booster record; any other kind throws (with the same text as Currency, as the game has it).
    const std::string& Booster() const {
        if (!IsBooster()) ThrowUnsupported();
        return Data;
    }

    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;

private:
    [[noreturn]] void ThrowUnsupported() const {
        throw Platform::Exception("Trying to get currency Id for \"" + Data + "\" from not supported type " +
                                  ToString(Type));
    }
};

} // namespace Trade
