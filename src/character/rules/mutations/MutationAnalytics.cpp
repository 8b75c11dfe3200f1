/*
 * Turns one upgrade into four counter increments and one flushed analytics event.
 */
#include "character/rules/mutations/MutationAnalytics.h"

#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Ecs::Umpire {

void MutationAnalytics::Send(const MutationId& id, std::int32_t level) {
    const std::string levelText = std::to_string(level);
    _statistics.IncrementValue("Player.Mutations.Upgrade", 1);
    // The dotted suffixes keep the counts apart: for an id X at level 3 the names end in ".3",
    // ".X" and ".X.3", beside the plain total.
    _statistics.IncrementValue("Player.Mutations.Upgrade." + levelText, 1);
    _statistics.IncrementValue("Player.Mutations.Upgrade." + id.Value(), 1);
    _statistics.IncrementValue("Player.Mutations.Upgrade." + id.Value() + "." + levelText, 1);
    _analytics.Create("Progress").SubEvent("Mutations").SetParameter("Upgrade", id.Value() + "." + levelText).Flush();
}

void MutationAnalytics::SendPurchase(const Trade::IProduct&) {}

} // namespace Ecs::Umpire
