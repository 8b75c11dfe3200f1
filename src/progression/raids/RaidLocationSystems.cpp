/*
 * Runs the enemies of a raid location: who spawns, who turns on the player, and how the host is
 * named and levelled. The host builder and the alarm both append to the game's list of location
 * creatures and store it back whole. Anger links the rest: a creature marked angry, by the alarm
 * or by its spawn group, is sent to the player's position when the update system executes. The
 * host is recognised by its spawn group, and its NPC id comes from the current raid entry.
 */
#include "progression/raids/RaidLocationSystems.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/NpcEntry.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Raids {

using Platform::Ecs::GroupEvent;

RaidUpdateEnemySystem::RaidUpdateEnemySystem(const RaidUpdateEnemySystemNeeds& needs)
    : Keeps(needs), _angry(needs._game.GetGroup(GameMatcher::Angry())) {}

void RaidUpdateEnemySystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return;
    const Platform::Vector3 target = player->position().Vector;
    // The loop walks a copy of the group, so changing the creatures cannot disturb the iteration;
    // the buffer is emptied afterwards so that it holds no entity pointers between runs.
    _angry.GetEntities(_buffer);
    for (GameEntity* creature : _buffer) creature->ReplaceDestination(target);
    _buffer.clear();
}

RaidStationActionDisableSystem::RaidStationActionDisableSystem(StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::ActionId(), GroupEvent::Added)) {}

// Reacts to an ActionId being added, so a structure that gains its action later on is handled too.
void RaidStationActionDisableSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities)
        ::Ecs::Structures::StructureContextExtension::SetOperate(*structure, true,
                                                                 ::Ecs::Structures::EStructureOperate::Raid);
}

RaidSayOpenDoorSystem::RaidSayOpenDoorSystem(const RaidSayOpenDoorSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Locked(), GroupEvent::Removed)), Keeps(needs) {}

// The collector notes that Locked was removed, and the filter runs later, so the lock is tested
// again in case it came back.
bool RaidSayOpenDoorSystem::Filter(StructureEntity* entity) {
    return !entity->isLocked() && entity->hasStructure() &&
           entity->structure().Type == ::Ecs::Structures::EStructureType::Barricade;
}

// One pass gives one spoken line, even if several barricades opened in it.
void RaidSayOpenDoorSystem::React(std::vector<StructureEntity*>& entities) {
    if (entities.empty()) return;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    ::Ecs::Games::GameContextExtensions::Speak(*player, ::Ecs::Games::EMessageType::Messages, Message, false, 2.0f);
}

RaidMakeEnemyAngrySystem::RaidMakeEnemyAngrySystem(const RaidMakeEnemyAngrySystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::SpawnGroup(), GroupEvent::Added)), Keeps(needs),
      _alarms(needs._structures.GetGroup(StructureMatcher::SpawnRaidEnemies())) {}

// The spawn groups named by the alarms are gathered into a set first, then the new creatures are
// tested against it. Without a player that has an id there is no target, and nobody turns angry.
void RaidMakeEnemyAngrySystem::React(std::vector<GameEntity*>& entities) {
    GameEntity* player = _game.playerEntity();
    if (player != nullptr && player->hasId()) {
        _alarms.GetEntities(_buffer);
        for (StructureEntity* alarm : _buffer) _groups.insert(alarm->spawnRaidEnemies().SpawnGroup);
        const InstanceId target = player->id().Value;
        for (GameEntity* creature : entities)
            if (_groups.contains(creature->spawnGroup().Value)) creature->ReplaceAngry(target);
    }
    // Emptied on both paths: groups left over would make creatures of a later pass angry for an
    // alarm that is gone.
    _buffer.clear();
    _groups.clear();
}

RaidHostKilledSystem::RaidHostKilledSystem(const RaidHostKilledSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Dead(), GroupEvent::Added)), Keeps(needs) {}

void RaidHostKilledSystem::React(std::vector<GameEntity*>& entities) {
    // Adds 1 per pass, however many entities it holds.
    if (!entities.empty()) _statistics.IncrementValue(Statistic, 1);
}

bool RaidDeathKillerNameProvider::TryGetKiller(UmpireEntity& dead, std::string& killer) {
    // Cleared first, so a false result leaves no name from an earlier call.
    killer.clear();
    if (!dead.hasAppliedDamage() || !dead.appliedDamage().List || dead.appliedDamage().List->empty()) return false;
    // The last damage entry decides: if the host struck first and another creature last, the host
    // is not named.
    const GameEntity* source = GetEntityWithId(_game, dead.appliedDamage().List->back().Applicator);
    if (source == nullptr || !source->hasSpawnGroup() || source->spawnGroup().Value != HostGroup) return false;
    killer = KillerName;
    return true;
}

