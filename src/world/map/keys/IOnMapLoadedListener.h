#pragma once

namespace Ecs::Maps {

class MapPlanBehaviour;

// Joins the first round of the map scene's start: called on every one bound in the scene, in
// binding order, with the map's plan once it has announced itself.
class IOnMapLoadedListener {
public:
    virtual ~IOnMapLoadedListener() = default;
    virtual void OnMapLoaded(MapPlanBehaviour& plan) = 0;
};

} // namespace Ecs::Maps
