/*
 * Applies the resets of an update to the loaded entities and the stored records. Each step is
 * entered through Upgrade, which ignores both version arguments: the incident, cohort and cache
 * steps ask their version provider whether this is an update, while the location and revive steps
 * act whenever they are called. The incident step clears the entities first and then reads them
 * again to decide which map points let go. A missing player, row or map entity makes a step skip
 * that part and leave the saved state as it was.
 */
#include "persistence/saves/upgrade/resets/UpdateResets.h"

#include "character/Character.h"
#include "character/CharacterDatabase.h"
#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/AssetSystem.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Ecs::Upgrade {

namespace UpdateResets {

// The base has two names: this one is the player's location, while BaseScene is compared with a
// location's scene and written as the shared scene.
constexpr const char* BaseLocation = "Location.Base";
constexpr const char* BaseScene = "Base";
constexpr const char* CityLocation = "Location.City";
constexpr const char* PlayerRow = "Player";

// Puts one incident back to a state without a run. The state, results and timestamp are written
// whether or not they were there; the optional components are removed only where present.
void ResetRun(IncidentEntity& incident) {
    using Incidents::EIncidentState;
    incident.ReplaceIncidentState(EIncidentState::None, EIncidentState::None);
    incident.ReplaceIncidentResult(Incidents::EIncidentResult::None);
    incident.ReplaceIncidentResultType(Incidents::EIncidentResultType::None);
    incident.ReplaceTimestamp(0.0);
    if (incident.hasStartTime()) incident.RemoveStartTime();
    if (incident.hasNextIncident()) incident.RemoveNextIncident();
    if (incident.hasCooldown()) incident.RemoveCooldown();
    // An incident without a location isn't given one, and one already at None isn't written again.
    if (incident.hasLocation() && !(incident.location().Name == Plan::LocationId::None())) {
        incident.ReplaceLocation(Plan::LocationId::None());
    }
}

// Marks the quest and its conditions as destroyed instead of deleting them here. The id is copied
// first because both lookups need it, and the incident's link to the quest goes last. An incident
// without a quest is left alone.
void DestroyQuest(QuestContext& quests, IncidentEntity& incident) {
    if (!incident.hasQuest()) return;
    const Quests::QuestId quest = incident.quest().Id;
    // Copied: marking them changes no index, but the set is the context's own.
    std::vector<QuestEntity*> conditions;
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(quests, quest)) conditions.push_back(condition);
    for (QuestEntity* condition : conditions) condition->isDestroyed(true);
    if (QuestEntity* entity = GetEntityWithQuestId(quests, quest)) entity->isDestroyed(true);
    incident.RemoveQuest();
}

} // namespace UpdateResets

// Clears the run and the quest before it looks at the id, so an incident without an id is reset
// too and only keeps its active flag.
void ResetIncidentAfterUpdateSystem::Upgrade(const Version&, const Version&) {
    if (!_version.IsUpdate()) return;
    for (IncidentEntity* incident : _incidents.Context().GetEntities()) {
        UpdateResets::ResetRun(*incident);
        UpdateResets::DestroyQuest(_quests.Context(), *incident);
        if (!incident->hasIncidentId()) continue;
        // The active flag is taken from the content table: start incidents become active, the
        // others inactive. An incident the table no longer has keeps the flag it was saved with.
        if (const Incidents::Incident* row = _database.Find(incident->incidentId().Id)) {
            incident->isActive(row->IsStartIncident);
        }
    }
    // Comes after the loop because it reads the incident states the loop has just cleared. Run
    // earlier, it would pass over points whose incident was still active.
    DropMapIncidents();
}

// Detaches incidents from the map points that have a stored map record, which is looked up under
// the location id followed by MapPostfix. The timer timestamp goes with the incident, so the point
// isn't left with a timer for something it no longer has.
void ResetIncidentAfterUpdateSystem::DropMapIncidents() {
    for (const Plan::LocationData& location : _locations.Locations) {
        const std::string& id = location.Id.Value();
        if (!_dataService.Has(id + Maps::MapLocationSaveProcessor::MapPostfix)) continue;
        MapEntity* point = GetEntityWithName(_map.Context(), id);
        if (point == nullptr || !point->hasIncident()) continue;
        const IncidentEntity* incident = GetEntityWithIncidentId(_incidents.Context(), point->incident().Id);
        // A point keeps its link when the incident entity can't be found or is active. An incident
        // without any state counts as not active and is let go.
        if (incident == nullptr || (incident->hasIncidentState() && incident->incidentState().IsActive())) continue;
        point->RemoveIncident();
        if (point->hasTimerTimestamp()) point->RemoveTimerTimestamp();
    }
}

