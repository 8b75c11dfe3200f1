#include "world/map/EnergyAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/products/ProductDatabases.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Ecs::Maps {

namespace {

std::string KeyText(Ui::Windows::ECoinsAnalyticsKeys key) { return std::to_string(static_cast<int>(key)); }

// The first outcome entry's quantity, 0 for an outcome without entries.
std::int32_t FirstQuantity(const Trade::IProduct& product) {
    const auto& list = product.Outcome().List;
    return list.empty() ? 0 : list.front().Quantity;
}

} // namespace

void PurchaseCurrencyAnalytics::SendNoShop(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product,
                                           const std::string& value) {
    _calls.push_back("SendNoShop(" + KeyText(key) + ", " + product.Id().Value() + ", " + value + ")");
}

void PurchaseCurrencyAnalytics::SendPriceTotal(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product) {
    _calls.push_back("SendPriceTotal(" + KeyText(key) + ", " + product.Id().Value() + ")");
}

void CohortAnalytics::Add(const Trade::ProductId& product, Trade::EPurchaseMethod method, double amount) {
    _calls.push_back("Add(" + product.Value() + ", " + Trade::ToString(method) + ", " +
                     std::to_string(static_cast<long long>(amount)) + ")");
}

void EnergyAnalytics::BuyCurrency(const Trade::ProductId& id, Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success) return;
    const auto product = _products.Get(id);
    if (product == nullptr) return;
    SendAnalytics(*product);
    _cohorts.Add(id, product->Price().PurchaseMethod(), product->Price().Amount());
}

void EnergyAnalytics::SendAnalytics(const Trade::IProduct& product) {
    _currency.SendNoShop(Ui::Windows::ECoinsAnalyticsKeys::EnergyBuy, product, std::to_string(FirstQuantity(product)));
    _currency.SendPriceTotal(Ui::Windows::ECoinsAnalyticsKeys::EnergySpent, product);
}

void EnergyAnalytics::BuyEnergy(const Trade::ProductId&) {
    _statistics.IncrementValue(AdsBuyEnergy, 1.0);
    _analytics.Create("Ads").SubEvent("Energy").SetParameter("Count", _statistics.GetEntry(AdsBuyEnergy).Count).Flush();
}

void EnergyAnalytics::ResetLocation(const Trade::ProductId& id) {
    const auto product = _products.Get(id);
    if (product == nullptr) return;
    _cohorts.Add(id, product->Price().PurchaseMethod(), product->Price().Amount());
}

} // namespace Ecs::Maps
