/*
 * Moves a frightened creature away from its threat, and turns a creature on the spot to face its
 * enemy. Flight runs on Goto commands: Update decides when to plan, and RunAway picks a reachable
 * navmesh point and remembers the threat as the vigilant target, which the next plan tries first.
 * The turn runs on time: Enter stores the two angles and a pause whose length is the turn's
 * duration, Update blends between them, and Exit removes both and restores sight and the execution
 * flag.
 */
#include "ai/npc/states/ScaredStates.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/perception/WarinessExtensions.h"
#include "ai/npc/states/NpcStateHelpers.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/CreatureMath.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/math/Mathf.h"
#include "platform/nav/ActiveNavigation.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Fsm {

using Games::GameContextExtensions;
using Platform::Quaternion;
using Platform::Vector3;

// Scared ------------------------------------------------------------------------------------------

void ScaredState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    agent.isVigilant(true);
    agent.isScared(true);
}

void ScaredState::Update(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const ScaredStateSettings& settings = SettingsOf<ScaredStateSettings>(state, "ScaredState");
    // The pause is only asked while the creature walks and is fully alarmed, so an idle creature
    // re-plans without using it up.
    const bool idle = !Handlers::CommandContextExtensions::HasAnyCommand(_commands, agent.id().Value);
    // A walking creature at wariness 0.97 keeps its path; from 0.98 it plans again whenever the
    // pause allows.
    if (idle || (Npc::WarinessExtensions::GetWarinessMaximum(agent) >= Alarmed &&
                 GameContextExtensions::Pause(agent, PauseId, settings.Pause, true, NpcStateHelpers::Now(_time)))) {
        RunAway(settings, agent);
    }
}

void ScaredState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    agent.isMovementInterrupted(true);
    // The pause is stored on the agent, not in this state, so it would otherwise outlast this
    // flight and count towards the next one.
    GameContextExtensions::RemovePause(agent, PauseId);
}

// The remembered threat wins for as long as it exists and lives, even over a heavier one.
GameEntity* ScaredState::FindTarget(GameEntity& agent) const {
    if (agent.hasVigilantTarget()) {
        GameEntity* target = NpcStateHelpers::Find(_game, agent.vigilantTarget().Id);
        if (target != nullptr && !target->isDead()) return target;
    }
    return NpcStateHelpers::HeaviestTarget(_game, agent);
}

Vector3 ScaredState::Destination(const ScaredStateSettings& settings, const Vector3& from, const Vector3& direction) {
    const float distance = settings.Distance.Random(_random);
    // Snapping to the navmesh can shorten the drawn distance, which is why RunAway measures the
    // result again.
    return _navigation.ClosestPointOnNavmesh(_active.Service(), from + direction * distance);
}

void ScaredState::RunAway(const ScaredStateSettings& settings, GameEntity& agent) {
    GameEntity* target = FindTarget(agent);
    if (target == nullptr) {
        // With nobody to flee from, no walk is created either; an idle creature asks again on the
        // next update.
        if (agent.hasVigilantTarget()) agent.RemoveVigilantTarget();
        return;
    }
    const Vector3 position = agent.position().Vector;
    const Vector3 threat = target->position().Vector;
    Vector3 destination = Destination(settings, position, (position - threat).Normalized());
    const float minimum = settings.Distance.Min;
    // Compared as squares. With a minimum of 5, a point that a wall pulled back to 3 units gives 9
    // < 25 and counts as cornered.
    if ((destination - position).SqrMagnitude() < minimum * minimum ||
        !_navigation.AreDestinationReachable(_active.Service(), position, destination)) {
        // Cornered: break past the threat, from a point near the creature.
        const float a = _random.Range(-Jitter, Jitter);
        const float b = _random.Range(-Jitter, Jitter);
        // The shifted start only bends the direction; the distance is still laid off from the
        // creature itself. For a creature at (0, 0) with the threat at (4, 0), a shift of (0, 2)
        // gives the heading (4, -2), about 27 degrees off the straight line.
        const Vector3 start = position + Vector3{a, 0.0f, b};
        destination = Destination(settings, position, (threat - start).Normalized());
    }
    // The second try is tested here for the first time, and for reachability alone, not for the
    // minimum distance. If it fails, no new walk is created.
    if (_navigation.AreDestinationReachable(_active.Service(), position, destination)) {
        CommandEntity& walk =
            Handlers::CommandContextExtensions::CreateCommand(_commands, agent.id().Value, ::Plan::EActionType::Goto);
        walk.AddPosition(destination);
    }
    if (!agent.hasVigilantTarget() || agent.vigilantTarget().Id != target->id().Value)
        agent.ReplaceVigilantTarget(target->id().Value);
}

