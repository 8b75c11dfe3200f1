/*
 * Holds the helpers the human states share: the command's status, the agent's one pause timer,
 * rotation arithmetic and the stopping of a walk. Timer start and test both read the clock through
 * Now, so they must stay on it together. The functions keep no state of their own; what they
 * change lives on the entities.
 */
#include "commands/states/HumanStateRules.h"

#include "creatures/CreatureMath.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Humans::States {

using Enums::EStateStatus;
using Platform::Quaternion;

// A command without a status is neither failed nor running.
bool HumanStateRules::IsFailed(const CommandEntity& command) {
    return command.hasStateStatus() && command.stateStatus().Value == EStateStatus::Failure;
}

bool HumanStateRules::IsRunning(const CommandEntity& command) {
    return command.hasStateStatus() && command.stateStatus().Value == EStateStatus::Running;
}

void HumanStateRules::Fail(CommandEntity& command) { command.ReplaceStateStatus(EStateStatus::Failure); }

float HumanStateRules::Now(const Platform::Engine::ITime& time) {
    return static_cast<float>(time.RealtimeSinceStartup());
}

void HumanStateRules::AddPause(GameEntity& agent, float duration, const Platform::Engine::ITime& time) {
    agent.ReplacePause(Now(time), duration);
}

bool HumanStateRules::IsPauseComplete(const GameEntity& agent, const Platform::Engine::ITime& time) {
    // A timer someone else took away holds nothing back.
    if (!agent.hasPause()) return true;
    const auto& pause = agent.pause();
    // The length is tested first, so the -1 that FaceAtHumanState passes for a needless turn is
    // over at once.
    return pause.Duration <= 0.0f || pause.Complete(Now(time));
}

void HumanStateRules::RemovePause(GameEntity& agent) {
    if (agent.hasPause()) agent.RemovePause();
}

float HumanStateRules::AngleBetween(float fromYaw, float toYaw) {
    const float dot = Games::CreatureMath::Dot(Games::CreatureMath::Yaw(fromYaw), Games::CreatureMath::Yaw(toYaw));
    // Equal rotations within rounding: no turn is owed.
    if (std::abs(dot) > 0.999999f) return 0.0f;
    // Opposite signs of a quaternion mean the same rotation, hence the absolute value. Headings 0
    // and 90 have a dot of about 0.707, whose arc cosine is 45 degrees, doubled to 90. The cap
    // keeps rounding from pushing acos out of its domain.
    return 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * Platform::Mathf::Rad2Deg;
}

Quaternion HumanStateRules::Lerp(const Quaternion& from, const Quaternion& to, float amount) {
    const float t = Platform::Mathf::Clamp01(amount);
    // The other sign of the same rotation is nearer: blending towards it takes the short way.
    const float sign = Games::CreatureMath::Dot(from, to) < 0.0f ? -1.0f : 1.0f;
    const Quaternion blend{from.x + (sign * to.x - from.x) * t, from.y + (sign * to.y - from.y) * t,
                           from.z + (sign * to.z - from.z) * t, from.w + (sign * to.w - from.w) * t};
    // A straight blend is shorter than its ends: halfway between perpendicular unit quaternions
    // the length is about 0.707, so it is scaled back to 1.
    const float length = std::sqrt(blend.x * blend.x + blend.y * blend.y + blend.z * blend.z + blend.w * blend.w);
    if (length <= 0.0f) return Quaternion::Identity();
    return {blend.x / length, blend.y / length, blend.z / length, blend.w / length};
}

void HumanStateRules::StopWalk(GameEntity& agent) {
    agent.isDestinationReached(false);
    // The flag stays set after the stop, so the next walk has to clear it before it tests for an
    // end.
    agent.isMovementInterrupted(true);
    if (agent.hasDestination()) agent.RemoveDestination();
}

} // namespace Ecs::Humans::States
