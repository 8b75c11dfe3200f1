#pragma once

#include "combat/projectiles/EProjectileEffect.h"

namespace Ecs::Combat {

struct CombatContextExtensions {
    // Whether the effect is shown by a pooled scene object: every kind but the camera impulse.
    static constexpr bool HasPrefab(EProjectileEffect effect) { return effect != EProjectileEffect::Impulse; }
};

} // namespace Ecs::Combat
