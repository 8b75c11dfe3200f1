#pragma once

// What the crate screens report: a bonus loot taken through its product, and every close of a
// container's screen.

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "platform/di/Injection.h"

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What CrateAnalytics keeps.
struct CrateAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class CrateAnalytics : private Platform::Di::Keeps<CrateAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    // "Ads" / "BonusLoot", its one parameter named after the current scene, valued the container's name.
    void BonusLoot(const StorekeeperEntity& container);
    // One more close of the container's screen, counted under "{name}.HolderClosed".
    void HolderClosedStatistics(const StorekeeperEntity& container);
    // Opening a container's screen has no report of its own.
    void HolderOpen(const StorekeeperEntity&) {}
};

} // namespace Ecs::Analytics
