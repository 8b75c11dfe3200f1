#pragma once

// Rules every human state keeps: how failure is read and set, the agent's timer and the angle
// between two headings. The weapon and attack states keep them too.

#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/math/Quaternion.h"

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Humans::States {

struct HumanStateRules {
    // The command has failed (or a newer batch replaced it): work done in Exit is skipped.
    static bool IsFailed(const CommandEntity& command);
    static bool IsRunning(const CommandEntity& command);
    static void Fail(CommandEntity& command);

    // Real seconds since start: the unscaled clock that keeps running while the game is paused.
    static float Now(const Platform::Engine::ITime& time);
    // Starts the agent's timer now. A creature holds at most one: one left behind by a state that
    // threw is replaced, so the next state of the agent still gets its own.
    static void AddPause(GameEntity& agent, float duration, const Platform::Engine::ITime& time);
    // Done when the agent has no timer, when it has no length at all (a wait of no length is over
    // from its start on, as its progress says), or once more than its duration has passed.
    static bool IsPauseComplete(const GameEntity& agent, const Platform::Engine::ITime& time);
    static void RemovePause(GameEntity& agent);

    // The angle in degrees between the turns about the up axis by the two headings: 0 when the two
    // rotations are equal, else 2 acos(min(|dot|, 1)).
    static float AngleBetween(float fromYaw, float toYaw);
    // The shorter-way linear blend of two rotations, normalised; amount is clamped to 0..1.
    static Platform::Quaternion Lerp(const Platform::Quaternion& from, const Platform::Quaternion& to, float amount);

    // A walk that did not end well: the agent stops and keeps no destination.
    static void StopWalk(GameEntity& agent);
};

} // namespace Ecs::Humans::States
