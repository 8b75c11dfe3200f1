#pragma once

// The report of a penalty healed through its heal product.

#include "character/auras/Penalties.h"
#include "platform/di/Injection.h"

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What AuraAnalytics keeps.
struct AuraAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class AuraAnalytics final : private Platform::Di::Keeps<AuraAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    // Reports the penalty healed and where the heal came from; a healed thirst or hunger also
    // counts "HealHungerAds".
    void HealPenalties(const Ecs::Umpire::PenaltiesTypes::Entry& penalty);
};

} // namespace Ecs::Analytics
