#include "world/map/EnergyAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/products/ProductDatabases.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Ecs::Maps {

namespace {

// The key's name, which names the event parameter and the statistics counter.
std::string KeyName(Ui::Windows::ECoinsAnalyticsKeys key) {
    using Ui::Windows::ECoinsAnalyticsKeys;
    switch (key) {
    case ECoinsAnalyticsKeys::ToolsWindow:
        return "ToolsWindow";
    case ECoinsAnalyticsKeys::ToolsCoinsSpent:
        return "ToolsCoinsSpent";
    case ECoinsAnalyticsKeys::StationSlotBuy:
        return "StationSlotBuy";
    case ECoinsAnalyticsKeys::StationSlotSpent:
        return "StationSlotSpent";
    case ECoinsAnalyticsKeys::EnergyBuy:
        return "EnergyBuy";
    case ECoinsAnalyticsKeys::EnergySpent:
        return "EnergySpent";
    case ECoinsAnalyticsKeys::Decorations:
        return "Decorations";
    }
    return std::to_string(static_cast<std::int32_t>(key));
}

// A total as the whole number the event carries; out-of-range totals saturate.
std::int32_t WholeCoins(double total) {
    if (!(total > 0.0)) return 0;
    if (total >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(total);
}

// The first outcome entry's quantity, 0 for an outcome without entries.
std::int32_t FirstQuantity(const Trade::IProduct& product) {
    const auto& list = product.Outcome().List;
    return list.empty() ? 0 : list.front().Quantity;
}

} // namespace

void PurchaseCurrencyAnalytics::SendNoShop(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product) {
    SendNoShop(key, product, product.Id().Value());
}

void PurchaseCurrencyAnalytics::SendNoShop(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product,
                                           const std::string& value) {
    SendNoShop(KeyName(key), product, value);
}

void PurchaseCurrencyAnalytics::SendNoShop(const std::string& key, const Trade::IProduct& product,
                                           const std::string& value) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    SendCoinsSpent(key, value);
    AllCoinsSpent(product);
}

void PurchaseCurrencyAnalytics::SendPriceTotal(Ui::Windows::ECoinsAnalyticsKeys key, const Trade::IProduct& product) {
    SendPriceTotal(KeyName(key), product);
}

void PurchaseCurrencyAnalytics::SendPriceTotal(const std::string& key, const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    _statistics.IncrementValue(key, product.Price().Amount());
    SendCoinsSpent(key, std::to_string(WholeCoins(_statistics.GetEntry(key).Total)));
}

void PurchaseCurrencyAnalytics::AllCoinsSpent(const Trade::IProduct& product) {
    _statistics.IncrementValue(AllCoinsSpentKey, product.Price().Amount());
    const double total = _statistics.GetEntry(AllCoinsSpentKey).Total;
    // An absent counter reads as zero: no threshold reported yet.
    const double last = _statistics.GetEntry(LastAllCoinsSpentKey).Last;
    SendCoinsSpent(AllCoinsSpentKey, std::to_string(WholeCoins(total)));
    // Each threshold is reported once: the last one reported is kept as the counter's last amount.
    for (const double threshold : Thresholds) {
        if (total < threshold || last >= threshold) continue;
        _attribution.Create("coins.spent." + std::to_string(static_cast<std::int32_t>(threshold))).Flush();
        _statistics.IncrementValue(LastAllCoinsSpentKey, threshold);
    }
}

void PurchaseCurrencyAnalytics::SendCoinsSpent(const std::string& parameter, const std::string& value) {
    _analytics.Create("CoinsBalance").SubEvent("CoinsSpent").SetParameter(parameter, value).Flush();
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
