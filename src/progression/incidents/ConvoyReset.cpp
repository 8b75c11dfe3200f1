/*
 * Moves the player's place on the world map from the convoy location to the base when that
 * location's scene is about to unload and no active incident remains there. It acts on one scene
 * state and reads the map entry, its incident and the player from three contexts.
 */
#include "progression/incidents/ConvoyReset.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"

#include <string>

namespace Ecs::Incidents {

ConvoyResetLocationHandler::ConvoyResetLocationHandler(::Shared::IncidentContextProvider& incidents,
                                                       ::Shared::MapContextProvider& map,
                                                       ::Shared::SharedContextProvider& shared)
    : _incidents(incidents.Context()), _map(map.Context()), _shared(shared.Context()) {}

void ConvoyResetLocationHandler::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    const std::string convoy(Databases::LocationName::Convoy);
    // Other scenes also report their states here, and leaving them must not move the player.
    if (!scene.hasLocation() || scene.location().Name.ToString() != convoy) return;
    // A missing map entry, an entry without an incident, or an id that finds no incident all count
    // as ended, so the player is moved. Only an incident found active keeps the player's place.
    if (const MapEntity* entry = ::GetEntityWithName(_map, convoy); entry != nullptr && entry->hasIncident()) {
        const IncidentEntity* incident = ::GetEntityWithIncidentId(_incidents, entry->incident().Id);
        if (incident != nullptr && incident->hasIncidentState() && incident->incidentState().IsActive()) return;
    }
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr) {
        D::Error("[ConvoyResetLocationHandler]", "No player: the map place stays as it was");
        return;
    }
    player->ReplaceLocation(Plan::LocationId(std::string(Databases::LocationName::Base)));
}

} // namespace Ecs::Incidents
