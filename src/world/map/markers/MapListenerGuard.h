#pragma once

// What a map behaviour keeps of the entity it registered itself on as a listener: the components
// point at the behaviour without owning it, so a behaviour that goes first takes them back.

#include "ecs/Map/MapEntity.h"

#include <cstdint>
#include <functional>

namespace Ecs::Maps {

class MapListenerGuard {
public:
    MapListenerGuard() = default;
    MapListenerGuard(const MapListenerGuard&) = delete;
    MapListenerGuard& operator=(const MapListenerGuard&) = delete;
    ~MapListenerGuard() { Release(); }

    // Follows the entity until it is destroyed; release runs if the guard lets it go first.
    void Watch(MapEntity& entity, std::function<void(MapEntity&)> release);
    // Runs the release on the entity still followed, and forgets it.
    void Release();

    MapEntity* Entity() const { return _entity; }

private:
    MapEntity* _entity = nullptr;
    std::uint64_t _token = 0;
    std::function<void(MapEntity&)> _release;
};

} // namespace Ecs::Maps
