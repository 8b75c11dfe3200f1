/*
 * Ties a listener's clean-up to one entity at a time: either the entity dies first and the
 * clean-up is dropped, or Release runs it.
 */
#include "world/map/markers/MapListenerGuard.h"

#include <utility>

namespace Ecs::Maps {

void MapListenerGuard::Watch(MapEntity& entity, std::function<void(MapEntity&)> release) {
    if (_entity == &entity) {
        // Already subscribed to this entity, so only the clean-up is swapped; the old one is not
        // run.
        _release = std::move(release);
        return;
    }
    Release();
    _entity = &entity;
    _release = std::move(release);
    _token = entity.OnDestroyEntity().Subscribe([this](Platform::Ecs::Entity*) {
        // The context takes the components away itself.
        _entity = nullptr;
        _token = 0;
        _release = nullptr;
    });
}

void MapListenerGuard::Release() {
    MapEntity* entity = _entity;
    if (entity == nullptr) return;
    // Cleared before the callback runs, so a nested Release returns at once.
    _entity = nullptr;
    // The subscription captures this guard, so it must not outlive it.
    entity->OnDestroyEntity().Unsubscribe(_token);
    _token = 0;
    auto release = std::move(_release);
    _release = nullptr;
    if (release && entity->isEnabled()) release(*entity);
}

} // namespace Ecs::Maps