// Works in two parts: first the records of the saved locations are deleted, then the player is
// moved. A player who can't be moved doesn't undo the deletions.
void ResetLocationAfterUpdateSystem::Upgrade(const Version&, const Version&) {
    for (const Plan::LocationData& location : _locations.Locations) {
        const std::string& id = location.Id.Value();
        const std::string& scene = location.Scene.Value();
        // A record under either the scene name or the location id is enough to count as saved. A
        // location whose scene is "Base" is passed over even when it has records.
        if (scene == UpdateResets::BaseScene || !(_dataService.Has(scene) || _dataService.Has(id))) continue;
        MapEntity* point = GetEntityWithName(_map.Context(), id);
        if (point == nullptr) {
            // Its records stay: the map would rebuild nothing from them without its entity.
            D::Error("[ResetLocationAfterUpdateSystem] The map has no location", id, "; its records are kept");
            continue;
        }
        if (point->hasTimerTarget()) point->RemoveTimerTarget();
        _mapSave.Delete(*point);
    }
    SharedContext& shared = _shared.Context();
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) {
        D::Error("[ResetLocationAfterUpdateSystem] The save has no player with a location; nobody is moved");
        return;
    }
    // Decided by the current location alone: a player at "Location.City" stays, and one anywhere
    // else goes to the base. Location, current location and scene are then written together so
    // that all three name the same place.
    if (player->currentLocation().Name.Value() == UpdateResets::CityLocation) return;
    player->ReplaceLocation(Plan::LocationId(UpdateResets::BaseLocation));
    player->ReplaceCurrentLocation(Plan::LocationId(UpdateResets::BaseLocation));
    shared.ReplaceScene(Zelk::Scenes::SceneId(UpdateResets::BaseScene));
}

// Needs both a player with a saved character and a "Player" row in the table; without either it
// logs an error and leaves the health alone.
void ReviveAfterUpdateSystem::Upgrade(const Version&, const Version&) {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasSaveCharacter()) {
        D::Error("[ReviveAfterUpdateSystem] The save has no player character; nobody is healed");
        return;
    }
    if (_characters.Find(UpdateResets::PlayerRow) == nullptr) {
        D::Error("[ReviveAfterUpdateSystem] The character table has no", UpdateResets::PlayerRow, "row");
        return;
    }
    // A saved Level of 5 reads row 4. Levels 1 and 0 both read row 0, since the index is held at 0
    // or above.
    Shared::SaveCharacterComponent& character = player->saveCharacter();
    // The saved Level is the sheet's level: its row is one below it. Written in place: nothing
    // listens to the saved sheet before the first location loads.
    character.Health =
        _characters.GetCharacterSafe(UpdateResets::PlayerRow, std::max(character.Level - 1, 0))->HealthMaximum;
}

void ChangeCohortAfterUpdateSystem::Upgrade(const Version&, const Version&) {
    if (!_version.IsUpdate()) return;
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCohort() ||
        player->cohort().SettingsEntry.Type != TradeImplementation::ECohortType::Vip) {
        return;
    }
    // Looked up before anything is changed, so a missing payer row can't leave a player with the
    // customer flag set but the old cohort.
    const TradeImplementation::CohortSettingsEntry* payer = _cohorts.Get(TradeImplementation::ECohortType::Payer);
    if (payer == nullptr) return; // the table logged it; the player stays as they are
    // An existing customer component gets the Vip flag through the helper; a player without one
    // receives a new component that starts as Vip.
    if (player->hasCustomer()) {
        Shared::SharedContextExtensions::SetCustomer(*player, true, Shared::ECustomerType::Vip);
    } else {
        player->ReplaceCustomer(Shared::ECustomerType::Vip);
    }
    player->ReplaceCohort(*payer);
}

// On a start that isn't an update the downloaded groups stay, so they needn't be fetched again.
void ClearCacheAfterUpdateSystem::Upgrade(const Version&, const Version&) {
    if (_version.IsUpdate()) _assets.ClearDownloadedGroups();
}

} // namespace Ecs::Upgrade