// Turning to an enemy ----------------------------------------------------------------------------

float TurningToEnemyState::TurnAngle(float fromYaw, float toYaw) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the doubling below. From 350 to 10 degrees it is about -0.985; the absolute value turns that
    // into 10 degrees, doubled to 20, the short way round. The min keeps acos defined when
    // rounding pushes a negative dot just past -1.
    const float dot = Games::CreatureMath::Dot(Games::CreatureMath::Yaw(fromYaw), Games::CreatureMath::Yaw(toYaw));
    // The engine calls two rotations equal when their dot product is this close to 1.
    if (dot > 1.0f - 0.000001f) return 0.0f;
    return 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * Platform::Mathf::Rad2Deg;
}

void TurningToEnemyState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    const GameEntity* target = NpcStateHelpers::HeaviestTarget(_game, agent);
    // Without a target neither component is set, and Update then returns at once.
    if (target == nullptr) return;
    const Vector3 direction = target->position().Vector - agent.position().Vector;
    const float to = Games::CreatureMath::YawOf(Games::CreatureMath::LookRotation(direction));
    const float from = agent.rotation().Angle;
    agent.ReplaceFaceAt(from, to);
    // A quarter turn lasts 90 / 360 + 0.06 = 0.31 seconds, a half turn 0.56.
    agent.ReplacePause(NpcStateHelpers::Now(_time), std::abs(TurnAngle(from, to)) / 360.0f + TurnExtra);
}

namespace {

// The normalised linear blend of two rotations along the shorter arc.
Quaternion Nlerp(const Quaternion& from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
    // arc.
    if (Games::CreatureMath::Dot(from, to) < 0.0f) to = {-to.x, -to.y, -to.z, -to.w};
    const Quaternion blend{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                           from.w + (to.w - from.w) * t};
    const float length = std::sqrt(Games::CreatureMath::Dot(blend, blend));
    // Two unit quaternions cannot get here after the flip, as their blend stays at least about 0.7
    // long; this guards the division against zero input.
    if (length <= 0.0f) return to;
    return {blend.x / length, blend.y / length, blend.z / length, blend.w / length};
}

} // namespace

void TurningToEnemyState::Update(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    if (!agent.hasFaceAt() || !agent.hasPause()) return;
    const auto& pause = agent.pause();
    // A turn whose pause has no length is done at once.
    const float progress = pause.Duration > 0.0f
                               ? std::clamp((NpcStateHelpers::Now(_time) - pause.BeginAt) / pause.Duration, 0.0f, 1.0f)
                               : 1.0f;
    const Quaternion rotation =
        Nlerp(Games::CreatureMath::Yaw(agent.faceAt().From), Games::CreatureMath::Yaw(agent.faceAt().To), progress);
    // Movement desire and rotation come from the same blend, so body and heading stay aligned
    // during the turn.
    agent.ReplaceMovementDesireLerp(rotation * Vector3::Forward());
    agent.ReplaceRotation(Games::CreatureMath::YawOf(rotation));
}

void TurningToEnemyState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    if (agent.hasPause()) agent.RemovePause();
    if (agent.hasFaceAt()) agent.RemoveFaceAt();
    if (UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value)) {
        if (sheet->hasNpcCharacter() && sheet->npcCharacter().Parameters)
            GameContextExtensions::SetVisionToNormal(agent, *sheet->npcCharacter().Parameters);
        // The flag that sleep switched off returns to the database value rather than to plain
        // true, so a kind that can't be executed stays that way.
        if (agent.hasNpc()) sheet->isExecutable(_database.GetNpc(agent.npc().Id).IsExecutable);
    }
    agent.isSleeping(false);
}

} // namespace Ecs::Fsm
