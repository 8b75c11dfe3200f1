/*
 * Builds the store's events, each in one chain that ends in Flush, and takes the counts it reports
 * from the shared statistics. The progress of a store purchase goes out as "IAP_Debug" events told
 * apart by sub-event. Confirmed premium products go to attribution instead, and revenue has a call
 * of its own without Create or Flush.
 */
#include "services/analytics/reporters/trade/TradeReporters.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstdint>

namespace Ecs::Analytics {

namespace {

// The switch has no default, so a value outside the three names leaves it and is reported as its
// number: 7 becomes "7".
std::string ResultName(Trade::EPurchaseResult result) {
    switch (result) {
    case Trade::EPurchaseResult::Success:
        return "Success";
    case Trade::EPurchaseResult::Failure:
        return "Failure";
    case Trade::EPurchaseResult::NotEnoughCurrency:
        return "NotEnoughCurrency";
    }
    return std::to_string(static_cast<std::int32_t>(result));
}

} // namespace

// Every revive reaches the cohorts, whatever its price method; only one paid by advertisement goes
// on to the "Ads" event. The count is read and not raised here, so the event carries what the
// statistics hold at that moment.
void ReviveAnalytics::Send(const Trade::IProduct& product) {
    const Trade::EPurchaseMethod method = product.Price().PurchaseMethod();
    _cohorts.Add(product.Id(), method, product.Price().Amount());
    if (method != Trade::EPurchaseMethod::Advertise) return;
    _analytics.Create("Ads").SubEvent("Revive").SetParameter("Count", _statistics.GetEntry(RevivedKey).Count).Flush();
}

void BuyResourcesAnalytics::OnOpenScreen(const std::string& target) {
    _analytics.Create("PurchaseFunnel").SubEvent("ResourcesFunnel").SetParameter("ResourcesBuyScreen", target).Flush();
}

// Increments before reading, so the opening being reported is included: after 4 earlier ones it
// sends 5.
void BuyResourcesAnalytics::OnOpenShop() {
    _statistics.IncrementValue(OpenShopCountKey, 1.0);
    _analytics.Create("PurchaseFunnel")
        .SubEvent("ResourcesFunnel")
        .SetParameter("ShopOpen", _statistics.GetEntry(OpenShopCountKey).Count)
        .Flush();
}

void StorePurchaseAnalytics::OnStart(const std::string& sku) {
    _analytics.Create("IAP_Debug").SubEvent("Start").SetParameter("SKU", sku).Flush();
}

// The SKU is a second sub-event here, not the "SKU" parameter that OnStart and OnConfirm set.
void StorePurchaseAnalytics::OnPurchase(const std::string& sku, Trade::EPurchaseResult result, bool mayBeRestored) {
    _analytics.Create("IAP_Debug")
        .SubEvent("Purchase")
        .SubEvent(sku)
        .SetParameter("Result", ResultName(result))
        .SetParameter("Restored", mayBeRestored ? "True" : "False")
        .Flush();
}

void StorePurchaseAnalytics::OnConfirm(const std::string& sku) {
    _analytics.Create("IAP_Debug").SubEvent("Confirm").SetParameter("SKU", sku).Flush();
}

// Matches the whole product id exactly and stops at the first hit: "Product.Vip.Default" sends
// "buy.vip". An id outside the table sends nothing.
void StorePurchaseAnalytics::OnConfirmPurchaseProduct(const StoreProduct&, const Trade::ProductId& productId) {
    for (const auto& [product, event] : Premium) {
        if (productId.Value() == product) {
            _attribution.Create(std::string(event)).Flush();
            return;
        }
    }
}

void StorePurchaseAnalytics::OnRevenue(const std::string& sku, const StoreProduct& storeProduct) {
    _analytics.Revenue(sku, storeProduct.LocalizedPrice, storeProduct.IsoCurrencyCode, storeProduct.Receipt);
}

void StorePurchaseAnalytics::OnFirstSubscription() { _analytics.Create("tracking.confirmed").Flush(); }

void StorePurchaseAnalytics::OnDeviceId(const std::string& deviceId) {
    _analytics.Create("IAP_Debug").SubEvent("DeviceId").SetParameter("Id", deviceId).Flush();
}

void PurchaseGiftAnalytics::OnTake(const Trade::ProductId&) {}

void PurchaseGiftAnalytics::OnOpen(const std::string&) {}

void PurchaseGiftAnalytics::OnShopOpen() {}

} // namespace Ecs::Analytics
