/*
 * Reports loot box openings and purchase steps as nested analytics events. The purchase steps
 * start from one shared funnel node and add their own sub-event, and each report ends with Flush.
 */
#include "economy/store/DropboxAnalytics.h"

#include "services/analytics/IAnalytics.h"

namespace Ui::Store {

Zelk::Analytics::IAnalytics& DropboxAnalytics::GetDropboxFunnel() {
    return _analytics.Create("PurchaseFunnel").SubEvent("LootBoxFunnel");
}

// The box id is a level of the event path, so each box is counted under its own node with the item
// count as parameter.
void DropboxAnalytics::SendOpenDropbox(const std::string& dropboxId, std::int32_t itemCount) {
    _analytics.Create("Progress").SubEvent("RollBox").SubEvent(dropboxId).SetParameter("Count", itemCount).Flush();
}

void DropboxAnalytics::SendShowPurchase() {
    // A way that stored nothing is no way from the shop (reading an absent value would throw).
    if (!_analytics.HasValue(ShowKey) || _analytics.GetValue(ShowKey) != "Shop") return;
    GetDropboxFunnel().SubEvent("Show").SetParameter("Shop", "Shop").Flush();
}

void DropboxAnalytics::SendBuy() { GetDropboxFunnel().SubEvent("Buy").SetParameter("Buy", "Buy").Flush(); }

void DropboxAnalytics::SendBuyStack() {
    GetDropboxFunnel().SubEvent("BuyStack").SetParameter("BuyStack", "BuyStack").Flush();
}

// Unlike the other purchase steps, this one carries the product's id as its parameter value.
void DropboxAnalytics::BuyConfirmed(const Trade::ProductId& product) {
    GetDropboxFunnel().SubEvent("BuyConfirmed").SetParameter("Product", product.Value()).Flush();
}

} // namespace Ui::Store
