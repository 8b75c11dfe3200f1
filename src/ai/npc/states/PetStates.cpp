/*
 * Runs the pet's kennel rest, its injured pose and its two errands near the senior. The methods
 * keep nothing about a pet in the state object: pauses, destination and animation live on the
 * agent, the cooldown on the state entity, and longer actions go out as commands. The kennel state
 * works step by step in Update, whereas each errand issues its commands once in Enter and starts
 * its cooldown in Exit. A chain of commands must be opened with CreateBatch, extended with
 * AddCommand and closed with Finish, all on the same batch state.
 */
#include "ai/npc/states/PetStates.h"

#include "ai/npc/states/CalmStates.h"
#include "ai/npc/states/NpcStateHelpers.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/CreatureMath.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/plan/LocationNavigator.h"

#include <cmath>

namespace Ecs::Fsm {

using Games::GameContextExtensions;
using Handlers::CommandContextExtensions;
using Humans::Enums::EHumanAnimatorAction;
using Humans::Enums::EHumanAnimatorLongAction;
using Humans::Enums::EHumanState;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// The shorter way from one heading to another, in degrees.
float AngleBetween(float from, float to) {
    // fmod keeps the sign of its input, so both directions need wrapping. From 350 to 10 the
    // difference is -340, which becomes 20; from 10 to 350 it is 340, which becomes -20 and is
    // returned as 20. The result lies between 0 and 180.
    const float difference = std::fmod(to - from, 360.0f);
    const float wrapped =
        difference > 180.0f ? difference - 360.0f : (difference < -180.0f ? difference + 360.0f : difference);
    return std::abs(wrapped);
}

// Reads through the errands' common base, so either settings class will do. Both errands call it
// from Exit without a condition, so the cooldown also starts when Enter found nothing to do.
void SetCooldown(FsmStateEntity& state) {
    state.ReplaceStateCooldown(SettingsOf<PetErrandStateSettings>(state, "PetErrandState").StateCooldown);
}

} // namespace

// The kennel ------------------------------------------------------------------------------------------

void PetInKennelState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<PetInKennelStateSettings>(state, "PetInKennelState");
    // A walk pause left from an earlier stay would otherwise hold back the first plan.
    GameContextExtensions::RemovePause(agent, settings.PauseForWalkId);
}

void PetInKennelState::Update(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<PetInKennelStateSettings>(state, "PetInKennelState");
    const float now = NpcStateHelpers::Now(_time);
    // The pause is consulted only while the pet is still walking; once it has arrived, the kennel
    // check follows without waiting for it.
    if (!agent.isDestinationReached() &&
        !GameContextExtensions::Pause(agent, settings.PauseForWalkId, Pause, true, now))
        return;
    // Made once: the id's text is too long for a short string, and this runs every frame.
    static const Building::BuildingId kennelId(KennelBuilding);
    const StructureEntity* kennel = _navigator.GetFirstBuildingStructure(kennelId);
    if (kennel == nullptr || !kennel->hasPosition()) return;
    // Points from the kennel to the pet, and serves both as the side to stand on and as the
    // direction to face.
    const Vector3 offset = agent.position().Vector - kennel->position().Vector;
    // SitDistance is compared with a squared length, so it is itself in squared units.
    // SpotDistance squared must stay below it, or the pet would reach its spot and never sit.
    if (offset.SqrMagnitude() < SitDistance) {
        if (agent.hasPause() || !GameContextExtensions::Pause(agent, settings.PauseForSitId, Pause, true, now)) return;
        Sit(agent, offset);
        return;
    }
    // The spot lies on the pet's own side of the kennel. With the kennel at x 10 and the pet at x
    // 16, the direction is +1 along x and the pet heads for 10 plus SpotDistance.
    agent.ReplaceDestination(kennel->position().Vector + offset.Normalized() * SpotDistance);
}

