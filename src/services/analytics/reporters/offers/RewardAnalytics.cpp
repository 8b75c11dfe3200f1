#include "services/analytics/reporters/offers/RewardAnalytics.h"

#include "economy/store/assets/RewardTables.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Analytics {
namespace {

// A counter's total as the reports send it: cut toward zero, held to the 32-bit range.
std::int32_t WholeTotal(double total) {
    if (std::isnan(total)) return 0;
    if (total >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (total <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(total);
}

} // namespace

void DailyRewardAnalytics::Send(const Ui::Offers::Database::DailyReward& reward, bool additional) {
    _statistics.IncrementValue(CommonKey, 1.0);
    _analytics.Create("DailyReward")
        .SubEvent("Reward")
        .SetParameter("RewardUID", reward.Item.Value())
        .SetParameter("Amount", _statistics.GetEntry(CommonKey).Count)
        .Flush();
    if (!additional) return;
    _statistics.IncrementValue(AdditionalKey, 1.0);
    _analytics.Create("DailyReward")
        .SubEvent("Reward")
        .SetParameter("Upgrade", _statistics.GetEntry(AdditionalKey).Count)
        .Flush();
}

void SpinnerSlotsAnalytics::Next() { _statistics.IncrementValue(SpinKey, 1.0); }

void SpinnerSlotsAnalytics::GetItem(const std::string& itemId) {
    const std::int32_t spins = WholeTotal(_statistics.GetEntry(SpinKey).Total);
    _analytics.Create("Ads").SubEvent("AdsCase").SetParameter("Get" + std::to_string(spins), itemId).Flush();
}

} // namespace Ecs::Analytics
