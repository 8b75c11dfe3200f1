#pragma once

#include "combat/projectiles/ProjectileEntry.h"
#include "combat/projectiles/RaycastData.h"
#include "ecs/Game/GameFwd.h"
#include "platform/core/Random.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Queries.h"

#include <array>
#include <cstddef>
#include <span>

namespace Platform::Engine {
class SceneObject;
}

namespace Ecs::Combat {

// Where a flight arrives and after how many seconds.
struct ProjectileMovement {
    Platform::Vector3 Point;
    float Duration = 0.0f;
};

// The flight maths of thrown and launched projectiles, all static.
struct ProjectileHelper {
    static constexpr float Gravity = 9.8f;
    static constexpr Platform::Vector3 GravityVector{0.0f, -Gravity, 0.0f};
    static constexpr std::size_t CollisionSlots = 5;

    // The one buffer every cast writes into, so no cast allocates; hits past the fifth are not
    // seen. Main thread only, like every flight; its contents last until the next cast.
    static inline std::array<Platform::Physics::RaycastHit, CollisionSlots> Collisions{};

    // The creature's walking velocity on the ground: its wished direction, normalised, at its
    // current forward speed; zero while it wishes to go nowhere.
    static Platform::Vector3 GetAgentVelocity(const GameEntity& target);

    // The launch velocity at effect.Speed that meets the creature where it will be: at its feet
    // with gravity, at its upper body without. A failed aim is logged and its velocity returned.
    static Platform::Vector3 GetProjectileVelocity(const GameEntity& target,
                                                   const Platform::Vector3& projectilePosition,
                                                   const ProjectileEffectEntry& effect, bool hasGravity,
                                                   Platform::IRandom& random);

    // The hits of one cast from position along direction, not counting the ignored object's. A
    // line cast reaches |direction| x deltaTime, a sphere or box cast RaycastRadius. A zero
    // direction (a paused frame) hits nothing. An unknown cast type throws.
    static int Raycast(Platform::Physics::IPhysics& physics, float deltaTime, const Platform::Vector3& position,
                       const Platform::Vector3& direction, const RaycastData& data,
                       const Platform::Engine::SceneObject* ignoredObject);

    // count when there is no ignored object; else how many of the first count hits are on
    // other objects.
    static int GetCountExcludingIgnoredObject(int count, std::span<const Platform::Physics::RaycastHit> hits,
                                              const Platform::Engine::SceneObject* ignoredObject);

    // Where the projectile arrives and when: a simulated throw with gravity; without, the
    // target's spot, led along its walk when the two ground paths cross within a second.
    static ProjectileMovement CalculateProjectileMovementData(const Platform::Vector3& initialPosition,
                                                              const Platform::Vector3& projectileVelocity,
                                                              const GameEntity& target,
                                                              const Platform::Vector3& targetPosition,
                                                              const ProjectileEffectEntry& effect, bool hasGravity,
                                                              int targetFrameRate);

    // The throw stepped one frame at the target frame rate at a time until it falls to the target's
    // height. targetFrameRate is above 0.
    static ProjectileMovement SimulateProjectileWithGravityMovement(const Platform::Vector3& initialPosition,
                                                                    const Platform::Vector3& targetPosition,
                                                                    const Platform::Vector3& projectileVelocity,
                                                                    float speedMultiplier, int targetFrameRate);
};

} // namespace Ecs::Combat
