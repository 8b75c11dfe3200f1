#pragma once

// What only the weapon and attack states share: the target look-up and the turn towards a target.
// The agent's timer and the angle between two headings are the rules every human state keeps
// (HumanStateRules).

#include "core/ids/InstanceId.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace Ecs::Humans::States {

struct WeaponStateSupport {
    WeaponStateSupport() = delete;

    // The creature under attack: the agent's AttackTarget when it has one, else the command's
    // Target; null when that creature is gone or neither names one.
    static GameEntity* FindTarget(GameContext& game, const GameEntity& agent, const CommandEntity& command);

    // The yaw, in degrees, that looks along the ground-plane direction from one point to another;
    // none when the two stand on one vertical line and there is no direction to look along.
    static std::optional<float> LookYaw(const Platform::Vector3& from, const Platform::Vector3& to);
    // The yaw half-way along the shorter arc from one yaw to the other, in 0..360.
    static float HalfwayYaw(float fromYaw, float toYaw);
};

} // namespace Ecs::Humans::States
