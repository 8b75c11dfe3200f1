/*
 * Turns coin purchases into CoinsBalance events, running totals and milestone reports. Send
 * reports the purchase through SendNoShop, which also updates the all-coins total, and then adds
 * it to the shop total. Totals live in the statistics service, so this class keeps no counts
 * itself. Each public path checks for a coin price before it counts or sends anything.
 */
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/TradeExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Analytics {

void PurchaseCurrencyAnalytics::Send(Key key, const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    SendNoShop(key, product);
    ShopCoinsSpent(product);
}

void PurchaseCurrencyAnalytics::SendNoShop(Key key, const Trade::IProduct& product) {
    SendNoShop(Zelk::Analytics::ToString(key), product, product.Id().Value());
}

void PurchaseCurrencyAnalytics::SendNoShop(Key key, const Trade::IProduct& product, const std::string& value) {
    SendNoShop(Zelk::Analytics::ToString(key), product, value);
}

void PurchaseCurrencyAnalytics::SendNoShop(const std::string& key, const Trade::IProduct& product,
                                           const std::string& value) {
    // One check covers both calls, so a product not priced in coins leaves neither an event nor a
    // change in the total.
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    SendCoinsSpent(key, value);
    AllCoinsSpent(product);
}

void PurchaseCurrencyAnalytics::SendPriceTotal(Key key, const Trade::IProduct& product) {
    SendPriceTotal(Zelk::Analytics::ToString(key), product);
}

void PurchaseCurrencyAnalytics::SendPriceTotal(const std::string& key, const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    // The counter grows before it is read back, so the event carries the total with this purchase
    // included: a total of 70 and a price of 30 send 100.
    _statistics.IncrementValue(key, static_cast<double>(WholeTotal(product.Price().Amount())));
    SendCoinsSpent(key, std::to_string(WholeTotal(_statistics.GetEntry(key).Total)));
}

void PurchaseCurrencyAnalytics::ShopCoinsSpent(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    _statistics.IncrementValue(ShopCoinsSpentKey, static_cast<double>(WholeTotal(product.Price().Amount())));
    SendCoinsSpent(ShopCoinsSpentKey, std::to_string(WholeTotal(_statistics.GetEntry(ShopCoinsSpentKey).Total)));
}

void PurchaseCurrencyAnalytics::AllCoinsSpent(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    _statistics.IncrementValue(AllCoinsSpentKey, static_cast<double>(WholeTotal(product.Price().Amount())));
    const double total = _statistics.GetEntry(AllCoinsSpentKey).Total;
    // The highest milestone already reported; an absent counter reads as none.
    const double last = _statistics.GetEntry(LastAllCoinsSpentKey).Last;
    SendCoinsSpent(AllCoinsSpentKey, std::to_string(WholeTotal(total)));
    if (last > static_cast<double>(Thresholds.back())) return;
    // Ascending order matters because the last milestone written becomes the counter's last
    // amount. With a total of 120 and none reported, 50 and then 100 are sent and 100 is kept; in
    // descending order 50 would be kept and 100 sent again on the next purchase.
    for (const std::int32_t threshold : Thresholds) SendConcreteCoins(total, last, threshold, LastAllCoinsSpentKey);
}

void PurchaseCurrencyAnalytics::SendConcreteCoins(double total, double last, std::int32_t threshold,
                                                  const std::string& key) {
    const auto value = static_cast<double>(threshold);
    // A milestone equal to the total counts as reached, and one equal to the last reported is
    // skipped: a total of 100 with last 50 sends only 100.
    if (total < value || last >= value) return;
    _attribution.Create("coins.spent." + std::to_string(threshold)).Flush();
    _statistics.IncrementValue(key, value);
}

void PurchaseCurrencyAnalytics::SendCoinsSpent(const std::string& parameter, const std::string& value) {
    _analytics.Create("CoinsBalance").SubEvent("CoinsSpent").SetParameter(parameter, value).Flush();
}

} // namespace Ecs::Analytics
