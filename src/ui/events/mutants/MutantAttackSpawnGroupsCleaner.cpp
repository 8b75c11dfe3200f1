/*
 * Ends an attack's presence on the ground in a fixed order: spawn entries are emptied, spawn
 * points freed, creatures killed, and the result saved. The attack's group names, taken from the
 * incident, tie the steps together, since both structures and creatures are looked up by them. A
 * creature's death is recorded in two contexts, on its game entity and on the umpire entity with
 * the same id.
 */
#include "ui/events/mutants/MutantAttackSpawnGroupsCleaner.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>

namespace Ecs::Incidents {

namespace {

// The attack's groups once each: a group named by two enemy rows is one group on the ground.
std::vector<std::string> DistinctGroups(const std::vector<std::string>& groups) {
    std::vector<std::string> distinct;
    for (const std::string& group : groups)
        if (std::find(distinct.begin(), distinct.end(), group) == distinct.end()) distinct.push_back(group);
    return distinct;
}

} // namespace

void MutantAttackSpawnGroupsCleaner::Execute(IncidentEntity& incident) {
    if (!incident.hasMutantAttackGroups()) return;
    const std::vector<std::string> groups = DistinctGroups(incident.mutantAttackGroups().Groups);
    // Spawning is emptied before the deaths, so a killed mutant leaves no entry with anything
    // still to spawn.
    SetSpawnGroupsEmpty();
    SetIncidentSpawnGroupsUnoccupied(groups);
    KillIncidentMutants(groups);
    // Saved last, so the save holds all three changes.
    _saves.Save(false);
}

void MutantAttackSpawnGroupsCleaner::SetSpawnGroupsEmpty() {
    if (!_game.hasLocationCreatures()) return;
    // The list is edited as a copy and takes effect only through the Replace call below.
    std::vector<Games::CreatureSpawn> list = _game.locationCreatures().List;
    for (Games::CreatureSpawn& spawn : list) {
        spawn.Maximum = 0;
        spawn.Available = 0;
    }
    _game.ReplaceLocationCreatures(list);
}

void MutantAttackSpawnGroupsCleaner::SetIncidentSpawnGroupsUnoccupied(const std::vector<std::string>& groups) {
    for (const std::string& group : groups)
        for (StructureEntity* point : GetEntitiesWithSpawnGroup(_structures, group)) point->isOccupied(false);
}

void MutantAttackSpawnGroupsCleaner::KillIncidentMutants(const std::vector<std::string>& groups) {
    // A copy: a death's listeners may change what the index holds.
    for (const std::string& group : groups)
        for (GameEntity* creature : GetEntitiesWithSpawnGroup(_game, group)) _buffer.push_back(creature);
    for (GameEntity* creature : _buffer) {
        // Loot goes before the death flag, so whatever reacts to the death finds none to drop.
        if (creature->hasLoot()) creature->RemoveLoot();
        // A creature without an id, or without an umpire entity, still dies on its game entity.
        if (creature->hasId())
            if (UmpireEntity* character = GetEntityWithId(_umpire, creature->id().Value)) character->isDead(true);
        creature->isDead(true);
    }
    // The buffer is a member: pointers left in it would be killed again by the next call.
    _buffer.clear();
}

} // namespace Ecs::Incidents
