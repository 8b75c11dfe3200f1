#include "combat/scene/PreWarmPoolCombatSystem.h"

#include "combat/projectiles/CombatContextExtensions.h"
#include "startup/scenes/TaskAwaiter.h"

#include <algorithm>
#include <utility>

namespace Ecs::Combat {

std::vector<std::string> PreWarmPoolCombatSystem::CollectNames(const ProjectileDatabase& database) {
    std::vector<std::string> names;
    const auto add = [&names](const std::vector<ProjectileEffectEntry>& effects) {
        for (const ProjectileEffectEntry& effect : effects) {
            if (!CombatContextExtensions::HasPrefab(effect.Type) || effect.Prefab.empty()) continue;
            if (std::find(names.begin(), names.end(), effect.Prefab) == names.end()) names.push_back(effect.Prefab);
        }
    };
    for (const ProjectileEntry& entry : database.Entries) {
        add(entry.OnCreateEffects);
        add(entry.OnSuccessEffects);
    }
    return names;
}

void PreWarmPoolCombatSystem::Initialize() {
    for (std::string& name : CollectNames(_database)) {
        _tasks.push_back(Prewarm(std::move(name)));
        _tasks.back().Own(_lifetime.Token());
    }
}

Platform::Tasks::Task<> PreWarmPoolCombatSystem::Prewarm(std::string name) {
    Platform::Engine::Ref<Platform::Engine::SceneObject> made = co_await _pool.Spawn(name);
    co_await TaskAwaiter::WaitForFrames(_scheduler, PrewarmFrames);
    if (Platform::Engine::SceneObject* object = made.Get()) _pool.Despawn(name, *object);
}

} // namespace Ecs::Combat
