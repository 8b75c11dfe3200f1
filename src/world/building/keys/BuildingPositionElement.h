#pragma once

#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingId.h"

#include <memory>
#include <utility>

namespace Ecs::Building {

// A place remembered for a piece id: where it stands and its angle in degrees about the vertical
// axis. The components share these by reference and change them in place; the save record keeps
// copies.
struct BuildingPositionElement {
    BuildingPositionElement() = default;
    BuildingPositionElement(BuildingId id, const Platform::Vector3& position, float angle)
        : Id(std::move(id)), Position(position), Angle(angle) {}

    BuildingId Id;
    Platform::Vector3 Position{};
    float Angle = 0.0f;
};

using BuildingPositionElementRef = std::shared_ptr<BuildingPositionElement>;

} // namespace Ecs::Building
