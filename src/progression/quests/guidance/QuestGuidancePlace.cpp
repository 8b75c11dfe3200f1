/*
 * Works out the player's place in steps: the shared context gives the player entity, its current
 * location gives a name, and the name finds the Map entity. The incident and event questions both
 * start from that look-up, so they agree on when there is no place. ActualizeOnScreen takes the
 * incident found this way and applies it to one quest.
 */
#include "progression/quests/guidance/QuestGuidancePlace.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/quests/QuestContextExtensions.h"

namespace Ecs::Quests {

MapEntity* QuestGuidancePlace::FindPlayerLocationEntity(SharedContext& shared, MapContext& map) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return nullptr;
    const Plan::LocationId& location = player->currentLocation().Name;
    // An empty location name counts as no place and is never looked up.
    if (location.Value().empty()) return nullptr;
    return GetEntityWithName(map, location.Value());
}

IncidentEntity* QuestGuidancePlace::FindPlayerIncident(SharedContext& shared, MapContext& map,
                                                       IncidentContext& incidents) {
    // This look-up also proves that the player entity and its current location exist, which the
    // next statement reads without checking again.
    if (FindPlayerLocationEntity(shared, map) == nullptr) return nullptr;
    return Incidents::IncidentContextExtensions::FindActiveIncidentByLocation(
        incidents, shared.playerEntity()->currentLocation().Name);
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
