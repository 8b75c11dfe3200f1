/*
 * Turns what happens in raids into analytics events. One path sends a given value as it is; the
 * other adds to a named counter and sends the total read back, so the figure already includes the
 * current change. Fuel purchases take a path of their own, with three counters and two events
 * named "CoinsBalance". The running totals live in the statistics, not in this class.
 */
#include "services/analytics/reporters/trade/RaidAnalytics.h"

#include "economy/store/IProduct.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/WholeTotal.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Analytics {

void RaidAnalytics::Send(const std::string& parameter, const std::string& value) {
    _analytics.Create("Raid").SetParameter(parameter, value).Flush();
}

// The parameter name also forms the counter's key, so a renamed parameter starts a new counter.
// With a total of 30 under "Raid.GasSpent", GasSpent(5) raises it to 35 before it is read.
void RaidAnalytics::CountAndSend(const std::string& parameter, double amount) {
    const std::string key = "Raid." + parameter;
    _statistics.IncrementValue(key, amount);
    _analytics.Create("Raid").SetParameter(parameter, WholeTotal(_statistics.GetEntry(key).Total)).Flush();
}

void RaidAnalytics::RaidStarted() { CountAndSend("RaidCounter", 1); }

void RaidAnalytics::GasSpent(std::int32_t fuelSpent) { CountAndSend("GasSpent", fuelSpent); }

void RaidAnalytics::Difficulty(::Ecs::Raids::ERaidDifficult difficult) {
    Send("Difficulty", ::Ecs::Raids::ToString(difficult));
}

void RaidAnalytics::GasBuy(std::int32_t fuelBuy) { Send("GasBuy", std::to_string(fuelBuy)); }

void RaidAnalytics::OnPurchaseGas(const ::Trade::IProduct& product) {
    if (product.Price().PurchaseMethod() != ::Trade::EPurchaseMethod::Currency) return;
    // Just the first item counts as fuel: quantities 10 and 5 add 10.
    const auto& outcome = product.Outcome().List;
    _statistics.IncrementValue("RaidStationBuyRefill", 1);
    _statistics.IncrementValue("RaidStationBuyRefill.CoinsSpent", WholeTotal(product.Price().Amount()));
    // A product that gives nothing adds nothing to the fuel bought; both events still go.
    _statistics.IncrementValue("RaidStationBuyRefill.FuelBuy", outcome.empty() ? 0 : outcome.front().Quantity);
    // Called after all three increments, so both events include this purchase.
    const auto total = [this](const char* key) { return WholeTotal(_statistics.GetEntry(key).Total); };
    _analytics.Create("CoinsBalance")
        .SubEvent("CoinsSpent")
        .SetParameter("GasolineBuy", total("RaidStationBuyRefill.FuelBuy"))
        .Flush();
    _analytics.Create("CoinsBalance")
        .SubEvent("CoinsSpent")
        .SetParameter("GasolineSpent", total("RaidStationBuyRefill.CoinsSpent"))
        .Flush();
}

void RaidAnalytics::NoGasWnd() { CountAndSend("NoGasWnd", 1); }

void RaidAnalytics::TimerShow() { Send("TimerShow", "Show"); }

void RaidAnalytics::SkipTimer(std::int32_t coins) { CountAndSend("SkipTimer", coins); }

void RaidAnalytics::DeathAndReturnToBase() { Send("RaidDeath", "Yes"); }

void RaidAnalytics::DeathAndRevival() { Send("RaidDeath", "Revival"); }

// Completes the "RaidDeath" outcomes: "No" here, "Yes" and "Revival" from the two death methods.
void RaidAnalytics::OnReturn() {
    CountAndSend("RaidDone", 1);
    Send("RaidDeath", "No");
}

void RaidAnalytics::Minimize(bool isDeathScreen) { Send("Minimize", isDeathScreen ? "Death" : "Scene"); }

void RaidAnalytics::RaidResources(const Loot&) {}

} // namespace Ecs::Analytics
