/*
 * Counts and reports tube rerolls and learned drawings. Advert rerolls are counted per tube, coin
 * rerolls under one key for all tubes, and the coin reports go through the currency analytics
 * rather than being built here.
 */
#include "services/analytics/reporters/progression/DrawingsAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Ecs::Analytics {

namespace {

// A counter's total as the whole number the reports carry, cut toward zero.
std::string TotalText(double total) {
    // 2.9 becomes "2" and -2.9 becomes "-2".
    const double cut = std::trunc(total);
    // NaN is the one value unequal to itself. It and the out-of-range totals must be dealt with
    // before the cast, which is undefined for them.
    if (!(cut == cut)) return "0";
    if (cut >= 2147483647.0) return "2147483647";
    if (cut <= -2147483648.0) return "-2147483648";
    return std::to_string(static_cast<std::int32_t>(cut));
}

} // namespace

void DrawingsAnalytics::SendAdReroll(const Zelk::Storekeeper::ItemId& tube) {
    const std::string key = AdRerollKey(tube.Value());
    // Counted before the event is built, so the third reroll of tube "a" sends "a_3".
    _statistics.IncrementValue(key, 1);
    _analytics.Create("Ads")
        .SetParameter("TubusReroll", tube.Value() + "_" + std::to_string(_statistics.GetEntry(key).Count))
        .Flush();
}

void DrawingsAnalytics::SendTubeCoinsAnalytics(const Trade::IProduct& product) {
    if (!Trade::TradeExtensions::IsCoins(product)) return;
    _statistics.IncrementValue(CoinsRerollKey, 1);
    _currency.SendNoShop(RerollBuyKey, product, TotalText(_statistics.GetEntry(CoinsRerollKey).Total));
    _currency.SendPriceTotal(RerollSpentKey, product);
}

void DrawingsAnalytics::SendDrawingLearned(const Zelk::Storekeeper::ItemId& drawing) {
    _analytics.Create("Progress").SubEvent("Drawing").SetParameter("Learned", drawing.Value()).Flush();
    _statistics.IncrementValue(LearnedKey, 1);
}

} // namespace Ecs::Analytics
