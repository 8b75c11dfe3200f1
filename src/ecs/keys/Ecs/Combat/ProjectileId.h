#pragma once

// Least stand-in: the Combat components need this key type now; the projectile database completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Combat {

// A projectile database entry.
struct ProjectileId : Ecs::Keys::AStringId<ProjectileId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Combat
