/*
 * Turns purchases into reports: energy bought for coins goes to the currency and cohort reports,
 * energy from an advert to a running statistic and an event, a shortened countdown to the cohorts
 * alone. The coin and countdown paths look the product up by its id and end silently when the
 * database has none.
 */
#include "world/map/EnergyAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/products/ProductDatabases.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstdint>
#include <string>

namespace Ecs::Maps {

namespace {

// The first outcome entry's quantity, 0 for an outcome without entries.
std::int32_t FirstQuantity(const Trade::IProduct& product) {
    const auto& list = product.Outcome().List;
    return list.empty() ? 0 : list.front().Quantity;
}

} // namespace

void EnergyAnalytics::BuyCurrency(const Trade::ProductId& id, Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success) return;
    const auto product = _products.Get(id);
    if (product == nullptr) return;
    SendAnalytics(*product);
    _cohorts.Add(id, product->Price().PurchaseMethod(), product->Price().Amount());
}

void EnergyAnalytics::SendAnalytics(const Trade::IProduct& product) {
    // The quantity travels as text: a first outcome entry of 5 is sent as "5", an outcome without
    // entries as "0".
    _currency.SendNoShop(Zelk::Analytics::ECoinsAnalyticsKeys::EnergyBuy, product, std::to_string(FirstQuantity(product)));
    _currency.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::EnergySpent, product);
}

void EnergyAnalytics::BuyEnergy(const Trade::ProductId&) {
    // Incremented first, so the entry read for the event below already includes this purchase.
    _statistics.IncrementValue(AdsBuyEnergy, 1.0);
    _analytics.Create("Ads").SubEvent("Energy").SetParameter("Count", _statistics.GetEntry(AdsBuyEnergy).Count).Flush();
}

void EnergyAnalytics::ResetLocation(const Trade::ProductId& id) {
    const auto product = _products.Get(id);
    if (product == nullptr) return;
    _cohorts.Add(id, product->Price().PurchaseMethod(), product->Price().Amount());
}

} // namespace Ecs::Maps
