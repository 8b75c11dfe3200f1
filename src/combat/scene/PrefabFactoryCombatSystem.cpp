#include "combat/scene/PrefabFactoryCombatSystem.h"
#include "platform/core/Exception.h"

#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Combat/ICombatBehaviour.h"
#include "services/logging/D.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Ecs::Combat {

PrefabFactoryCombatSystem::PrefabFactoryCombatSystem(const PrefabFactoryCombatSystemNeeds& needs, CombatContext& combat)
    : AReactiveSystem(combat.CreateCollector(CombatMatcher::Prefab())), Keeps(needs) {
    _waits->pool = &_pool;
}

PrefabFactoryCombatSystem::~PrefabFactoryCombatSystem() {
    // Objects still on their way are the scene's to destroy; their entities are let go now.
    _waits->pool = nullptr;
    for (CombatEntity* entity : _waits->entities) entity->Release(&_waits->owner);
    _waits->entities.clear();
}

bool PrefabFactoryCombatSystem::Filter(CombatEntity* entity) { return entity->hasPrefab() && entity->hasPosition(); }

void PrefabFactoryCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* entity : entities) {
        const std::string& name = entity->prefab().Name;
        // A waiting object is shown in this run, with no task to wait on.
        if (Platform::Engine::SceneObject* pooled = _pool.TakePooled(name)) {
            Show(_pool, *entity, name, *pooled);
            continue;
        }
        std::erase_if(_tasks, [](const Platform::Tasks::Task<>& task) { return task.IsDone(); });
        // The entity stays readable while its object is made, whatever happens to it meanwhile.
        if (!entity->IsRetainedBy(&_waits->owner)) entity->Retain(&_waits->owner);
        _waits->entities.push_back(entity);
        _tasks.push_back(Await(_waits, entity, name));
    }
}

Platform::Tasks::Task<> PrefabFactoryCombatSystem::Await(std::shared_ptr<Waits> waits, CombatEntity* entity,
                                                         std::string name) {
    Platform::Engine::Ref<Platform::Engine::SceneObject> made;
    try {
        made = co_await waits->pool->Spawn(name);
    } catch (const Platform::Exception& error) {
        D::Error("[PrefabFactoryCombatSystem]", "No object", name, "for a combat effect:", error.what());
    }
    if (waits->pool == nullptr) co_return; // the system went while the object was made
    const bool alive = entity->isEnabled();
    EndWait(*waits, entity);
    Platform::Engine::SceneObject* object = made.Get();
    if (object == nullptr) co_return;
    if (!alive) {
        waits->pool->Despawn(name, *object);
        co_return;
    }
    Show(*waits->pool, *entity, name, *object);
}

void PrefabFactoryCombatSystem::EndWait(Waits& waits, CombatEntity* entity) {
    const auto found = std::find(waits.entities.begin(), waits.entities.end(), entity);
    if (found == waits.entities.end()) return;
    waits.entities.erase(found);
    // Released with its last wait; the release may end a destroyed entity.
    if (std::find(waits.entities.begin(), waits.entities.end(), entity) == waits.entities.end())
        entity->Release(&waits.owner);
}

void PrefabFactoryCombatSystem::Show(ICombatPrefabPool& pool, CombatEntity& entity, const std::string& name,
                                     Platform::Engine::SceneObject& object) {
    // Only the object's own behaviours count: its root carries what shows it.
    ICombatBehaviour* combat = object.GetBehaviour<ICombatBehaviour>();
    auto* behaviour = dynamic_cast<Platform::Engine::ABehaviour*>(combat);
    if (behaviour == nullptr) {
        D::Error("[PrefabFactoryCombatSystem]", "The object", name, "has no combat behaviour; it goes back unshown");
        pool.Despawn(name, object);
        return;
    }
    combat->Spawn(entity);
    entity.ReplaceBehaviour(object.GetBehaviourRef(*behaviour));
}

} // namespace Ecs::Combat
