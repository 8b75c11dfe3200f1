#pragma once

#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/SceneInterfaces.h"

#include <vector>

namespace Zelk::Scenes {

class LocalSceneStateChangedContainer;

// The live location containers' listener sets, in registration order: one object for the whole
// run, held by the project container (the fan-out reaches the scene containers through it).
class LocalSceneStateListeners {
public:
    void Subscribe(LocalSceneStateChangedContainer& container);
    // Nothing when it is not subscribed.
    void Unsubscribe(LocalSceneStateChangedContainer& container);

    const std::vector<LocalSceneStateChangedContainer*>& Containers() const { return _local; }
    // Back to empty, for tests.
    void Reset() { _local.clear(); }

private:
    std::vector<LocalSceneStateChangedContainer*> _local;
};

// What GlobalSceneStateChangedSystem keeps.
struct GlobalSceneStateChangedSystemNeeds {
    std::vector<IOnSceneStateChangedListener*> _globalListeners;
    LocalSceneStateListeners& _local;
};

// Delivers every SceneState change of the project's Scene entities once: first to the listeners of
// its own container in binding order, then to each registered location container's listeners.
class GlobalSceneStateChangedSystem final : public Ecs::AReactiveSystem<SceneEntity>,
                                            private Platform::Di::Keeps<GlobalSceneStateChangedSystemNeeds> {
public:
    GlobalSceneStateChangedSystem(const GlobalSceneStateChangedSystemNeeds& needs,
                                  ::Shared::SceneContextProvider& scene);

protected:
    bool Filter(SceneEntity* entity) override { return entity->hasSceneState(); }
    void React(std::vector<SceneEntity*>& entities) override;

private:
    std::vector<LocalSceneStateChangedContainer*> _fanOut; // reused: a listener may end a container
};

// What LocalSceneStateChangedContainer keeps.
struct LocalSceneStateChangedContainerNeeds {
    std::vector<IOnSceneStateChangedListener*> _listeners;
    LocalSceneStateListeners& _registry;
};

// A location container's scene-state listeners. Registered while it lives: its container owns it,
// so the registration ends with the container, also when the container's tear-down fails. Made
// when the container initializes.
class LocalSceneStateChangedContainer final : public Platform::Di::IInitializable,
                                              public Platform::Di::IDisposable,
                                              private Platform::Di::Keeps<LocalSceneStateChangedContainerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    explicit LocalSceneStateChangedContainer(const LocalSceneStateChangedContainerNeeds& needs);
    ~LocalSceneStateChangedContainer() override;
    LocalSceneStateChangedContainer(const LocalSceneStateChangedContainer&) = delete;
    LocalSceneStateChangedContainer& operator=(const LocalSceneStateChangedContainer&) = delete;

    void Handle(SceneEntity& entity);
    void Initialize() override {}
    void Dispose() override { _registry.Unsubscribe(*this); }
};

} // namespace Zelk::Scenes
