/*
 * Applies the start and the end of a mutant attack to the game's data. The defence adds the
 * attackers to the location's creature list and records their groups and an empty kill list on the
 * incident. A win and a loss both go first through the same clearing step, which removes those
 * records, frees the map point and deactivates the incident. Only then does each write its own
 * result.
 */
#include "ui/events/mutants/MutantAttackOutcomes.h"

#include "ai/npc/NpcDatabase.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "services/logging/D.h"
#include "ui/events/mutants/MutantAttackSpawnGroupsCleaner.h"

#include <memory>
#include <utility>

namespace Ui::MutantAttack {

namespace {

using Ecs::Incidents::EIncidentResult;
using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentState;

// For log texts: an incident without an id gives an empty string, so that reporting an error
// cannot itself fail.
std::string IdOf(const IncidentEntity& incident) {
    return incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string();
}

} // namespace

// Starts the defence. The creature list is edited as a copy, and both the location and the
// incident are changed only after every spawn has been built; the save comes last so that it
// covers both.
void MutantAttackDefense::OnDefense(IncidentEntity& incident) {
    const std::shared_ptr<const Ecs::Incidents::MutantAttackEntry> entry =
        incident.hasIncidentSettings() ? incident.incidentSettings().MutantAttack() : nullptr;
    if (entry == nullptr) {
        D::Error("[MutantAttackDefense]", "The incident [" + IdOf(incident) + "] has no mutant attack row: no defence");
        return;
    }
    // A location without a population list starts one.
    std::vector<Ecs::Games::CreatureSpawn> creatures;
    if (_game.hasLocationCreatures()) creatures = _game.locationCreatures().List;
    std::vector<std::string> groups = CreateMutants(*entry, creatures);
    if (_game.hasLocationCreatures())
        _game.ReplaceLocationCreatures(creatures);
    else
        _game.SetLocationCreatures(creatures);
    incident.AddMutantAttackGroups(std::move(groups));
    incident.AddMutantAttackEnemiesKilled({});
    _saves.Save(false);
}

// Appends one spawn per enemy row behind the creatures already listed, without merging equal NPCs,
// and returns the groups in row order. Two rows with the same group therefore give that group
// twice.
std::vector<std::string> MutantAttackDefense::CreateMutants(const Ecs::Incidents::MutantAttackEntry& entry,
                                                            std::vector<Ecs::Games::CreatureSpawn>& creatures) const {
    std::vector<std::string> groups;
    groups.reserve(entry.Enemies.size());
    for (const Ecs::Incidents::MutantAttackEnemySettings& enemy : entry.Enemies) {
        creatures.push_back(CreateNpc(enemy));
        groups.push_back(enemy.Group.Value());
    }
    return groups;
}

// The team comes from the NPC's own database entry, the rest from the attack's row. Available and
// maximum start equal: a count of 5 gives 5 available out of 5.
Ecs::Games::CreatureSpawn MutantAttackDefense::CreateNpc(const Ecs::Incidents::MutantAttackEnemySettings& enemy) const {
    Ecs::Games::CreatureSpawn spawn;
    spawn.Id = enemy.Id;
    spawn.Team = _npcs.GetNpc(enemy.Id).Team;
    spawn.Available = enemy.Count;
    spawn.Maximum = enemy.Count;
    spawn.Group = enemy.Group.Value();
    return spawn;
}

// Uses the first cleaner bound and ignores others; with none bound, clearing skips that step and
// does the rest.
ClearMutantAttackProcessor::ClearMutantAttackProcessor(
    const std::vector<Ecs::Incidents::MutantAttackSpawnGroupsCleaner*>& cleaners, ::Shared::MapContextProvider& map)
    : _cleaner(cleaners.empty() ? nullptr : cleaners.front()), _map(map.Context()) {}

// The cleaner runs first, while the incident still carries its groups and kills. Each removal is
// guarded, so an incident whose defence never started can be cleared too.
void ClearMutantAttackProcessor::Clear(IncidentEntity& incident) {
    if (_cleaner != nullptr) _cleaner->Execute(incident);
    if (incident.hasMutantAttackGroups()) incident.RemoveMutantAttackGroups();
    if (incident.hasMutantAttackEnemiesKilled()) incident.RemoveMutantAttackEnemiesKilled();
    if (incident.hasIncidentId()) {
        // The point is picked inside the loop but changed after it, because removing its incident
        // may alter the very set being walked. Only the first point found is freed.
        MapEntity* point = nullptr;
        for (MapEntity* entry : GetEntitiesWithIncident(_map, incident.incidentId().Id)) {
            point = entry;
            break;
        }
        if (point != nullptr) point->RemoveIncident();
    }
    incident.isActive(false);
    incident.isCurrentIncident(false);
}

// Clears before reporting success, so whatever reacts to the new state finds the attack's records
// already gone.
void MutantAttackWin::OnWin(IncidentEntity& incident) {
    _clear.Clear(incident);
    Ecs::Incidents::IncidentContextExtensions::SetIncidentState(incident, EIncidentState::Success);
    incident.ReplaceIncidentResult(EIncidentResult::Success);
}

// Resets the cause of the loss but leaves the incident's state and result as they were. With the
// cause at None, the incident no longer passes a filter that looks for a failure by time.
void MutantAttackLose::OnLose(IncidentEntity& incident) {
    _clear.Clear(incident);
    incident.ReplaceIncidentResultType(EIncidentResultType::None);
}

} // namespace Ui::MutantAttack
