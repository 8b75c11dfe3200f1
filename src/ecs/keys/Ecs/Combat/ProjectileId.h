#pragma once

// Least stand-in: the Combat components need this key type now; the projectile database completes it.

#include "core/ids/AId.h"

namespace Ecs::Combat {

// A projectile database entry.
struct ProjectileId : Gaming::AId<ProjectileId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Combat
