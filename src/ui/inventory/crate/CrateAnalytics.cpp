/*
 * Turns events of the crate screen into reports: a bonus becomes an analytics event and a close
 * raises a statistics counter, both using the container's name.
 */
#include "ui/inventory/crate/CrateAnalytics.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Ecs::Analytics {

namespace {

// The name is optional on the entity, so it is checked before it is read.
std::string NameOf(const StorekeeperEntity& container) {
    return container.hasName() ? container.name().Value : std::string();
}

} // namespace

void CrateAnalytics::BonusLoot(const StorekeeperEntity& container) {
    _analytics.Create("Ads")
        .SubEvent("BonusLoot")
        .SetParameter(_analytics.GetValue("SceneName"), NameOf(container))
        .Flush();
}

void CrateAnalytics::HolderClosedStatistics(const StorekeeperEntity& container) {
    _statistics.IncrementValue(NameOf(container) + ".HolderClosed", 1);
}

} // namespace Ecs::Analytics
