#pragma once

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "startup/scenes/keys/LocationId.h"

namespace Ecs::Quests {

// Where the player stands, as the quest guidance sees it: the location's entity of the project's
// Map context and the incident that is running there. Without a player entity, a current location
// or a Map entity for it, there is no place and so no incident.
struct QuestGuidancePlace {
    // The Map entity of the player's current location, or null.
    static MapEntity* FindPlayerLocationEntity(SharedContext& shared, MapContext& map);

    // The incident at the player's location that is active and not cooling down, or null.
    static IncidentEntity* FindPlayerIncident(SharedContext& shared, MapContext& map, IncidentContext& incidents);

    // Whether the Map entity of the player's location carries an incident (the location is an
    // event's); false without one.
    static bool IsEventAtPlayerLocation(SharedContext& shared, MapContext& map);

    // Clears OnScreen first, so a quest that stays on screen leaves and re-enters the groups that
    // watch it, then sets it when the quest passes the location filter and is tracked.
    static void ActualizeOnScreen(QuestEntity& quest, const IncidentEntity* incident);
};

} // namespace Ecs::Quests
