/*
 * Two listeners divide the coin sources between them through Accepts and report under the same
 * "CoinsGet" event. One sends each gain as it is, the other adds it to a statistic and sends the
 * sum.
 */
#include "services/analytics/reporters/trade/CoinsGetListeners.h"

#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Ecs::Analytics {

using Zelk::Analytics::ECoinsAnalyticsKeys;

// Send does not test the key itself; choosing by Accepts is left to the caller.
void CoinsGetEachAnalytics::Send(ECoinsAnalyticsKeys key, std::int32_t quantity) {
    _analytics.Create("CoinsBalance").SubEvent("CoinsGet").SetParameter(Zelk::Analytics::ToString(key), quantity).Flush();
}

bool CoinsGetEachAnalytics::Accepts(ECoinsAnalyticsKeys key) const { return key == ECoinsAnalyticsKeys::Questions; }

void CoinsGetFullAnalytics::Send(ECoinsAnalyticsKeys key, std::int32_t quantity) {
    const std::string name = Zelk::Analytics::ToString(key);
    // Added before the total is read: gains of 100 and then 50 send 100 and 150.
    _statistics.IncrementValue(name, static_cast<double>(quantity));
    _analytics.Create("CoinsBalance")
        .SubEvent("CoinsGet")
        .SetParameter(name, WholeTotal(_statistics.GetEntry(name).Total))
        .Flush();
}

bool CoinsGetFullAnalytics::Accepts(ECoinsAnalyticsKeys key) const {
    switch (key) {
    case ECoinsAnalyticsKeys::LvlUp:
    case ECoinsAnalyticsKeys::QuestReward:
    case ECoinsAnalyticsKeys::AdsCase:
    case ECoinsAnalyticsKeys::AllFreeCoins:
    case ECoinsAnalyticsKeys::AllCoinsBuy:
    case ECoinsAnalyticsKeys::CoinsBalance:
        return true;
    // A new key is ignored until listed above. Questions stays out, as CoinsGetEachAnalytics
    // already takes it.
    default:
        return false;
    }
}

} // namespace Ecs::Analytics
