#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Queries.h"

#include <optional>

namespace Ecs::Games {

// Lines of sight between creatures: one physics line cast between eye points against the layers
// that block sight, trigger colliders ignored. The mask is fixed once from the layer table when the
// object is made, and the object lives as long as the physics it casts in.
class CreatureSight {
public:
    // The eye height added to both ends of a line of sight.
    static constexpr Platform::Vector3 HumanHeight{0.0f, 1.6f, 0.0f};

    // Throws when the layer table lacks one of the sight layers.
    CreatureSight(Platform::Physics::IPhysics& physics, const Platform::Physics::LayerTable& layers);

    Platform::Physics::LayerMask CheckVisibleMask() const { return _checkVisibleMask; }

    // The first blocking hit between the two points, none when the line is clear.
    std::optional<Platform::Physics::RaycastHit> Linecast(const Platform::Vector3& start,
                                                          const Platform::Vector3& end) const;

private:
    Platform::Physics::IPhysics& _physics;
    Platform::Physics::LayerMask _checkVisibleMask;
};

} // namespace Ecs::Games
