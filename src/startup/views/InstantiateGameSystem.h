#pragma once

#include "core/views/ParentProvider.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "startup/SystemPhases.h"
#include "startup/pools/IInstancePool.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Views {

// What InstantiateGameSystem keeps.
struct InstantiateGameSystemNeeds {
    IParentProvider& _parents;
    IInstanceProvider& _instances;
    IInstancePoolContainer& _pool;
};

// Gives each Game entity that gets a Prefab an object of that template from the scene's pool, puts
// it under its parent and links the object's view to the entity as its Behaviour. Requests run side
// by side and finish when their object is ready, at once when the pool has a free one.
//
// An entity destroyed, or given another Prefab, while its object is being fetched gets nothing: the
// object goes back to the pool under the name it was fetched for. The entity is retained meanwhile,
// so it is never one its context has reused. The runner's dispose drops the requests still waiting,
// so the scene's contexts can be emptied at a scene change or a quit.
class InstantiateGameSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                    public virtual ::Ecs::Bootstrap::IDisposeSystem,
                                    private Platform::Di::Keeps<InstantiateGameSystemNeeds> {
public:
    InstantiateGameSystem(const InstantiateGameSystemNeeds& needs, GameContext& game);
    ~InstantiateGameSystem() override;
    InstantiateGameSystem(const InstantiateGameSystem&) = delete;
    InstantiateGameSystem& operator=(const InstantiateGameSystem&) = delete;

    // Requests still waiting for their object.
    std::size_t PendingCount() const { return _requests.size(); }

    // Ends every request still waiting: none is resumed, and each lets its entity go.
    void Dispose() override;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasPrefab(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    struct Request {
        explicit Request(GameEntity* held, std::string wanted)
            : entity("InstantiateGameSystem request", held), name(std::move(wanted)) {}
        Platform::Ecs::EntityRef<GameEntity> entity;
        std::string name;
        bool superseded = false; // a later request of the same entity took over
    };

    Platform::Tasks::Task<> Fetch(Request& request);
    // Lets the entity go and forgets the request.
    void Finish(Request& request);
    void Bind(GameEntity& entity, Platform::Engine::SceneObject& object, const std::string& name);

    std::vector<std::unique_ptr<Request>> _requests;
    // Requests still waiting when the system goes with its scene are not resumed.
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs::Views
