/*
 * Passes each purchase signal to a list of monitors, each of which decides for itself whether the
 * product concerns it. Most of the coin monitors add the price to a running total in the
 * statistics and then send that total, so the increment has to come before the read. One purchase
 * may be reported by several monitors. The two draft monitors add to the same total, and the
 * resource product is handled by both the resources monitor and the second draft monitor.
 */
#include "services/analytics/reporters/trade/PurchaseMonitors.h"

#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/assets/IDropboxDatabase.h"
#include "economy/store/products/ProductDatabases.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/statistics/IStatistics.h"

#include <algorithm>
#include <string>

namespace Ecs::Analytics {

namespace {

// A product's price as the whole number of coins it counts for.
double WholePrice(const Trade::IProduct& product) { return static_cast<double>(WholeTotal(product.Price().Amount())); }

// Only begins the event; the caller adds the parameter and flushes it.
Zelk::Analytics::IAnalytics& CoinsSpent(Zelk::Analytics::IAnalytics& analytics) {
    return analytics.Create("CoinsBalance").SubEvent("CoinsSpent");
}

std::string Total(const Zelk::Statistics::IStatistics& statistics, const std::string& key) {
    return std::to_string(WholeTotal(statistics.GetEntry(key).Total));
}

// Three uncommon drafts read "Resource.Draft.Uncommon_3".
std::string ItemAndQuantity(const Trade::ItemRecord& record) {
    return record.Id.Value() + "_" + std::to_string(record.Quantity);
}

} // namespace

void PurchaseAnalyticsMonitorProvider::Initialize() {
    // A second subscription would report each purchase twice and overwrite the token needed to end
    // the first.
    if (_subscribed) return;
    // The handler captures this, so the provider has to stay alive until Dispose ends the
    // subscription.
    _token = _bus.Subscribe<Trade::ProductPurchasedSignal>([this](const Trade::ProductPurchasedSignal& signal) {
        for (IPurchaseAnalyticsMonitorListener* monitor : _monitors) monitor->OnPurchased(signal.Product);
    });
    _subscribed = true;
}

void PurchaseAnalyticsMonitorProvider::Dispose() {
    if (!_subscribed) return;
    // Clearing the flag makes a repeated Dispose do nothing and lets Initialize subscribe again.
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Trade::ProductPurchasedSignal>(_token);
}

void PurchaseAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    _analytics.Create("Shop").SetParameter("Purchase", product.Id().Value()).Flush();
}

void PurchaseCurrencyAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    _currency.Send(Zelk::Analytics::ECoinsAnalyticsKeys::ShopItems, product);
}

void PurchaseAdvertiseAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    if (product.Price().PurchaseMethod() != Trade::EPurchaseMethod::Advertise) return;
    _statistics.IncrementValue(AdsCountKey, 1.0);
    const std::int32_t count = _statistics.GetEntry(AdsCountKey).Count;
    // Only an exact match is reported: the fifth advert sends "adview.5", the sixth is counted but
    // sends nothing, and so is each one after the hundredth.
    if (std::find(ReportCounts.begin(), ReportCounts.end(), count) == ReportCounts.end()) return;
    _attribution.Create("adview." + std::to_string(count)).Flush();
}

void PurchaseRepairKitAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    if (std::find(Kits.begin(), Kits.end(), product.Id().Value()) == Kits.end()) return;
    _statistics.IncrementValue("RepairKitBuy", 1.0);
    // Both kits add to one sum, so a kit for 200 coins and another for 50 send 200 and then 250 as
    // "RepairKitSpent". Which kit was bought goes out in the second event.
    _statistics.IncrementValue("RepairKitBuy.CoinsSpent", WholePrice(product));
    CoinsSpent(_analytics).SetParameter("RepairKitSpent", Total(_statistics, "RepairKitBuy.CoinsSpent")).Flush();
    CoinsSpent(_analytics).SetParameter("RepairKitBuy", product.Id().Value()).Flush();
}

void PurchaseResourcesAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product) || product.Id().Value() != ResourcesProduct) return;
    // The price is added once for the whole purchase, however many resources it holds; the loops
    // below send only ids and quantities.
    _statistics.IncrementValue("Resources.CoinsSpent", WholePrice(product));
    CoinsSpent(_analytics).SetParameter("ResourcesSpent", Total(_statistics, "Resources.CoinsSpent")).Flush();
    for (const Trade::ItemRecord& record : product.Outcome().List)
        CoinsSpent(_analytics).SetParameter("ResourceBuy", ItemAndQuantity(record)).Flush();
    for (const Trade::ItemRecord& record : product.Outcome().List) {
        _analytics.Create("PurchaseFunnel")
            .SubEvent("ResourcesFunnel")
            .SetParameter("ResourcesByCoins", ItemAndQuantity(record))
            .Flush();
    }
}

void PurchaseDropboxAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    if (product.Price().PurchaseMethod() != Trade::EPurchaseMethod::Paid) return;
    const auto& records = product.Outcome().List;
    // The empty test protects front(). Only the first record decides whether the purchase is a
    // drop box.
    if (records.empty() || !_dropboxes.Has(Ui::Dropboxes::DropboxId(records.front().Id.Value()))) return;
    // The count has to be read before the increment below; afterwards it would no longer be zero
    // and the first purchase would go unreported.
    if (_statistics.GetEntry(BuyerKey).Count == 0) _attribution.Create("Lootbox_buyer").Flush();
    _statistics.IncrementValue(BuyerKey, 1.0);
}

void PurchaseDraftAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    const std::string& id = product.Id().Value();
    // A marker may stand anywhere in the id. "Product.ResourcePurchasing" contains neither, so
    // drafts bought through it are left to PurchaseDraftFromResourcesAnalyticsMonitor and are not
    // counted twice in the draft total.
    const bool draft = std::any_of(Markers.begin(), Markers.end(),
                                   [&id](std::string_view marker) { return id.find(marker) != std::string::npos; });
    if (!draft) return;
    _statistics.IncrementValue(DraftCoinsSpentKey, WholePrice(product));
    CoinsSpent(_analytics).SetParameter("DraftSpent", Total(_statistics, DraftCoinsSpentKey)).Flush();
    for (const Trade::ItemRecord& record : product.Outcome().List)
        CoinsSpent(_analytics).SetParameter("DraftBuy", record.Id.Value()).Flush();
}

// Works on the same product as PurchaseResourcesAnalyticsMonitor, which adds the full price to the
// resources total. The draft's share is added to the draft total besides, so the two totals
// overlap and should not be summed.
void PurchaseDraftFromResourcesAnalyticsMonitor::OnPurchased(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product) ||
        product.Id().Value() != PurchaseResourcesAnalyticsMonitor::ResourcesProduct)
        return;
    const auto& records = product.Outcome().List;
    // Takes the first matching record; further records of the same draft would not be added.
    const auto draft = std::find_if(records.begin(), records.end(),
                                    [](const Trade::ItemRecord& record) { return record.Id.Value() == DraftItem; });
    if (draft == records.end()) return;
    // The draft's own product prices it; an item or a product the tables lack counts nothing.
    const Zelk::Storekeeper::ItemId item{std::string(DraftItem)};
    // Each table is asked with Has before Get, as the item leads to the product id and that to the
    // price.
    if (!_items.Has(item)) return;
    const Trade::ProductId draftProduct{_items.Get(item).PurchaseProductId};
    if (!_products.Has(draftProduct)) return;
    const auto priced = _products.Get(draftProduct);
    if (priced == nullptr) return;
    // The unit price is made whole before multiplying: three drafts at 40 coins add 120.
    _statistics.IncrementValue(PurchaseDraftAnalyticsMonitor::DraftCoinsSpentKey,
                               WholePrice(*priced) * static_cast<double>(draft->Quantity));
    CoinsSpent(_analytics)
        .SetParameter("DraftSpent", Total(_statistics, PurchaseDraftAnalyticsMonitor::DraftCoinsSpentKey))
        .Flush();
}

} // namespace Ecs::Analytics
