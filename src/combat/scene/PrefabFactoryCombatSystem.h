#pragma once

#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/ICombatPrefabPool.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Combat {

// What PrefabFactoryCombatSystem keeps.
struct PrefabFactoryCombatSystemNeeds {
    ICombatPrefabPool& _pool;
};

// Shows every new Combat entity with a Prefab by an object of that name: a pooled one in the same
// run, else one that arrives later. The object's combat behaviour is spawned with the entity and
// linked to it through Behaviour. An entity gone before its object arrived gives the object back
// unspawned; an object without a combat behaviour on its root goes back with an error and its
// entity stays unshown.
class PrefabFactoryCombatSystem final : public ::Ecs::AReactiveSystem<CombatEntity>,
                                        private Platform::Di::Keeps<PrefabFactoryCombatSystemNeeds> {
public:
    PrefabFactoryCombatSystem(const PrefabFactoryCombatSystemNeeds& needs, CombatContext& combat);
    ~PrefabFactoryCombatSystem() override;

    // Entities still waiting for their object.
    std::size_t WaitingCount() const { return _waits->entities.size(); }

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;

private:
    // Outlives the system while a wait is suspended, so a late arrival finds it gone.
    struct Waits {
        Platform::Ecs::EntityOwner owner{"PrefabFactoryCombatSystem"};
        std::vector<CombatEntity*> entities; // each retained once per wait
        ICombatPrefabPool* pool = nullptr;
    };

    static Platform::Tasks::Task<> Await(std::shared_ptr<Waits> waits, CombatEntity* entity, std::string name);
    static void Show(ICombatPrefabPool& pool, CombatEntity& entity, const std::string& name,
                     Platform::Engine::SceneObject& object);
    static void EndWait(Waits& waits, CombatEntity* entity);

    std::shared_ptr<Waits> _waits = std::make_shared<Waits>();
    std::vector<Platform::Tasks::Task<>> _tasks;
};

} // namespace Ecs::Combat
