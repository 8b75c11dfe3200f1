#pragma once

// What the map scene's start needs of its location markers: the marker behaviour the plan places at
// each location, and the pool of the markers laid over the map.

#include "startup/scenes/keys/LocationId.h"

class MapEntity;

namespace Platform::Ui {
class RectTransform;
}

namespace Ecs::Maps {

// A location's marker behaviour on the map's plan.
class IMapLocationMarker {
public:
    virtual const Plan::LocationId& LocationId() const = 0;
    // Links the marker to its Map entity, then each of its children in list order.
    virtual void Link(MapEntity& entity) = 0;

protected:
    ~IMapLocationMarker() = default;
};

// The pool of the markers laid over the map.
class ILocationMarkerPool {
public:
    // A marker from the pool under parent, linked to the location, which adds the location's
    // IconBehaviour and LocationPanel.
    virtual void SpawnLinked(Platform::Ui::RectTransform& parent, MapEntity& location) = 0;

protected:
    ~ILocationMarkerPool() = default;
};

} // namespace Ecs::Maps
