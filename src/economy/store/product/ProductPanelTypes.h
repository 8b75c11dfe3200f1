#pragma once

// The product window's small value types: which of its two cases a panel state serves, the kinds
// of a product's pictures, and what the buy area shows.

#include <cstdint>
#include <string>

namespace TradeImplementation::Ui {

enum class EProductPanelState : std::int32_t {
    Product = 0,
    Offer = 1,
};

enum class EProductReferenceType : std::int32_t {
    Character = 0,
    Background = 1,
    Icon = 2,
};

struct ProductButtonData {
    bool IsLootBox = false;
    std::string RealPrice;
    // Crossed out beside the real price.
    std::string FakePrice;
    bool IsDiscount = false;
    bool IsDiscountIconVisible = false;
    std::string DiscountIconId;
    bool IsTimerVisible = false;
    // Seconds left, counted from RealtimeTimestamp.
    std::int32_t Duration = 0;
    double RealtimeTimestamp = 0.0;
};

} // namespace TradeImplementation::Ui
