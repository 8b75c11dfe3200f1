/*
 * Writes two separate Penalties events for one heal, under Progress and under Ads, both carrying
 * the penalty id and each ended by its own Flush. The statistics counter is raised for two penalty
 * types only.
 */
#include "ui/guidance/auras/AuraAnalytics.h"

#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Analytics {

void AuraAnalytics::HealPenalties(const Ecs::Umpire::PenaltiesTypes::Entry& penalty) {
    _analytics.Create("Progress").SubEvent("Penalties").SetParameter("AdsHealID", penalty.Id.Value()).Flush();
    _analytics.Create("Ads").SubEvent("Penalties").SetParameter("Type", penalty.Id.Value()).Flush();
    if (penalty.Type == Ecs::Umpire::EPenaltyType::Thirst || penalty.Type == Ecs::Umpire::EPenaltyType::RumblingBelly)
        _statistics.IncrementValue("HealHungerAds", 1);
}

} // namespace Ecs::Analytics
