#pragma once

// The listeners of coins gained: each source reported on its own, and the running totals.

#include "platform/di/Injection.h"
#include "services/analytics/InventoryAnalytics.h"

#include <cstdint>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What CoinsGetEachAnalytics keeps.
struct CoinsGetEachAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// The questionnaire's coins, each gain as it comes.
class CoinsGetEachAnalytics final : public Zelk::Analytics::CoinsGetAnalytics,
                                    private Platform::Di::Keeps<CoinsGetEachAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Analytics::ICoinsGetAnalytics>;
    using Keeps::Keeps;

    void Send(Zelk::Analytics::ECoinsAnalyticsKeys key, std::int32_t quantity) override;
    bool Accepts(Zelk::Analytics::ECoinsAnalyticsKeys key) const override;
};

// What CoinsGetFullAnalytics keeps.
struct CoinsGetFullAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// The other sources of coins and the free and balance totals: each reported as its running total.
class CoinsGetFullAnalytics final : public Zelk::Analytics::CoinsGetAnalytics,
                                    private Platform::Di::Keeps<CoinsGetFullAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Analytics::ICoinsGetAnalytics>;
    using Keeps::Keeps;

    void Send(Zelk::Analytics::ECoinsAnalyticsKeys key, std::int32_t quantity) override;
    bool Accepts(Zelk::Analytics::ECoinsAnalyticsKeys key) const override;
};

} // namespace Ecs::Analytics
