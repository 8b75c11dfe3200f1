/*
 * Passes scene state changes on to two tiers of listeners. The reactive system tells its own
 * listeners about an entity, then walks the registry, where location containers enter themselves
 * on construction and leave on disposal or destruction. The registry holds plain pointers and owns
 * none of them.
 */
#include "startup/scenes/SceneStateFanOut.h"
#include "ecs/Scene/SceneMatcher.h"

#include <algorithm>

namespace Zelk::Scenes {

void LocalSceneStateListeners::Subscribe(LocalSceneStateChangedContainer& container) {
    // A second subscription is ignored, so a container is not told twice of one change.
    if (std::find(_local.begin(), _local.end(), &container) == _local.end()) _local.push_back(&container);
}

void LocalSceneStateListeners::Unsubscribe(LocalSceneStateChangedContainer& container) {
    auto it = std::find(_local.begin(), _local.end(), &container);
    if (it != _local.end()) _local.erase(it);
}

GlobalSceneStateChangedSystem::GlobalSceneStateChangedSystem(const GlobalSceneStateChangedSystemNeeds& needs,
                                                             ::Shared::SceneContextProvider& scene)
    : AReactiveSystem(scene.Context().CreateCollector(SceneMatcher::SceneState())), Keeps(needs) {}

void GlobalSceneStateChangedSystem::React(std::vector<SceneEntity*>& entities) {
    for (SceneEntity* entity : entities) {
        for (IOnSceneStateChangedListener* listener : _globalListeners) {
            listener->OnSceneStateChanged(*entity, entity->sceneState().Value);
        }
        // A snapshot: a listener may start or end a location container while it is told.
        _fanOut.assign(_local.Containers().begin(), _local.Containers().end());
        for (LocalSceneStateChangedContainer* container : _fanOut) {
            const auto& live = _local.Containers();
            // The pointer is only compared until it is found live: if container A's listener
            // destroys B, B is skipped. A container added during the walk is not in the snapshot
            // and misses this entity's turn.
            if (std::find(live.begin(), live.end(), container) != live.end()) container->Handle(*entity);
        }
    }
}

LocalSceneStateChangedContainer::LocalSceneStateChangedContainer(const LocalSceneStateChangedContainerNeeds& needs)
    : Keeps(needs) {
    _registry.Subscribe(*this);
}

// After Dispose this finds nothing to remove, which Unsubscribe allows.
LocalSceneStateChangedContainer::~LocalSceneStateChangedContainer() { _registry.Unsubscribe(*this); }

void LocalSceneStateChangedContainer::Handle(SceneEntity& entity) {
    for (IOnSceneStateChangedListener* listener : _listeners) {
        // The state is read anew for each listener, so one that replaces it changes what later
        // listeners receive.
        listener->OnSceneStateChanged(entity, entity.sceneState().Value);
    }
}

} // namespace Zelk::Scenes
