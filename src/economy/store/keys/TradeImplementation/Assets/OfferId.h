#pragma once

#include "core/ids/AId.h"

#include <string>

namespace TradeImplementation::Assets {

// A timed offer's row id: made from a text explicitly, read as its text implicitly.
struct OfferId : Gaming::AId<OfferId, std::string> {
    using AId::AId;

    // No offer: the empty string.
    static OfferId None() { return OfferId(); }

    operator const std::string&() const { return Value(); }
};

} // namespace TradeImplementation::Assets
