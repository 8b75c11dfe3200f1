/*
 * Fills the combat prefab pool ahead of use along two paths. Initialize starts one coroutine per
 * distinct name, which spawns an object, holds it for some frames and hands it back. Execute
 * compares the size of the creature group with the largest size handled so far and tops up the
 * blood names when it has grown. Both paths get their names from the same walk over the table,
 * with a different filter.
 */
#include "combat/scene/PreWarmPoolCombatSystem.h"

#include "combat/projectiles/CombatContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "startup/scenes/TaskAwaiter.h"

#include <algorithm>
#include <utility>

namespace Ecs::Combat {

namespace {

template <typename TTake>
std::vector<std::string> DistinctPrefabs(const ProjectileDatabase& database, TTake take) {
    std::vector<std::string> names;
    const auto add = [&names, &take](const std::vector<ProjectileEffectEntry>& effects) {
        for (const ProjectileEffectEntry& effect : effects) {
            if (!take(effect) || effect.Prefab.empty()) continue;
            // The linear search keeps first-seen order: prefabs A, B, A give A, B.
            if (std::find(names.begin(), names.end(), effect.Prefab) == names.end()) names.push_back(effect.Prefab);
        }
    };
    for (const ProjectileEntry& entry : database.Entries) {
        add(entry.OnCreateEffects);
        add(entry.OnSuccessEffects);
    }
    return names;
}

} // namespace

PreWarmPoolCombatSystem::PreWarmPoolCombatSystem(const PreWarmPoolCombatSystemNeeds& needs)
    : Keeps(needs), _creatures(needs._game.GetGroup(GameMatcher::Npc())), _bloodNames(CollectBloodNames(_database)) {}

std::vector<std::string> PreWarmPoolCombatSystem::CollectNames(const ProjectileDatabase& database) {
    return DistinctPrefabs(
        database, [](const ProjectileEffectEntry& effect) { return CombatContextExtensions::HasPrefab(effect.Type); });
}

std::vector<std::string> PreWarmPoolCombatSystem::CollectBloodNames(const ProjectileDatabase& database) {
    return DistinctPrefabs(database,
                           [](const ProjectileEffectEntry& effect) { return effect.Type == EProjectileEffect::Blood; });
}

void PreWarmPoolCombatSystem::Execute() {
    const auto creatures = static_cast<std::size_t>(_creatures.count());
    // Only a new maximum passes: after 5 creatures, a drop to 3 and a return to 5 do nothing,
    // while 6 fills again.
    if (creatures <= _filledFor) return;
    _filledFor = creatures;
    for (const std::string& name : _bloodNames) _pool.FillAhead(name, creatures);
}

void PreWarmPoolCombatSystem::Initialize() {
    for (std::string& name : CollectNames(_database)) {
        _tasks.push_back(Prewarm(std::move(name)));
        _tasks.back().Own(_lifetime.Token());
    }
}

// The name is taken by value, since the coroutine outlives the list that Initialize loops over.
Platform::Tasks::Task<> PreWarmPoolCombatSystem::Prewarm(std::string name) {
    Platform::Engine::Ref<Platform::Engine::SceneObject> made = co_await _pool.Spawn(name);
    co_await TaskAwaiter::WaitForFrames(_scheduler, PrewarmFrames);
    if (Platform::Engine::SceneObject* object = made.Get()) _pool.Despawn(name, *object);
}

} // namespace Ecs::Combat
