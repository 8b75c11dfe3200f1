/*
 * Turns the state of spawn structures into creature orders, anger and start animations. The first
 * system polls every frame: a due spawner appends orders to the location's creature list, then
 * records its time and round on its own entity. The other two react to creatures, find the
 * structure by the name in their spawn point component and copy what it prescribes onto the
 * creature. A creature whose point is not found is left as it is.
 */
#include "world/structures/spawn/SpawnSystems.h"

#include "ai/npc/NpcDatabase.h"
#include "core/time/Clock.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/Random.h"
#include "services/logging/D.h"

#include <limits>

namespace Ecs::Structures {

namespace {

// Below this draw a creature turns on any of the targets rather than the nearest.
constexpr float RandomTargetChance = 0.33f;

} // namespace

SpawnNpcFromStructureSystem::SpawnNpcFromStructureSystem(const SpawnNpcFromStructureSystemNeeds& needs)
    : Keeps(needs), _spawners(needs._structures.GetGroup(StructureMatcher::SpawnNpcList())) {}

void SpawnNpcFromStructureSystem::Execute() {
    // Without the list component no spawner is touched, so the timers stay put and a spawner that
    // fell due meanwhile fires on the first frame the list is there.
    if (!_game.hasLocationCreatures()) return;
    // Empties the buffer on every way out, a throw included, so no entity pointers stay behind
    // between frames.
    struct Clear {
        std::vector<StructureEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    const float time = _clock.Time();
    for (StructureEntity* spawner : _spawners.GetEntities(_buffer)) {
        if (spawner->isLockSpawnNpc()) continue;
        Spawn(*spawner, time);
    }
}

void SpawnNpcFromStructureSystem::Spawn(StructureEntity& spawner, float time) {
    // Missing times count as zero. With a last time of 10 and an interval of 5, a frame at 15.0 is
    // too early and one at 15.2 fires; the next round is then counted from 15.2, not from 15.
    const float last = spawner.hasSpawnLastTime() ? spawner.spawnLastTime().Value : 0.0f;
    const float every = spawner.hasSpawnEveryTime() ? spawner.spawnEveryTime().Value : 0.0f;
    if (!(time > last + every)) return;
    const std::int32_t loops = spawner.hasSpawnLoopCount() ? spawner.spawnLoopCount().Value : -1;
    const std::int32_t index = spawner.hasSpawnLoopIndex() ? spawner.spawnLoopIndex().Value : 0;
    // A limit of -1 means endless. With a limit of 3 the rounds at index 0, 1 and 2 run and index
    // 3 stops here.
    if (loops != -1 && index >= loops) return;

    const auto& ids = spawner.spawnNpcList().List;
    const std::int32_t count = spawner.hasSpawnNpcCount() ? spawner.spawnNpcCount().Value : 0;
    const bool none = ids == nullptr || ids->empty();
    const std::string name = spawner.hasName() ? spawner.name().Value : std::string();
    // A refusal leaves before the time and round are written. A spawner with no ids only warns and
    // goes on, so its rounds are still used up.
    if (!none && count > 0 && Refuses(spawner, name)) return;
    if (none && count > 0 && _warned.insert(name).second) {
        D::Warning("[SpawnNpcFromStructureSystem]", "The spawner", name, "has no creatures to spawn");
    }

    std::vector<Games::CreatureSpawn> list = _game.locationCreatures().List;
    for (std::int32_t i = 0; i < count && !none; ++i) {
        // The size is the exclusive upper bound of the draw, so the last index drawn is size - 1.
        // Each order draws anew, and one id may come up several times in a batch.
        const Npc::NpcId& id = (*ids)[static_cast<std::size_t>(_random.Range(0, static_cast<int>(ids->size())))];
        // The lookup can be dereferenced because Refuses has already found every id of this list
        // in the table.
        const Npc::NpcEntry& entry = *_npcs.FindNpc(id);
        Games::CreatureSpawn spawn;
        spawn.Group = spawner.hasSpawnGroup() ? spawner.spawnGroup().Value : std::string();
        spawn.Id = id;
        spawn.Team = entry.Team;
        spawn.Maximum = 1;
        spawn.Available = 1;
        spawn.IsAngry = spawner.isSpawnAngryNpc();
        spawn.Unique = spawner.hasNpc();
        spawn.IsFollower = false;
        list.push_back(std::move(spawn));
    }
    _game.ReplaceLocationCreatures(std::move(list));
    spawner.ReplaceSpawnLastTime(time);
    // Counted to the limit only: a finished spawner never wraps, even one without a limit.
    spawner.ReplaceSpawnLoopIndex(index < std::numeric_limits<std::int32_t>::max() ? index + 1 : index);
}

// The whole list is checked before a draw, so whether a spawner is refused does not hang on the
// draws; it would otherwise throw on every due frame and hold back the spawners after it.
bool SpawnNpcFromStructureSystem::Refuses(const StructureEntity& spawner, const std::string& name) {
    // Relies on the caller having ruled out a null list. A name already refused returns before the
    // scan, which keeps the error from being logged again.
    if (_refused.contains(name)) return true;
    for (const Npc::NpcId& id : *spawner.spawnNpcList().List) {
        if (_npcs.FindNpc(id) != nullptr) continue;
        _refused.insert(name);
        D::Error("[SpawnNpcFromStructureSystem]", "The spawner", name,
                 "is refused: Character for id \"" + id.ToString() + "\" was not found!");
        return true;
    }
    return false;
}

SpawnPointAngryTargetSetAngrySystem::SpawnPointAngryTargetSetAngrySystem(
    const SpawnPointAngryTargetSetAngrySystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Npc())), Keeps(needs) {}

bool SpawnPointAngryTargetSetAngrySystem::Filter(GameEntity* entity) {
    // The collector watches the Npc component alone, so the spawn point that React reads unchecked
    // has to be asked for here.
    return entity->hasNpc() && entity->hasSpawnPoint();
}

void SpawnPointAngryTargetSetAngrySystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        const StructureEntity* point = GetEntityWithName(_structures, creature->spawnPoint().Value);
        if (point == nullptr || !point->hasAngryTargets() || point->angryTargets().List == nullptr) continue;
        const std::vector<InstanceId>& targets = *point->angryTargets().List;
        if (targets.empty()) continue;
        if (_random.Value() < RandomTargetChance) {
            creature->ReplaceAngry(
                targets[static_cast<std::size_t>(_random.Range(0, static_cast<int>(targets.size())))]);
            continue;
        }
        // A creature without a position is measured from the world origin.
        const Platform::Vector3 from = creature->hasPosition() ? creature->position().Vector : Platform::Vector3{};
        const InstanceId* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const InstanceId& id : targets) {
            const GameEntity* target = GetEntityWithId(_game, id);
            if (target == nullptr || !target->hasPosition()) continue;
            // Squared distances order the same as real ones and save the root. For 9, 4 and 4 the
            // third target wins, because an equal distance replaces the earlier one.
            const float distance = (target->position().Vector - from).SqrMagnitude();
            if (distance <= best) {
                best = distance;
                nearest = &id;
            }
        }
        if (nearest != nullptr) creature->ReplaceAngry(*nearest);
    }
}

AddStartLongAnimationFromSpawnPointSystem::AddStartLongAnimationFromSpawnPointSystem(
    const AddStartLongAnimationFromSpawnPointSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::SpawnPoint())), Keeps(needs) {}

// The creature gets its own copy of the value and loop flag, replacing any it already had.
void AddStartLongAnimationFromSpawnPointSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        const StructureEntity* point = GetEntityWithName(_structures, creature->spawnPoint().Value);
        if (point == nullptr || !point->hasStartLongAnimationOnSpawn()) continue;
        const auto& start = point->startLongAnimationOnSpawn();
        creature->ReplaceStartLongAnimationOnSpawn(start.Value, start.IsLooped);
    }
}

} // namespace Ecs::Structures