void RaidSpawnHostEnemySystem::Build() {
    const RaidEntity* entry = _raids.Context().currentEntity();
    if (entry == nullptr || !entry->hasHostName() || entry->hostName().Value.Value().empty()) return;
    std::vector<::Ecs::Games::CreatureSpawn> list;
    // Starts from the creatures already listed, since the replacement below stores a whole new
    // list and would drop them.
    if (_game.hasLocationCreatures()) list = _game.locationCreatures().List;
    ::Ecs::Games::CreatureSpawn& host = list.emplace_back();
    host.Group = HostGroup;
    host.Id = entry->hostName().Value;
    host.Team = ::Ecs::Umpire::ETeam::Mutants;
    host.Maximum = 1;
    host.Available = 1;
    _game.ReplaceLocationCreatures(list);
}

void RaidAlarmSpawnProcessor::Spawn(const InstanceId& id) {
    StructureEntity* structure = GetEntityWithId(_structures, id);
    if (structure == nullptr) {
        D::Error("[RaidAlarmSpawnProcessor]", "No structure of id [" + id.ToString() + "] to sound the alarm of");
        return;
    }
    // The component is removed further down, so a second call for the same structure ends here
    // unless it was given a new one.
    if (!structure->hasSpawnRaidEnemies()) return;
    // Copies: the component goes before the list is handed on.
    const bool triggerHost = structure->spawnRaidEnemies().TriggerHost;
    const std::string spawnGroup = structure->spawnRaidEnemies().SpawnGroup;
    const std::shared_ptr<std::vector<EnemyGroup>> groups = structure->spawnRaidEnemies().Groups;
    const bool anyGroup = groups != nullptr && !groups->empty();
    std::vector<::Ecs::Games::CreatureSpawn> list;
    if (_game.hasLocationCreatures()) list = _game.locationCreatures().List;
    for (const EnemyGroup& group : anyGroup ? *groups : std::vector<EnemyGroup>{}) {
        ::Ecs::Games::CreatureSpawn& spawn = list.emplace_back();
        spawn.Group = spawnGroup;
        spawn.Id = group.Enemy;
        spawn.Team = ::Ecs::Umpire::ETeam::Mutants;
        spawn.Maximum = group.Count;
        spawn.Available = group.Count;
    }
    GameEntity* player = _game.playerEntity();
    if (player != nullptr && (anyGroup || triggerHost))
        ::Ecs::Games::GameContextExtensions::Speak(*player, ::Ecs::Games::EMessageType::Info, Message, false, 2.0f);
    if (triggerHost && player != nullptr && player->hasId()) {
        const InstanceId target = player->id().Value;
        // The hosts are copied out of the index before they are changed. A host that has not
        // spawned yet is not in it and does not turn angry here.
        std::vector<GameEntity*> hosts;
        for (GameEntity* host : GetEntitiesWithSpawnGroup(_game, HostGroup)) hosts.push_back(host);
        for (GameEntity* host : hosts) host->ReplaceAngry(target);
    }
    structure->RemoveSpawnRaidEnemies();
    _game.ReplaceLocationCreatures(list);
}

void RaidSetNpcLevelSystem::Initialize() {
    const RaidEntity* entry = _raids.Context().currentEntity();
    if (entry == nullptr || !entry->hasHostName()) return;
    const SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasSaveCharacter()) return;
    const auto [low, high] =
        entry->hasLevelsRange() ? std::pair{entry->levelsRange().Min, entry->levelsRange().Max} : std::pair{1.0f, 1.0f};
    // The range scales the player's level, and without one the factor is 1. A factor of 1.25 at
    // level 10 gives 12.5, which the cast below cuts to 12.
    const float level = _random.Range(low, high) * static_cast<float>(player->saveCharacter().Level);
    const ::Ecs::Npc::NpcEntry* row = _database.FindNpc(entry->hostName().Value);
    if (row == nullptr) {
        D::Error("[RaidSetNpcLevelSystem]", "No NPC row for the host [" + entry->hostName().Value.ToString() + "]");
        return;
    }
    const auto& parameters = row->GetParametersToLevel(static_cast<std::int32_t>(level));
    if (!parameters) return;
    NpcEntity* host = GetEntityWithNpcId(_npcs.Context(), entry->hostName().Value);
    if (host == nullptr) return;
    // Stores the level of the parameters found, which comes from the NPC's row and not from the
    // rolled number.
    host->ReplaceLevel(parameters->Level);
}

} // namespace Ecs::Raids
