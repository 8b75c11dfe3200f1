#pragma once

// How the daily and spinner rewards are taken.

#include "economy/offers/analytics/IDailyRewardAnalytics.h"
#include "economy/offers/analytics/ISpinnerSlotsAnalytics.h"
#include "platform/di/Injection.h"

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What DailyRewardAnalytics keeps.
struct DailyRewardAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class DailyRewardAnalytics final : public IDailyRewardAnalytics,
                                   private Platform::Di::Keeps<DailyRewardAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDailyRewardAnalytics>;

    static constexpr const char* CommonKey = "DailyReward.Common.Amount";
    static constexpr const char* AdditionalKey = "DailyReward.WithAdditionalReward.Amount";

    using Keeps::Keeps;

    // Counts the claim and sends the item with the claims so far; a subscriber's bonus is counted
    // and sent on its own.
    void Send(const Ui::Offers::Database::DailyReward& reward, bool additional) override;
};

// What SpinnerSlotsAnalytics keeps.
struct SpinnerSlotsAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class SpinnerSlotsAnalytics final : public ISpinnerSlotsAnalytics,
                                    private Platform::Di::Keeps<SpinnerSlotsAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISpinnerSlotsAnalytics>;

    static constexpr const char* SpinKey = "DailyRewardSpin";

    using Keeps::Keeps;

    void Next() override;
    // "Ads" / "AdsCase" with "Get<spins>" = the item id.
    void GetItem(const std::string& itemId) override;
};

} // namespace Ecs::Analytics
