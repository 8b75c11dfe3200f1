/*
 * Turns creatures by blending between two headings against the agent's pause timer, or by setting
 * the heading outright. A timed turn stores its start and end in FaceAt and its length in the
 * pause; StepTurn reads both on each test and EndTurn removes both. The heading and noise states
 * share these two helpers and differ in where the target heading comes from.
 */
#include "commands/states/FacingStates.h"

#include "ai/navigation/GoToPointSettings.h"
#include "commands/states/HumanStateRules.h"
#include "creatures/CreatureMath.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace Ecs::Humans::States {

using Games::CreatureMath::LookRotation;
using Games::CreatureMath::Yaw;
using Games::CreatureMath::YawOf;
using Platform::Vector2;
using Platform::Vector3;
using Rules = HumanStateRules;

// The sign of the angle does not matter: 90 or -90 degrees gives 0.25 + 0.06 = 0.31 seconds.
float TurnSpeed::DurationOf(float degrees) { return std::abs(degrees) / DegreesPerSecond + OneFrame; }

bool FaceAtHumanState::StepTurn(GameEntity& agent, const CommandEntity& command, const Platform::Engine::ITime& time) {
    if (!Rules::IsRunning(command) || Rules::IsPauseComplete(agent, time)) return true;
    // Another state took the turn away: nothing is left to blend.
    if (!agent.hasFaceAt()) return false;
    // Reading the pause needs no test here, because a missing one counts as complete and has
    // returned above.
    const float progress = static_cast<float>(agent.pause().EstimatePercentage(Rules::Now(time)));
    const Platform::Quaternion facing = Rules::Lerp(Yaw(agent.faceAt().From), Yaw(agent.faceAt().To), progress);
    agent.ReplaceMovementDesireLerp(facing * Vector3::Forward());
    agent.ReplaceRotation(YawOf(facing));
    return false;
}

// Both parts are optional: a turn too small to make has no FaceAt, and a failed noise turn has
// neither.
void FaceAtHumanState::EndTurn(GameEntity& agent) {
    Rules::RemovePause(agent);
    if (agent.hasFaceAt()) agent.RemoveFaceAt();
}

void FaceAtHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    const float from = agent.rotation().Angle;
    const float to = command.rotation().Angle;
    const float angle = Rules::AngleBetween(from, to);
    // From 350 to 10 the angle is 20 degrees, not 340, so the turn takes about 0.116 seconds.
    if (angle > _settings.RotateIgnoreRadius) {
        agent.AddFaceAt(from, to);
        Rules::AddPause(agent, TurnSpeed::DurationOf(angle), _time);
    } else {
        // Over at once: no turn is worth making.
        Rules::AddPause(agent, -1.0f, _time);
    }
}

bool FaceAtHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    return StepTurn(agent, command, _time);
}

void FaceAtHumanState::Exit(GameEntity& agent, CommandEntity&) { EndTurn(agent); }

void TurnToNoiseSourceState::Enter(GameEntity& agent, CommandEntity& command) {
    if (!agent.hasHearingList() || agent.hearingList().List.empty()) {
        // No timer is started here; StepTurn ends the state at once because the command no longer
        // runs.
        Rules::Fail(command);
        return;
    }
    const Vector3 noise = agent.hearingList().List.front().Position;
    const Vector3 direction = noise - agent.position().Vector;
    const float from = agent.rotation().Angle;
    const float to = YawOf(LookRotation(direction));
    command.ReplaceRotation(to);
    // The heading is fixed now, so later changes to the hearing list do not bend the turn. No
    // ignore radius applies: even a zero angle takes 0.06 seconds.
    agent.AddFaceAt(from, to);
    Rules::AddPause(agent, TurnSpeed::DurationOf(Rules::AngleBetween(from, to)), _time);
}

bool TurnToNoiseSourceState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    return FaceAtHumanState::StepTurn(agent, command, _time);
}

void TurnToNoiseSourceState::Exit(GameEntity& agent, CommandEntity&) { FaceAtHumanState::EndTurn(agent); }

void HardSetRotationHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    agent.ReplaceRotation(command.rotation().Angle);
    agent.ReplaceMovementDesire(Vector2{});
    agent.ReplaceMovementDesireLerp(Vector3{});
}

} // namespace Ecs::Humans::States
