/*
 * Fans each gain out to the listeners, first under its source key and then under the totals it
 * counts toward, with the same quantity each time.
 */
#include "services/analytics/InventoryAnalytics.h"

namespace Zelk::Analytics {

void CoinsGetAnalytics::Give(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity) {
    // Accepts sees only the key, so other trade items are dropped here, before Send.
    if (tradeItemId != CoinsId) return;
    Send(key, quantity);
}

void InventoryAnalytics::Add(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity) {
    Report(key, tradeItemId, quantity);
    Report(ECoinsAnalyticsKeys::CoinsBalance, tradeItemId, quantity);
}

void InventoryAnalytics::AddFree(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity) {
    // Ten free coins make three passes of 10 each; a listener accepting two of the keys is given
    // both.
    Report(key, tradeItemId, quantity);
    Report(ECoinsAnalyticsKeys::AllFreeCoins, tradeItemId, quantity);
    Report(ECoinsAnalyticsKeys::CoinsBalance, tradeItemId, quantity);
}

void InventoryAnalytics::Report(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity) {
    for (ICoinsGetAnalytics* listener : _listeners) {
        if (listener != nullptr && listener->Accepts(key)) listener->Give(key, tradeItemId, quantity);
    }
}

} // namespace Zelk::Analytics