void PetInKennelState::Sit(GameEntity& agent, const Vector3& away) {
    // Already sitting: another command would only start the same pose again.
    if (agent.hasAnimationLong() && agent.animationLong().Action == EHumanAnimatorLongAction::DogSit) return;
    const float heading = Games::CreatureMath::YawOf(Games::CreatureMath::LookRotation(away));
    const ::InstanceId owner = agent.id().Value;
    if (AngleBetween(agent.rotation().Angle, heading) < FacingTolerance) {
        CommandEntity& sit = CommandContextExtensions::CreateCommand(_commands, _batches, owner,
                                                                     EHumanState::LongAnimationPlain, false, -1);
        sit.AddAnimationLong(EHumanAnimatorLongAction::DogSit);
        sit.AddDuration(SitDuration);
        return;
    }
    // AddCommand is given no owner and relies on the batch opened here, so the turn has to be
    // created first and the sit added before Finish.
    CommandEntity& turn = CommandContextExtensions::CreateBatch(_commands, _batches, owner, EHumanState::FaceAt, false);
    turn.AddRotation(heading);
    CommandEntity& sit = CommandContextExtensions::AddCommand(_commands, _batches, EHumanState::LongAnimationPlain);
    sit.AddAnimationLong(EHumanAnimatorLongAction::DogSit);
    sit.AddDuration(SitDuration);
    CommandContextExtensions::Finish(_batches);
}

void PetInKennelState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    CommandContextExtensions::RemoveCommands(_commands, agent);
    // Left in place, the DogSit animation would make Sit return early on the next stay.
    if (agent.hasAnimationLong()) agent.RemoveAnimationLong();
}

// Injured -----------------------------------------------------------------------------------------

void PetInjuredState::Update(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    if (!agent.hasOperate()) return;
    // Tests a single bit, so the pose is also taken when other operate flags are set beside Dead.
    if ((static_cast<std::int32_t>(agent.operate().Type) & static_cast<std::int32_t>(Games::EGameOperate::Dead)) == 0)
        return;
    agent.ReplaceAnimationClip(DeathClip, {});
}

// The errand beside the player --------------------------------------------------------------------

void PetSearchForDeadIdleState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    // A pet that still has commands of its own is left to them, and no errand is queued on top.
    if (!GetEntitiesWithOwner(_commands, agent.id().Value).Empty()) return;
    // The blueprints enter the errand only with a senior; without one there is no spot.
    if (!agent.hasSenior()) return;
    const GameEntity* senior = NpcStateHelpers::Find(_game, agent.senior().Id);
    if (senior == nullptr) return;
    // Normalizing keeps only the direction, so the distance alone decides how far out the spot is.
    // A draw of (0.3, 0.4) becomes (0.6, 0.8), and at distance 0.5 the spot is 0.3 and 0.4 from
    // the senior, at the senior's height.
    const Vector2 circle = RandomInsideUnitCircle(_random).Normalized();
    const float distance = _random.Range(0.5f, 1.0f);
    const Vector3 spot = senior->position().Vector + Vector3{circle.x, 0.0f, circle.y} * distance;
    CommandEntity& walk =
        CommandContextExtensions::CreateBatch(_commands, _batches, agent.id().Value, EHumanState::Goto, false);
    walk.AddPosition(spot);
    CommandEntity& eat = CommandContextExtensions::AddCommand(_commands, _batches, EHumanState::Animation);
    eat.AddAnimation(EHumanAnimatorAction::Eat);
    CommandContextExtensions::Finish(_batches);
}

void PetSearchForDeadIdleState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity&) { SetCooldown(state); }

// Marking an item ---------------------------------------------------------------------------------

void PetSearchForItemIdleState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    const GameEntity* senior = agent.hasSenior() ? NpcStateHelpers::Find(_game, agent.senior().Id) : nullptr;
    if (senior == nullptr) return;
    const Vector3 pet = agent.position().Vector;
    const Vector3 player = senior->position().Vector;
    // The first item that passes is taken, not the nearest, and the loop ends there, so one entry
    // marks at most one item.
    for (ActionsEntity* item : GetEntitiesWithAction(_actions, ::Plan::EActionType::PickUpFloor)) {
        if (!item->hasPosition() || !item->hasId() || item->isMarked()) continue;
        // An item without a visibility component counts as visible.
        if (item->hasActionVisibility() && !Structures::ActionRules::IsVisible(item->actionVisibility().Type)) continue;
        const Vector3 at = item->position().Vector;
        if ((at - pet).SqrMagnitude() > PetRange * PetRange) continue;
        // The item must be near both the pet and the senior; one lying exactly at either range
        // still passes.
        if ((at - player).SqrMagnitude() > SeniorRange * SeniorRange) continue;
        // Marked before the command is made, so a later entry skips this item even if the command
        // has not run yet.
        item->isMarked(true);
        CommandEntity& mark =
            CommandContextExtensions::CreateCommand(_commands, agent.id().Value, ::Plan::EActionType::PetMark);
        mark.AddTarget(item->id().Value);
        return;
    }
}

void PetSearchForItemIdleState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity&) { SetCooldown(state); }

} // namespace Ecs::Fsm
