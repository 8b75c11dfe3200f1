/*
 * Two reactive systems turn entity changes into convoy analytics calls. Each collects entities on
 * which the watched component was added, drops in Filter those that no longer carry it or do not
 * belong to an escort incident, and passes the rest to ConvoyAnalytics in React. The quest system
 * has to cross from the quest to its incident by id, while the result system already holds the
 * incident.
 */
#include "progression/incidents/ConvoyAnalyticsSystems.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/Convoy.h"

namespace Ecs::Incidents {

namespace {

bool IsConvoy(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::Escort;
}

} // namespace

ConvoyQuestStateChangedAnalytics::ConvoyQuestStateChangedAnalytics(Quests::QuestContextProvider& quests,
                                                                   ::Shared::IncidentContextProvider& incidents,
                                                                   ::Ecs::Analytics::ConvoyAnalytics& analytics)
    : AReactiveSystem(
          quests.Context().CreateCollector(QuestMatcher::ReadyToComplete(), Platform::Ecs::GroupEvent::Added)),
      _incidents(incidents.Context()), _analytics(analytics) {}

bool ConvoyQuestStateChangedAnalytics::Filter(QuestEntity* entity) {
    // React reads questId unchecked and the look-up below reads the incident id, so both reads
    // rest on this guard. ReadyToComplete is tested again because it may have been removed since
    // the collector noted the quest.
    if (!entity->isReadyToComplete() || !entity->hasQuestId() || !entity->hasQuestType() || !entity->hasIncident())
        return false;
    if (entity->questType().Type != Quests::EQuestType::Incident) return false;
    // A quest refers to its incident by id only, so the incident may be gone; such a quest is
    // dropped without a report.
    const IncidentEntity* incident = ::GetEntityWithIncidentId(_incidents, entity->incident().Id);
    return incident != nullptr && IsConvoy(*incident);
}

void ConvoyQuestStateChangedAnalytics::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) _analytics.OnQuestDone(quest->questId().Value);
}

ConvoyResultTypeChangedAnalyticsSystem::ConvoyResultTypeChangedAnalyticsSystem(
    ::Shared::IncidentContextProvider& incidents, ::Ecs::Analytics::ConvoyAnalytics& analytics)
    : AReactiveSystem(
          incidents.Context().CreateCollector(IncidentMatcher::IncidentResultType(), Platform::Ecs::GroupEvent::Added)),
      _analytics(analytics) {}

bool ConvoyResultTypeChangedAnalyticsSystem::Filter(IncidentEntity* entity) {
    return entity->hasIncidentResultType() && IsConvoy(*entity);
}

void ConvoyResultTypeChangedAnalyticsSystem::React(std::vector<IncidentEntity*>& entities) {
    for (IncidentEntity* incident : entities) _analytics.LoseResult(incident->incidentResultType().Value);
}

} // namespace Ecs::Incidents
