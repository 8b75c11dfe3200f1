/*
 * Compares the changed experience of a player with the effective sheet's maximum and, once it is
 * reached, sends a "Progress" event with the next level. It only reads components;
 * IncreaseLevelSystem makes the actual change.
 */
#include "character/entities/levels/IncreaseLevelAnalyticsSystem.h"

#include "character/Character.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"

#include <algorithm>
#include <string>

namespace Ecs::Analytics {

IncreaseLevelAnalyticsSystem::IncreaseLevelAnalyticsSystem(const IncreaseLevelAnalyticsSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Experience())), Keeps(needs) {}

void IncreaseLevelAnalyticsSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* player : entities) {
        const auto& sheet = player->character().Reference;
        if (!sheet || player->experience().Value < sheet->ExperienceMaximum) continue;
        // A sheet with no base row has no level to grow from: nothing is reported.
        if (!player->hasBaseCharacter() || !player->baseCharacter().Reference) continue;
        // Derived from the base sheet before the raise: base level 4 reports 5, also a milestone.
        // IncreaseLevelSystem must run later, because it takes the maximum off the experience
        // tested above.
        const std::int32_t level = player->baseCharacter().Reference->Level + 1;
        _analytics.Create("Progress").SubEvent("Player").SetParameter("Level", level).Flush();
        if (std::find(_milestones.begin(), _milestones.end(), level) != _milestones.end())
            _attribution.Create("level.count." + std::to_string(level)).Flush();
    }
}

} // namespace Ecs::Analytics
