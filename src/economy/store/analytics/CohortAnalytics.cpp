/*
 * Adds a purchase to at most one statistics counter, chosen by the player's cohort first and the
 * purchase method second. A payer's coin purchases go to one total whatever the method, and a
 * payer's adverts are not counted.
 */
#include "economy/store/analytics/CohortAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Analytics {

void CohortAnalytics::Add(const Trade::ProductId& id, Trade::EPurchaseMethod method, double amount) {
    const auto product = _products.Get(id);
    // An unknown product counts as not paid in coins, but an advert view for it is still counted
    // for a non-payer.
    const bool coins = product != nullptr && Trade::TradeExtensions::IsCoins(*product);
    SharedEntity* player = _shared.playerEntity();
    // The checks run left to right and guard the cohort read; without a player or a cohort the
    // purchase falls to the default counters.
    const bool payer = player != nullptr && player->hasCohort() &&
                       player->cohort().SettingsEntry.Type == TradeImplementation::ECohortType::Payer;
    if (payer) {
        if (coins) CoinsSend(amount, PayerCoinsTotal);
        return;
    }
    switch (method) {
    case Trade::EPurchaseMethod::Currency:
        if (coins) CoinsSend(amount, DefaultCoinsSpend);
        break;
    case Trade::EPurchaseMethod::Advertise:
        _statistics.IncrementValue(DefaultAdsViews, 1.0);
        break;
    default:
        break;
    }
}

void CohortAnalytics::CoinsSend(double amount, const std::string& key) {
    const std::int32_t price = WholeTotal(amount);
    _statistics.IncrementValue(key, static_cast<double>(price));
    if (price <= 0) _analytics.Create("Unreliable").SetParameter("Coins", "Less than 0").Flush();
}

} // namespace Ecs::Analytics
