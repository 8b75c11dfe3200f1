#pragma once

// The systems that turn world-canvas elements into objects on the world-space panel, localize the
// speech lines' objects, make the canvas target and, on the world map, destroy elements on request.

#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IInstancePool.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Zelk::Localization {
class ILocalizedBehaviourFactory;
}

namespace Ecs::WorldCanvas {

class WorldCanvasPanelPresenter;

// What InstantiateWorldCanvasSystem keeps.
struct InstantiateWorldCanvasSystemNeeds {
    IInstanceProvider& _instances;
    IInstancePoolContainer& _pool;
    WorldCanvasPanelPresenter& _presenter;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Gives each element that gets a Prefab, and has a Layer, an object of that template from the
// scene's pool, waits (frame by frame, without limit) until a panel has handed over its layer
// parents, puts the object under its layer's parent and links it: its main behaviour, then every
// child behaviour, then IconBehaviour when there was a main one. Requests run side by side.
//
// An element destroyed, or given another Prefab, while its object is being fetched gets nothing: the
// object goes back to the pool under the name it was fetched for (the element is retained meanwhile,
// so it is never one its context reused). A recycled element is alive and still links. A Layer
// outside the panel's layers sends the object back with one error.
class InstantiateWorldCanvasSystem final : public ::Ecs::AReactiveSystem<WorldCanvasEntity>,
                                           private Platform::Di::Keeps<InstantiateWorldCanvasSystemNeeds> {
public:
    InstantiateWorldCanvasSystem(const InstantiateWorldCanvasSystemNeeds& needs, WorldCanvasContext& worldCanvas);
    ~InstantiateWorldCanvasSystem() override;
    InstantiateWorldCanvasSystem(const InstantiateWorldCanvasSystem&) = delete;
    InstantiateWorldCanvasSystem& operator=(const InstantiateWorldCanvasSystem&) = delete;

    // Requests still waiting for their object or for the layers.
    std::size_t PendingCount() const { return _requests.size(); }

protected:
    bool Filter(WorldCanvasEntity* entity) override { return entity->hasPrefab() && entity->hasLayer(); }
    void React(std::vector<WorldCanvasEntity*>& entities) override;

private:
    // Kept for the next request once finished: a burst of hits asks for many at once.
    struct Request {
        Platform::Ecs::EntityRef<WorldCanvasEntity> entity{"InstantiateWorldCanvasSystem request"};
        std::string name;
        bool superseded = false; // a later request of the same element took over
    };

    Platform::Tasks::Task<> Fetch(Request& request);
    bool Wanted(const Request& request) const;
    void Finish(Request& request);
    void Link(WorldCanvasEntity& entity, Platform::Engine::SceneObject& object, const std::string& name);

    // A request made for an element (retaining it) and its template's name.
    Request& NewRequest(WorldCanvasEntity& entity);

    std::vector<std::unique_ptr<Request>> _requests;
    std::vector<std::unique_ptr<Request>> _spare; // finished, holding nothing
    // Requests still waiting when the system goes with its scene are not resumed.
    Platform::Tasks::CancellationSource _lifetime;
};

// What InitializeLocalizeBehaviourSystem keeps.
struct InitializeLocalizeBehaviourSystemNeeds {
    Zelk::Localization::ILocalizedBehaviourFactory& _factory;
};

// Once a speech line's object is linked, every localized text under it (inactive ones too) gets its
// writer from the factory; a text that has one keeps it.
class InitializeLocalizeBehaviourSystem final : public ::Ecs::AReactiveSystem<WorldCanvasEntity>,
                                                private Platform::Di::Keeps<InitializeLocalizeBehaviourSystemNeeds> {
public:
    InitializeLocalizeBehaviourSystem(const InitializeLocalizeBehaviourSystemNeeds& needs,
                                      WorldCanvasContext& worldCanvas);

protected:
    bool Filter(WorldCanvasEntity* entity) override;
    void React(std::vector<WorldCanvasEntity*>& entities) override;
};

// What CreateCanvasTargetSystem keeps.
struct CreateCanvasTargetSystemNeeds {
    WorldCanvasContext& _worldCanvas;
};

// At start, the canvas target: a visible element without a template at the world's origin, whose
// Owner a feature sets (the pet) so that its canvas position follows that creature.
class CreateCanvasTargetSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                       private Platform::Di::Keeps<CreateCanvasTargetSystemNeeds> {
public:
    using Keeps::Keeps;
    void Initialize() override;
};

// Destroys each element flagged Destroyed with its linked object, in the frame of the request.
class WorldCanvasDestroySystem final : public ::Ecs::AReactiveSystem<WorldCanvasEntity> {
public:
    explicit WorldCanvasDestroySystem(WorldCanvasContext& worldCanvas);

protected:
    bool Filter(WorldCanvasEntity* entity) override { return entity->isDestroyed(); }
    void React(std::vector<WorldCanvasEntity*>& entities) override;
};

} // namespace Ecs::WorldCanvas
