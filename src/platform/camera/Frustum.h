#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"

#include <span>

namespace Platform::Cameras {

// The engine's box test: false only when the box lies wholly behind one of the planes. A box just
// outside a corner of the volume, in front of every plane on its own, still tests true.
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);

} // namespace Platform::Cameras
