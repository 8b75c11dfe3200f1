#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "world/building/keys/EGroundMask.h"

namespace Ecs::Building {

// One box of a placement rule, in the piece's own frame, and the kind of ground looked for inside it.
// The colour is shown only while authoring.
struct BoundsMask {
    Platform::Bounds Bounds{};
    EGroundMask Mask = EGroundMask::Air;
    Platform::Color Color{};
};

} // namespace Ecs::Building
