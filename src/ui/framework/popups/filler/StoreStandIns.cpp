#include "ui/framework/popups/filler/StoreStandIns.h"

#include "economy/store/IProduct.h"
#include "services/logging/D.h"

namespace Ui::Windows {

namespace {

std::string KeyName(ECoinsAnalyticsKeys key) {
    return key == ECoinsAnalyticsKeys::ToolsWindow       ? "ToolsWindow"
           : key == ECoinsAnalyticsKeys::ToolsCoinsSpent ? "ToolsCoinsSpent"
                                                         : std::to_string(static_cast<std::int32_t>(key));
}

} // namespace

void LoggingPurchaseCurrencyAnalytics::SendNoShop(ECoinsAnalyticsKeys key, const Trade::IProduct& product) {
    D::Log("[PurchaseCurrencyAnalytics]", "SendNoShop", KeyName(key), product.Id().Value());
}

void LoggingPurchaseCurrencyAnalytics::SendPriceTotal(ECoinsAnalyticsKeys key, const Trade::IProduct& product) {
    D::Log("[PurchaseCurrencyAnalytics]", "SendPriceTotal", KeyName(key), product.Id().Value());
}

void RefusingBlueprintWindowOpener::OpenBlueprintOf(const std::string& itemId) {
    D::Warning("[Blueprints]", "No blueprints window to open for", itemId, "yet");
}

} // namespace Ui::Windows
