/*
 * Finds whom an agent attacks and works out ground-plane headings in degrees; the functions keep
 * no state, so each can be called on its own.
 */
#include "commands/states/weapons/WeaponStateSupport.h"

#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

#include <cmath>

namespace Ecs::Humans::States {

namespace {

using Platform::Mathf;
using Platform::Quaternion;
using Platform::Vector3;

Quaternion YawRotation(float yaw) { return Quaternion::AngleAxis(yaw, Vector3::Up()); }

float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

} // namespace

GameEntity* WeaponStateSupport::FindTarget(GameContext& game, const GameEntity& agent, const CommandEntity& command) {
    // An AttackTarget settles the search: when its creature is gone, the command's Target is not
    // tried.
    if (agent.hasAttackTarget()) return GetEntityWithId(game, agent.attackTarget().Id);
    if (command.hasTarget()) return GetEntityWithId(game, command.target().Id);
    return nullptr;
}

std::optional<float> WeaponStateSupport::LookYaw(const Vector3& from, const Vector3& to) {
    const Vector3 direction{to.x - from.x, 0.0f, to.z - from.z};
    if (direction.Normalized() == Vector3::Zero()) return std::nullopt;
    // atan2 takes x before z, so +z is 0 and +x is 90; a direction of (-1, 0, 0) gives -90, which
    // Repeat lifts to 270.
    return Mathf::Repeat(std::atan2(direction.x, direction.z) * Mathf::Rad2Deg, 360.0f);
}

// A plain average fails across 0: for 350 and 10 it gives 180, while this gives 0.
float WeaponStateSupport::HalfwayYaw(float fromYaw, float toYaw) {
    const Quaternion from = YawRotation(fromYaw);
    Quaternion to = YawRotation(toYaw);
    // The same turn either way round: take the one along the shorter arc.
    if (Dot(from, to) < 0.0f) to = {-to.x, -to.y, -to.z, -to.w};
    // Half-way along the arc between two unit rotations is the direction of their sum.
    const float y = from.y + to.y;
    const float w = from.w + to.w;
    if (y == 0.0f && w == 0.0f) return Mathf::Repeat(fromYaw, 360.0f);
    // y and w are sums of sines and cosines of half the yaw, hence the doubling. For 0 and 90 they
    // are 0.707 and 1.707, an angle of 22.5, which gives 45.
    return Mathf::Repeat(2.0f * std::atan2(y, w) * Mathf::Rad2Deg, 360.0f);
}

} // namespace Ecs::Humans::States
