#pragma once

#include "platform/math/Vector3.h"

namespace Ecs::Building {

// Where a piece stood and how it was turned (degrees about the vertical axis) when last applied.
struct BuildingSnapshot {
    Platform::Vector3 Position{};
    float Rotation = 0.0f;

    friend bool operator==(const BuildingSnapshot&, const BuildingSnapshot&) = default;
};

} // namespace Ecs::Building
