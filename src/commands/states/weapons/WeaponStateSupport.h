#pragma once

// What the weapon and attack states share: the agent's timer, the target look-up and the turn
// towards a target.

#include "core/ids/InstanceId.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace Ecs::Humans::States {

struct WeaponStateSupport {
    WeaponStateSupport() = delete;

    // A state's timer starts now. One left behind by a state that threw is overwritten, so the next
    // state of the agent still gets its own.
    static void StartPause(GameEntity& agent, float duration, float now);
    static void RemovePause(GameEntity& agent);
    // Done when the agent has no timer, when more than its duration has passed, or when it has no
    // length at all: a wait of no length is over from its start on, as its progress says.
    static bool IsPauseOver(const GameEntity& agent, float now);

    // The creature under attack: the agent's AttackTarget when it has one, else the command's
    // Target; null when that creature is gone or neither names one.
    static GameEntity* FindTarget(GameContext& game, const GameEntity& agent, const CommandEntity& command);

    // The yaw, in degrees, that looks along the ground-plane direction from one point to another;
    // none when the two stand on one vertical line and there is no direction to look along.
    static std::optional<float> LookYaw(const Platform::Vector3& from, const Platform::Vector3& to);
    // The angle between the rotations about the up axis by the two yaws, 0..180 degrees.
    static float AngleBetween(float fromYaw, float toYaw);
    // The yaw half-way along the shorter arc from one yaw to the other, in 0..360.
    static float HalfwayYaw(float fromYaw, float toYaw);
};

} // namespace Ecs::Humans::States
