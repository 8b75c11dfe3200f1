#include "progression/quests/guidance/QuestGuidancePlace.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextExtensions.h"

namespace Ecs::Quests {

namespace {

bool IsActive(Incidents::EIncidentState state) {
    using Incidents::EIncidentState;
    return state == EIncidentState::Started || state == EIncidentState::InProgress || state == EIncidentState::Dropped;
}

} // namespace

MapEntity* QuestGuidancePlace::FindPlayerLocationEntity(SharedContext& shared, MapContext& map) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return nullptr;
    const Plan::LocationId& location = player->currentLocation().Name;
    if (location.Value().empty()) return nullptr;
    return GetEntityWithName(map, location.Value());
}

IncidentEntity* QuestGuidancePlace::FindActiveIncidentByLocation(IncidentContext& incidents,
                                                                 const Plan::LocationId& location) {
    for (IncidentEntity* incident : GetEntitiesWithLocation(incidents, location)) {
        if (incident->hasIncidentState() && IsActive(incident->incidentState().Current)) return incident;
    }
    return nullptr;
}

IncidentEntity* QuestGuidancePlace::FindPlayerIncident(SharedContext& shared, MapContext& map,
                                                       IncidentContext& incidents) {
    if (FindPlayerLocationEntity(shared, map) == nullptr) return nullptr;
    return FindActiveIncidentByLocation(incidents, shared.playerEntity()->currentLocation().Name);
}

bool QuestGuidancePlace::IsEventAtPlayerLocation(SharedContext& shared, MapContext& map) {
    const MapEntity* location = FindPlayerLocationEntity(shared, map);
    return location != nullptr && location->hasIncident();
}

void QuestGuidancePlace::ActualizeOnScreen(QuestEntity& quest, const IncidentEntity* incident) {
    quest.isOnScreen(false);
    quest.isOnScreen(QuestContextExtensions::FilterByLocation(quest, incident) && quest.isTracked());
}

} // namespace Ecs::Quests
