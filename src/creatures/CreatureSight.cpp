/*
 * Tests whether a straight line between two points meets anything that blocks sight. The layer
 * mask is worked out once, on construction, and the physics object is held by reference, so it
 * must outlive this one.
 */
#include "creatures/CreatureSight.h"

namespace Ecs::Games {

CreatureSight::CreatureSight(Platform::Physics::IPhysics& physics, const Platform::Physics::LayerTable& layers)
    : _physics(physics),
      _checkVisibleMask(layers.GetMask({"Default", "Buildings", "BuildingPlatform", "IgnoreNavmeshNotIgnoreVisible"})) {
}

std::optional<Platform::Physics::RaycastHit> CreatureSight::Linecast(const Platform::Vector3& start,
                                                                     const Platform::Vector3& end) const {
    Platform::Physics::QueryOptions options;
    options.layerMask = _checkVisibleMask;
    // Trigger volumes do not block sight, even on a masked layer.
    options.triggers = Platform::Physics::EQueryTriggerInteraction::Ignore;
    return _physics.Linecast(start, end, options);
}

} // namespace Ecs::Games
