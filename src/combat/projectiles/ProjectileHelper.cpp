#include "combat/projectiles/ProjectileHelper.h"

#include "core/math/ProjectileUtilities.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "services/logging/D.h"

#include <cstdio>

namespace Ecs::Combat {

using Platform::Vector3;

Vector3 ProjectileHelper::GetAgentVelocity(const GameEntity& target) {
    // A creature that cannot walk (a turret) has no wish to go anywhere.
    if (!target.hasMovementDesire() || !target.hasMovementTangentSpeed()) return Vector3::Zero();
    // A zero wish normalises to zero, never to a NaN that would poison the aim.
    const Platform::Vector2 direction = target.movementDesire().Direction.Normalized();
    const float speed = target.movementTangentSpeed().Forward;
    return Vector3{direction.x, 0.0f, direction.y} * speed;
}

Vector3 ProjectileHelper::GetProjectileVelocity(const GameEntity& target, const Vector3& projectilePosition,
                                                const ProjectileEffectEntry& effect, bool hasGravity,
                                                Platform::IRandom& random) {
    const Vector3 aim = hasGravity ? target.position().Vector
                                   : ::Ecs::Games::GameContextExtensions::GetUpperBodyPosition(target, random);
    Vector3 velocity;
    const bool found = Zelk::Extensions::ProjectileUtilities::PredictiveAim(
        projectilePosition, effect.Speed, aim, GetAgentVelocity(target), hasGravity ? Gravity : 0.0f, velocity, random);
    const float speed = velocity.Magnitude();
    if (!found || speed < 0.1f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(speed));
        D::Error("[GrenadeProjectileFactory]", "NOT FOUND!", text);
    }
    return velocity;
}

} // namespace Ecs::Combat
