#pragma once

// Least stand-in: the Combat components need this key type now; the projectile database completes it.

#include "ecs/keys/AStringId.h"

namespace Ecs::Combat {

// A projectile database entry.
struct ProjectileId : Ecs::Keys::AStringId<ProjectileId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Combat
