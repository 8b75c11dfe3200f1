#pragma once

#include "combat/projectiles/ProjectileEntry.h"
#include "ecs/Game/GameFwd.h"
#include "platform/core/Random.h"
#include "platform/math/Vector3.h"

namespace Ecs::Combat {

// The flight maths of thrown and launched projectiles, all static.
struct ProjectileHelper {
    static constexpr float Gravity = 9.8f;

    // The creature's walking velocity on the ground: its wished direction, normalised, at its
    // current forward speed; zero while it wishes to go nowhere.
    static Platform::Vector3 GetAgentVelocity(const GameEntity& target);

    // The launch velocity at effect.Speed that meets the creature where it will be: at its feet
    // with gravity, at its upper body without. A failed aim is logged and its velocity returned.
    static Platform::Vector3 GetProjectileVelocity(const GameEntity& target,
                                                   const Platform::Vector3& projectilePosition,
                                                   const ProjectileEffectEntry& effect, bool hasGravity,
                                                   Platform::IRandom& random);
};

} // namespace Ecs::Combat
