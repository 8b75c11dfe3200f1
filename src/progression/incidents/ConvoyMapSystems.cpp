/*
 * Keeps the convoy's marker on the map in step with the incidents. Any incident's state change
 * triggers one full evaluation, which gathers the running escorts and shows or hides the marker.
 * When at least one is running, the marker moves to the position of the map entry named by the
 * first one's first location. Without one, it stays visible only while the player is at the
 * convoy.
 */
#include "progression/incidents/ConvoyMapSystems.h"

#include "ecs/Incident/IncidentComponentsLookup.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/keys/IncidentLocation.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"

#include <string>

namespace Ecs::Incidents {

namespace {

constexpr const char* Tag = "[ChangeConvoyLocationVisibilitySystem]";

// An escort without a state counts as not running, the same as one in None or Cooldown.
bool IsRunningConvoy(const IncidentEntity& incident) {
    if (!incident.hasIncidentType() || incident.incidentType().Type != EIncidentType::Escort) return false;
    if (!incident.hasIncidentState()) return false;
    const EIncidentState current = incident.incidentState().Current;
    return current != EIncidentState::None && current != EIncidentState::Cooldown;
}

} // namespace

ChangeConvoyLocationVisibilitySystem::ChangeConvoyLocationVisibilitySystem(MapContext& scene,
                                                                           ::Shared::IncidentContextProvider& incidents,
                                                                           ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(
          incidents.Context().CreateCollector(IncidentMatcher::IncidentState(), Platform::Ecs::GroupEvent::Added)),
      _scene(scene), _incidents(incidents.Context()), _shared(shared.Context()) {}

// The incident type is not tested here, so changes of other incidents also lead to an evaluation;
// Evaluate picks out the escorts itself.
bool ChangeConvoyLocationVisibilitySystem::Filter(IncidentEntity* entity) { return entity->hasIncidentState(); }

// The changed entities are ignored because the marker depends on all incidents together: several
// changes in one batch cost a single evaluation.
void ChangeConvoyLocationVisibilitySystem::React(std::vector<IncidentEntity*>&) { Evaluate(); }

void ChangeConvoyLocationVisibilitySystem::Evaluate() {
    const std::string convoyName(Databases::LocationName::Convoy);
    MapEntity* convoy = ::GetEntityWithName(_scene, convoyName);
    if (convoy == nullptr) return;

    _running.clear();
    for (IncidentEntity* incident : _incidents) {
        if (IsRunningConvoy(*incident)) _running.push_back(incident);
    }
    if (_running.empty()) {
        // A player still at the convoy location keeps its marker on the map after the escort ends;
        // with no player or no location it is hidden.
        const SharedEntity* player = _shared.playerEntity();
        convoy->isVisible(player != nullptr && player->hasLocation() &&
                          player->location().Name.ToString() == convoyName);
        return;
    }
    // Visibility is set before the place is resolved, so the error exits below leave the marker
    // shown at its previous position.
    convoy->isVisible(true);

    // With several escorts running, the first in the context's iteration order decides the place.
    const IncidentEntity& first = *_running.front();
    const std::string id = first.hasIncidentId() ? first.incidentId().Id.Value() : std::string();
    if (!first.hasLocations() || first.locations().List.empty()) {
        D::Error(Tag, "The convoy [" + id + "] names no location: its marker stays where it is");
        return;
    }
    // A convoy camped at a whole location (no map point) sits on that location's own map entry,
    // as the other incident markers do.
    const IncidentLocation& place = first.locations().List.front();
    // A PointId of "P7" is used as it is. An empty one with IsPoint false falls back to the
    // LocationId; an empty one with IsPoint true stays empty, skips the look-up and ends in the
    // error below.
    const std::string pointId = place.PointId.empty() && !place.IsPoint ? place.LocationId.ToString() : place.PointId;
    MapEntity* point = pointId.empty() ? nullptr : ::GetEntityWithName(_scene, pointId);
    if (point == nullptr || !point->hasPosition()) {
        D::Error(Tag, "The convoy [" + id + "] names the map point [" + pointId +
                          "], which the map lacks: its marker stays where it is");
        return;
    }
    convoy->ReplacePosition(point->position().Vector);
}

} // namespace Ecs::Incidents
