/*
 * Counts daily reward claims and spinner spins in the statistics and puts the running numbers into
 * the events. Send raises each counter before reading it, so the first claim goes out as 1.
 * GetItem only reads the counter that Next raises, so Next has to run first for a spin to be
 * included.
 */
#include "services/analytics/reporters/offers/RewardAnalytics.h"

#include "economy/store/assets/RewardTables.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/WholeTotal.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstdint>

namespace Ecs::Analytics {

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
    // After three calls of Next in all, the parameter is named "Get3".
    const std::int32_t spins = WholeTotal(_statistics.GetEntry(SpinKey).Total);
    _analytics.Create("Ads").SubEvent("AdsCase").SetParameter("Get" + std::to_string(spins), itemId).Flush();
}

} // namespace Ecs::Analytics
