#pragma once

// The behaviour at a location's place in the map's plan: it shows itself and the location's marker
// while the location's Map entity is visible, and follows the entity's position.

#include "ecs/Map/MapListeners.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/MapMarkerInterfaces.h"
#include "world/map/markers/MapBehaviours.h"
#include "world/map/markers/MapListenerGuard.h"

#include <vector>

namespace Ecs::Maps {

class MapLocationBehaviour final : public Platform::Engine::ABehaviour,
                                   public IMapBehaviour,
                                   public IMapLocationMarker,
                                   public ::Map::IOnVisibleChangedListener,
                                   public ::Map::IOnPositionChangedListener {
public:
    std::vector<Platform::Engine::Ref<AMapChildBehaviour>> _children;
    Plan::LocationId _locationId;

    const std::vector<Platform::Engine::Ref<AMapChildBehaviour>>& Children() const override { return _children; }
    const Plan::LocationId& LocationId() const override { return _locationId; }

    // Visible exactly for a location; listens to the entity's visibility and position, then shows
    // or hides itself once; then links each child in list order.
    void Link(MapEntity& entity) override;
    // Hides the marker of an invisible entity; the behaviour's object is active while it is visible.
    void OnVisibleChanged(MapEntity& entity) override;
    // The marker and the behaviour move to the entity's position; the icon's anchor follows it.
    void OnPositionChanged(MapEntity& entity) override;

protected:
    void OnDestroy() override { _linked.Release(); }

private:
    MapListenerGuard _linked;
};

} // namespace Ecs::Maps
