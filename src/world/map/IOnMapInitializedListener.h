#pragma once

namespace Ecs::Maps {

// Joins the second round of the map scene's start: called on every one bound in the scene, in
// binding order, once the map plan has been initialized.
class IOnMapInitializedListener {
public:
    virtual ~IOnMapInitializedListener() = default;
    virtual void OnMapInitialized() = 0;
};

} // namespace Ecs::Maps
