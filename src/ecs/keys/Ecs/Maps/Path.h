#pragma once

// Least stand-in: the Map components need this type now; the world map completes it (with the
// point at a distance along the path).

#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace Ecs::Maps {

// The geometry of a travel path on the world map.
struct Path {
    std::vector<Platform::Vector3> Points;
    float Length = 0.0f; // along the points, world units
};

// Components and queued path points share the one geometry; none of them copies it.
using PathRef = std::shared_ptr<Path>;

} // namespace Ecs::Maps
