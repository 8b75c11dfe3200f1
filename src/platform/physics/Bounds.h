#pragma once

#include "platform/math/Bounds.h"

namespace Platform::Physics {

// Collider bounds are the engine's axis-aligned box.
using Bounds = Platform::Bounds;

} // namespace Platform::Physics
