#pragma once

// What the filler's buttons reach of the coin analytics and the blueprints: their interfaces, and a
// stand-in for the blueprints window that refuses and says so in the log until that window is built.
// The coin reports are the map's PurchaseCurrencyAnalytics.

#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Trade {
class IProduct;
}

namespace Ui::Windows {

enum class ECoinsAnalyticsKeys : std::int32_t {
    ToolsWindow = 8,
    ToolsCoinsSpent = 9,
    StationSlotBuy = 10,
    StationSlotSpent = 11,
    EnergyBuy = 14,
    EnergySpent = 15,
    Decorations = 19,
};

// The coin-spending reports of a purchase.
class IPurchaseCurrencyAnalytics {
public:
    virtual ~IPurchaseCurrencyAnalytics() = default;
    virtual void SendNoShop(ECoinsAnalyticsKeys key, const Trade::IProduct& product) = 0;
    virtual void SendPriceTotal(ECoinsAnalyticsKeys key, const Trade::IProduct& product) = 0;
};

// Opens the blueprints window at the blueprint that makes the item.
class IBlueprintWindowOpener {
public:
    virtual ~IBlueprintWindowOpener() = default;
    virtual void OpenBlueprintOf(const std::string& itemId) = 0;
};

// Opens nothing, logged: where no blueprints window is.
class RefusingBlueprintWindowOpener final : public IBlueprintWindowOpener {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintWindowOpener>;
    void OpenBlueprintOf(const std::string& itemId) override;
};

} // namespace Ui::Windows
