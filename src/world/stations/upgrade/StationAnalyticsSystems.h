#pragma once

// The station reports: a level reached, and the scout's searches started and finished.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What StationUpgradeAnalyticsSystem keeps.
struct StationUpgradeAnalyticsSystemNeeds {
    StructureContext& _structures;
    Zelk::Analytics::IAnalytics& _analytics;
};

// A station of the base whose upgrade completed reports its new level under its id; the boat and
// the pickup truck, which are fixed parts of the map, are not reported.
class StationUpgradeAnalyticsSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                            private Platform::Di::Keeps<StationUpgradeAnalyticsSystemNeeds> {
public:
    explicit StationUpgradeAnalyticsSystem(const StationUpgradeAnalyticsSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What ScoutWorkingAnalyticsSystem keeps.
struct ScoutWorkingAnalyticsSystemNeeds {
    StructureContext& _structures;
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

// A scout sent out counts "{station}.Start"; one whose search ended again before this ran counts
// "{station}.Complete". Both report their count under the same parameter.
class ScoutWorkingAnalyticsSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                          private Platform::Di::Keeps<ScoutWorkingAnalyticsSystemNeeds> {
public:
    explicit ScoutWorkingAnalyticsSystem(const ScoutWorkingAnalyticsSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Analytics
