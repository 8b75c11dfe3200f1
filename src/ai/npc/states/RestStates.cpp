/*
 * Strips a creature of its senses, commands and place in the world as it falls asleep, is taken
 * captive or dies, and gives part of that back as it wakes; all the work happens on entering or
 * leaving a state. What sleep takes away returns in stages: sight and the health bar on leaving
 * sleep, the push force on leaving the waking state. Captivity and death hand nothing back.
 * Lookups in the other contexts can come back null, so each result is tested before use.
 */
#include "ai/npc/states/RestStates.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/states/NpcStateHelpers.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/CreatureMath.h"
#include "creatures/views/animation/AnimationEventSystems.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"

namespace Ecs::Fsm {

using Games::GameContextEnemyExtensions;
using Games::GameContextExtensions;
using WorldCanvas::WorldCanvasExtensions;

// Asleep ------------------------------------------------------------------------------------------

void SleepingState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    // Neither Exit below nor WakingUpState clears this flag; TurningToEnemyState::Exit does.
    agent.isSleeping(true);
    if (agent.hasStartLongAnimationOnSpawn()) {
        const Games::LongAnimationEntry entry = _animations.Get(agent.startLongAnimationOnSpawn().Value);
        agent.ReplaceAnimationClipLoop(entry.Enter, entry.Loop);
    }
    // A sleeper can't be finished by an execution.
    if (UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value)) sheet->isExecutable(false);
    if (agent.hasPushForce()) agent.RemovePushForce();
    // Undone by SetVisionToNormal in Exit, which needs the parameters on the creature's umpire
    // entity.
    GameContextExtensions::SetBlind(agent);
    WorldCanvasExtensions::ChangeHealthBarVisibility(_worldCanvas, agent.id().Value, false);
}

// The push force comes back with waking up, the execution flag with the turn towards the enemy.
void SleepingState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    agent.isVigilant(true);
    WorldCanvasExtensions::ChangeHealthBarVisibility(_worldCanvas, agent.id().Value, true);
    if (agent.hasAnimationClipLoop()) agent.RemoveAnimationClipLoop();
    const UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value);
    // Without an umpire entity or its parameters there are no vision values to restore, and the
    // creature leaves this state still blind. TurningToEnemyState::Exit makes the same attempt
    // again.
    if (sheet != nullptr && sheet->hasNpcCharacter() && sheet->npcCharacter().Parameters)
        GameContextExtensions::SetVisionToNormal(agent, *sheet->npcCharacter().Parameters);
}

// Waking ------------------------------------------------------------------------------------------

void WakingUpState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    // A spawn point that names no structure, or an animation without an end, plays nothing.
    const StructureEntity* point =
        agent.hasSpawnPoint() ? GetEntityWithName(_structures, agent.spawnPoint().Value) : nullptr;
    // The animation is looked up through the spawn point here, while SleepingState::Enter reads
    // the agent's own component. The two have to name the same entry for the end clip to match the
    // loop.
    if (point == nullptr || !point->hasStartLongAnimationOnSpawn()) return;
    const Games::LongAnimationEntry entry = _animations.Get(point->startLongAnimationOnSpawn().Value);
    if (entry.End) GameContextExtensions::SetAnimationClip(agent, Clip, entry.End, NpcStateHelpers::Now(_time));
}

void WakingUpState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    agent.isWokeUp(true);
    // The force is read afresh from the database, not remembered from before the sleep, so a value
    // changed at run time is not kept. An agent that already has a force keeps it.
    if (!agent.hasPushForce() && agent.hasNpc()) agent.AddPushForce(_database.GetNpc(agent.npc().Id).PushForce);
    agent.ReplaceAnimationClip(Stop, nullptr);
}

// Captive -----------------------------------------------------------------------------------------

void ImmobilizedState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    agent.isAttacks(false);
    if (agent.hasAttackTarget()) agent.RemoveAttackTarget();
    agent.ReplaceTeam(Umpire::ETeam::Unselectable);
    GameContextEnemyExtensions::Clear(agent);
    if (agent.hasMovementDesire()) agent.RemoveMovementDesire();
    if (agent.hasPushForce()) agent.RemovePushForce();
    agent.isFsm(false);
    Handlers::CommandContextExtensions::RemoveCommands(_commands, agent);
    // The stripping above is complete by now. A missing capturer, captor or holding place
    // therefore only means that the agent stays where it stands.
    if (!agent.hasCapturer()) return;
    const StructureEntity* captor = GetEntityWithId(_structures, agent.capturer().Id);
    if (captor == nullptr || !captor->hasCapturedNpcTransform()) return;
    const Platform::Engine::SceneObject* holding = captor->capturedNpcTransform().Reference.Get();
    if (holding == nullptr) return;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*holding);
    agent.ReplacePosition(pose.position);
    // Positions carry over whole, but of the rotation just the heading survives; a tilted holding
    // place does not tilt the captive.
    agent.ReplaceRotation(Games::CreatureMath::YawOf(pose.rotation));
}

// Dead --------------------------------------------------------------------------------------------

void DeadState::Enter(FsmEntity& fsm, FsmStateEntity&, GameEntity& agent) {
    if (agent.hasAnimationPlayer())
        Games::RequestAnimationClip(agent, Clip, _animations.Get(Humans::Enums::EHumanAnimatorAction::Die),
                                    NpcStateHelpers::Now(_time));
    // The player's own team keeps its senses and its place.
    if (agent.hasTeam() && agent.team().Value != Umpire::ETeam::Player) {
        // An agent without a team skips this block as well, so its spawn point stays occupied and
        // its senses stay as they were.
        if (agent.hasSpawnPoint()) {
            if (StructureEntity* point = GetEntityWithName(_structures, agent.spawnPoint().Value))
                point->isOccupied(false);
        }
        GameContextEnemyExtensions::Clear(agent);
    }
    agent.isAttacks(false);
    agent.isDead(true);
    agent.isFsm(false);
    agent.isExecuted(false);
    // This stops the state machine entity itself, whereas isFsm above is a flag on the agent.
    fsm.isActive(false);
    Handlers::CommandContextExtensions::RemoveCommands(_commands, agent);

    // Thrown away from the killer; a death by script, or a killer that is gone, falls where it lies.
    Platform::Vector3 from = agent.position().Vector;
    const UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value);
    // Null stands for three cases at once: no umpire entity, no damage component, or a component
    // whose list pointer is empty.
    const auto* records = sheet != nullptr && sheet->hasAppliedDamage() ? sheet->appliedDamage().List.get() : nullptr;
    if (records != nullptr && !records->empty()) {
        // The last record in the list is taken as the killing blow, so the list has to stay in the
        // order the damage was applied.
        const GameEntity* killer = NpcStateHelpers::Find(_game, records->back().Applicator);
        if (killer != nullptr && killer->hasPosition()) from = killer->position().Vector;
    }
    agent.ReplaceRagdoll(Games::ERagdollState::Enabled);
    agent.ReplaceRagdollTargetPosition(from);
}

} // namespace Ecs::Fsm
