/*
 * Starts, prolongs and ends the steps of creature commands: attacks with a magazine weapon,
 * unlocking and other work on structures, and the moving flag of the go-to-exit presenter. The
 * hooks of a listener pass state to each other through components on the agent, the command and
 * the structure, so what Enter sets is what UntilComplete and Exit later read or undo. A refused
 * attack or unlock puts the Failure status on the command and still gives the agent a pause.
 * Structure work reaches its target in two steps, from the command to an action and from the
 * action to the structure.
 */
#include "commands/listeners/CommandListeners.h"

#include "combat/attack/AttackHelper.h"
#include "combat/weapons/WeaponAnimations.h"
#include "commands/CommandContextExtensions.h"
#include "commands/DefaultPause.h"
#include "commands/listeners/Tools.h"
#include "core/time/Clock.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"
#include "ui/hud/PlayerGoToExitPresenter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Ecs::Handlers {

using Games::EMessageType;
using Games::GameContextExtensions;
using Humans::Enums::EStateStatus;
using ::Storekeeper::Weapons::EWeaponErrorState;

namespace {

// 180 divided by pi, for turning the radians of atan2 into degrees.
constexpr float RadiansToDegrees = 57.29578f;

void Say(GameEntity& agent, const char* key) {
    GameContextExtensions::Speak(agent, EMessageType::Error, key, false, AttackWithMagazineListener::SpeechDuration);
}

} // namespace

// Magazine attack ----------------------------------------------------------------------------------

void AttackWithMagazineListener::Enter(GameEntity& agent, CommandEntity& command) {
    // The active weapon is tested before WeaponOf is called, because WeaponOf reads that component
    // unchecked.
    const bool cooling = agent.hasCooldownAttack() && agent.cooldownAttack().Value;
    ItemsEntity* weapon = agent.hasWeaponActive() ? WeaponOf(agent) : nullptr;
    GameEntity* target = command.hasTarget() ? GetEntityWithId(_game, command.target().Id) : nullptr;
    // The order matters, since PassesWeaponTest makes the agent speak. An agent that is already
    // attacking, has no active weapon or is cooling down is refused before that test, so it fails
    // without a message.
    if (agent.isAttacks() || !agent.hasWeaponActive() || cooling || !PassesWeaponTest(agent, weapon) ||
        target == nullptr || !IsAlive(*target)) {
        Fail(agent, command);
        return;
    }
    // Only the player can perform a finisher; any other agent goes to the normal attack.
    const bool finisher = agent.isPlayer() && _attacks.IsExecution(agent, target->id().Value);
    // Checked before the flag, so a creature without a player is not left marked as attacking.
    if (!agent.hasAnimationPlayer()) {
        const std::string name = agent.hasName() ? agent.name().Value : GameContextExtensions::GetAgentId(&agent);
        throw Platform::Exception(name + " has no animation player behaviour");
    }
    agent.isAttacks(true);
    if (finisher) {
        Finisher(agent, *target);
    } else if (!NormalAttack(agent, *weapon)) {
        // NormalAttack found no clip, so the flag set just above is taken back; left on, it would
        // make the next Enter refuse.
        agent.isAttacks(false);
        Fail(agent, command);
        return;
    }
    // UntilComplete looks the target up through this component rather than through the command, so
    // it is written once the attack has really begun.
    agent.ReplaceAttackTarget(command.target().Id);
}

// Keeps an auto attack going across several shots. Each early return hands back the caller's own
// verdict; only when all those tests are passed does the method hold the command open and, if the
// cooldown allows, fire again.
bool AttackWithMagazineListener::UntilComplete(GameEntity& agent, CommandEntity& command, bool complete) {
    const GameEntity* target = agent.hasAttackTarget() ? GetEntityWithId(_game, agent.attackTarget().Id) : nullptr;
    // A target under a finisher gets no further shots, so the finisher's own end decides.
    if (target != nullptr && target->isExecuted()) return complete;
    // A Failure set further down by a shot without a clip is picked up here on the next test,
    // which ends the repetition.
    if (command.hasStateStatus() && command.stateStatus().Value == EStateStatus::Failure) return complete;
    if (!agent.isAutoAttack()) return complete;
    // NormalAttack sets the state to Running, so another shot has to wait until the current one
    // has been marked Success.
    if (!agent.hasAnimationState() || agent.animationState().Status != EStateStatus::Success) return complete;
    if (!agent.hasAttackTarget()) return complete;
    ItemsEntity* weapon = agent.hasWeaponActive() ? WeaponOf(agent) : nullptr;
    // When the magazine runs dry during auto attack, the agent says so here and the caller's
    // verdict stands again.
    if (!PassesWeaponTest(agent, weapon)) return complete;
    const bool cooling = agent.hasCooldownAttack() && agent.cooldownAttack().Value;
    if (!cooling && (target == nullptr || !target->isDead())) {
        if (!NormalAttack(agent, *weapon)) command.ReplaceStateStatus(EStateStatus::Failure);
    }
    // Overrules even a true verdict, so the command outlives a single clip and also waits out the
    // cooldown between shots.
    return false;
}

void AttackWithMagazineListener::Exit(GameEntity& agent, CommandEntity& command, bool /*success*/) {
    // Cleared before the finisher branch returns, so both ways out leave the agent free to attack
    // again.
    agent.isAttacks(false);
    if (GameEntity* target = command.hasTarget() ? GetEntityWithId(_game, command.target().Id) : nullptr;
        target != nullptr && target->isExecuted()) {
        // The finisher keeps its clip to the end.
        target->isExecuted(false);
        return;
    }
    // The cooldown goes with the command; if it stayed set, the next Enter would be refused as
    // still cooling.
    if (agent.hasCooldownAttack()) agent.RemoveCooldownAttack();
    agent.ReplaceAnimationClip("Stop", nullptr);
    agent.ReplaceAnimationState(EStateStatus::Success);
}

// More than a plain test: a refusal makes the agent speak. A weapon that no longer exists gets the
// same message as a broken one, and the null check has to come first because the bullet check
// dereferences the weapon.
bool AttackWithMagazineListener::PassesWeaponTest(GameEntity& agent, const ItemsEntity* weapon) {
    if (weapon == nullptr || weapon->isBroken()) {
        Say(agent, "Message.WeaponIsBroken");
        return false;
    }
    if (Storekeeper::ItemsContextExtension::CheckWeaponError(*weapon) == EWeaponErrorState::NotEnoughBullets) {
        Say(agent, "Message.NotEnoughBullets");
        return false;
    }
    return true;
}

// Health is kept on the umpire entity with the same id as the creature. A target without an id, an
// umpire entity or a health component counts as not alive.
bool AttackWithMagazineListener::IsAlive(const GameEntity& target) const {
    const UmpireEntity* sheet = target.hasId() ? GetEntityWithId(_umpire, target.id().Value) : nullptr;
    return sheet != nullptr && sheet->hasHealth() && std::abs(sheet->health().Value) >= DeadHealth;
}

// Returns false before anything is changed, so an agent without an attack clip loses no round and
// gets no pause or cooldown. The agent must have an id, which is read unchecked below.
bool AttackWithMagazineListener::NormalAttack(GameEntity& agent, ItemsEntity& weapon) {
    const Games::Weapons::WeaponAnimationRecordRef record =
        agent.hasAnimationWeapon() ? _animations.Get(agent.animationWeapon().Current) : nullptr;
    if (!record || record->Attack.empty()) {
        D::Error("[AttackWithMagazineListener] " + GameContextExtensions::GetAgentId(&agent) +
                 " has no attack clip to play");
        return false;
    }
    UseShot(weapon);
    const auto count = static_cast<int>(record->Attack.size());
    // The empty test above leaves at least one clip to draw from. The chosen entry is dereferenced
    // below, so the list must not hold null clips.
    const Games::AnimationClipRef& clip = record->Attack[static_cast<std::size_t>(_random.Range(0, count))];
    const UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value);
    const float speed =
        sheet != nullptr && sheet->hasCharacter() ? sheet->character().Reference->AttackSpeedMultiplier : 1.0f;
    // Without weapon parameters the duration is 0, and the pause below then lasts only
    // AttackPauseExtra. Without a character on the umpire entity the factor is 1.
    const float duration = (agent.hasWeaponParameters() ? agent.weaponParameters().Duration : 0.0f) * speed;
    const float now = _clock.Time();
    agent.ReplaceAnimationClipWithDuration("Attack", clip, duration);
    // The clip, its events and the pause share one duration, and the events and the pause also
    // share one start time, which keeps them in step.
    GameContextExtensions::AddAnimationEventsFromClip(agent, *clip, duration, now);
    agent.ReplacePause(now, duration + AttackPauseExtra);
    agent.ReplaceAnimationState(EStateStatus::Running);
    // Begins the cooldown with its flag on; Enter and UntilComplete fire no further shot while it
    // stays on.
    agent.ReplaceCooldownAttack(0.0f, true);
    return true;
}

// Spends one round, from the additional magazine first. With 1 round there and 5 in the main one,
// the first shot leaves 0 and 5, the second 0 and 4. Infinite ammo changes neither.
void AttackWithMagazineListener::UseShot(ItemsEntity& weapon) {
    if (weapon.isInfiniteAmmo()) return;
    if (weapon.hasAdditionalWeaponMagazine() && weapon.additionalWeaponMagazine().Value > 0) {
        const auto& extra = weapon.additionalWeaponMagazine();
        weapon.ReplaceAdditionalWeaponMagazine(extra.Value - 1, extra.Max);
        if (weapon.hasWeaponMagazine()) {
            // The main magazine is written back with its count unchanged, as the round came from
            // the additional one.
            weapon.ReplaceWeaponMagazine(weapon.weaponMagazine().Value, weapon.weaponMagazine().Max);
        }
    } else if (weapon.hasWeaponMagazine()) {
        // An empty magazine stays empty rather than going below nothing.
        const auto& main = weapon.weaponMagazine();
        weapon.ReplaceWeaponMagazine(std::max(0, main.Value - 1), main.Max);
    }
}

// Spends no round and starts no cooldown, unlike a normal attack. A missing dealer clip is logged
// but does not stop the rest: the agent is still moved and the target still marked as executed.
void AttackWithMagazineListener::Finisher(GameEntity& agent, GameEntity& target) {
    const float now = _clock.Time();
    const Games::Weapons::WeaponAnimationRecordRef record =
        agent.hasAnimationWeapon() ? _animations.Get(agent.animationWeapon().Current) : nullptr;
    if (record && record->FinisherDealer) {
        GameContextExtensions::SetAnimationClip(agent, "FinisherDealer", record->FinisherDealer, now);
        agent.ReplaceAnimationState(EStateStatus::Running);
        // The pause equals the clip's length, with no extra time added.
        agent.ReplacePause(now, record->FinisherDealer->Length());
    } else {
        D::Error("[AttackWithMagazineListener] " + GameContextExtensions::GetAgentId(&agent) +
                 " has no finisher clip to play");
    }
    if (target.hasAnimationPlayer() && record && record->FinisherVictim) {
        GameContextExtensions::SetAnimationClip(target, "Death", record->FinisherVictim, now);
        target.ReplaceAnimationState(EStateStatus::Running);
    }
    PlaceBehind(agent, target);
    // This mark makes UntilComplete stop repeating shots and makes Exit leave the clip alone; Exit
    // removes it again.
    target.isExecuted(true);
    target.isFsm(false);
    // Commands already given to the target are dropped, so they do not carry on during the
    // finisher.
    CommandContextExtensions::RemoveCommands(_commands, target);
}

// Moves the agent BehindDistance back from the target along the target's front vector. A target at
// (0, 0, 5) facing (0, 0, 1) puts the agent at (0, 0, 5 - BehindDistance). The line between the
// two is measured before the move, from where the agent stood.
void AttackWithMagazineListener::PlaceBehind(GameEntity& agent, const GameEntity& target) {
    const Platform::Vector3 targetPosition = target.position().Vector;
    Platform::Vector3 line = (targetPosition - agent.position().Vector).Normalized();
    // Standing on the target gives no line: face the way the target faces.
    if (line.SqrMagnitude() == 0.0f) line = GameContextExtensions::GetFrontVector(target);
    agent.ReplacePreviousPosition(targetPosition, -1.0f);
    agent.ReplacePosition(targetPosition - GameContextExtensions::GetFrontVector(target) * BehindDistance);
    agent.ReplaceMovementDesireLerp(line);
    // With x first and z second the angle is 0 along +z and grows towards +x: a line of (1, 0, 0)
    // gives 90 degrees, (-1, 0, 0) gives -90.
    agent.ReplaceRotation(std::atan2(line.x, line.z) * RadiansToDegrees);
}

// The status ends the attempt, while the pause, counted from now, holds the agent for
// FailurePause.
void AttackWithMagazineListener::Fail(GameEntity& agent, CommandEntity& command) {
    command.ReplaceStateStatus(EStateStatus::Failure);
    agent.ReplacePause(_clock.Time(), FailurePause);
}

// The agent must have an active weapon. The result can be null when no item has that id, which
// PassesWeaponTest turns into a refusal.
ItemsEntity* AttackWithMagazineListener::WeaponOf(const GameEntity& agent) const {
    return GetEntityWithItemInstanceId(_items, agent.weaponActive().Id);
}

// Work on structures -------------------------------------------------------------------------------

bool AStructureWorkListener::UntilComplete(GameEntity& /*agent*/, CommandEntity& /*command*/, bool complete,
                                           double /*progress*/) {
    // Structure work adds no condition of its own, so the caller's verdict passes through.
    return complete;
}

// For structure work the command's target id belongs to an action, whereas for an attack it
// belongs to a creature.
ActionsEntity* AStructureWorkListener::ActionOf(const CommandEntity& command) const {
    return command.hasTarget() ? GetEntityWithId(_actions, command.target().Id) : nullptr;
}

// Null as soon as one link is absent: the command's target, the action, the action's own target or
// the structure.
StructureEntity* AStructureWorkListener::StructureOf(const CommandEntity& command) const {
    const ActionsEntity* action = ActionOf(command);
    return action != nullptr && action->hasActionTarget() ? GetEntityWithId(_structures, action->actionTarget().Id)
                                                          : nullptr;
}

void AStructureWorkListener::MarkStarted(const CommandEntity& command) const {
    StructureEntity* structure = StructureOf(command);
    if (structure == nullptr || !structure->hasStructureState()) return;
    // A structure whose signal is exactly 1 keeps its present state; one with another value, or
    // with no signal, goes on to PickUp.
    if (structure->hasSignal() && structure->signal().Value == 1.0) return;
    structure->ReplaceStructureState(Structures::EStructureState::PickUp);
}

void AStructureWorkListener::MarkEnded(const CommandEntity& command, bool success) const {
    StructureEntity* structure = StructureOf(command);
    if (structure == nullptr || !structure->hasStructureState()) return;
    structure->ReplaceStructureState(success ? Structures::EStructureState::PickUpEnd
                                             : Structures::EStructureState::Idle);
}

void AStructureWorkListener::StartPause(GameEntity& agent, CommandEntity& command) {
    _pause.CalculatePause(agent, command);
}

void AStructureWorkListener::Unlock(const CommandEntity& command) const {
    if (StructureEntity* structure = StructureOf(command)) structure->isLocked(false);
}

// Looks for a fitting tool on the agent and starts the work, or fails the command and queues a
// craft hint. The command must carry a parent interact action, which is read unchecked.
void UnlockListener::Enter(GameEntity& agent, CommandEntity& command) {
    const ToolsForAction tools = _tools.GetToolsFor(command.parentInteractAction().Type);
    const FoundTool found = _finder.FindTool(agent.id().Value, tools.Tools);
    if (found.Found) {
        // Remembered on the command so that Exit can find the tool again and wear it down.
        command.ReplacePerformedByTool(found.Instance.Target);
        MarkStarted(command);
    } else {
        command.ReplaceStateStatus(EStateStatus::Failure);
        Say(agent, "Message.Locked");
        if (tools.Tools.empty()) {
            // The hint names the first tool of the list; with none there is nothing to craft.
            D::Error("[UnlockListener] No tool fits " +
                     std::to_string(static_cast<int>(command.parentInteractAction().Type)) +
                     ", so no craft hint is queued");
        } else {
            DeferredMessageEntity* message = nullptr;
            // The data is attached only when the call reports success, since the message pointer
            // starts out null.
            if (DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
                    _messages, DeferredMessage::EDeferredMessageType::OpenNeedCraftItem, message, false)) {
                auto data = std::make_shared<DeferredMessage::OpenNeedCraftItemData>();
                data->ItemId = tools.Tools.front();
                data->SuitableItemId = tools.MostSuitable;
                data->Count = 1;
                message->AddOpenNeedCraftItemData(data);
            }
        }
    }
    // Runs after a failure too, so a refused unlock also gets its pause and crouch block; Exit
    // lifts the block whatever the outcome.
    StartPause(agent, command);
    agent.isBlockCrouch(true);
}

void UnlockListener::Exit(GameEntity& agent, CommandEntity& command, bool success) {
    MarkEnded(command, success);
    agent.isBlockCrouch(false);
    // A failed unlock leaves the structure's lock and the tool's durability as they were.
    if (!success) return;
    Unlock(command);
    if (!command.hasPerformedByTool()) return;
    // Searched anew because the tool may have left the agent since Enter. If it is gone, the
    // structure stays unlocked and nothing is worn down.
    const FoundTool found = _finder.FindTool(agent.id().Value, command.performedByTool().Id);
    ItemsEntity* tool = found.Found ? GetEntityWithItemInstanceId(_items, found.Instance) : nullptr;
    const ActionsEntity* action = ActionOf(command);
    if (tool != nullptr && action != nullptr && action->hasDurabilityPrice()) {
        // Whether it wore out is for the break step, which watches the durability itself.
        (void)Storekeeper::ItemsContextExtension::DamageItem(*tool, action->durabilityPrice().Value);
    }
}

// Needs no tool, so this Enter never fails the command and Exit has no durability to charge.
void UnlockWithoutToolListener::Enter(GameEntity& agent, CommandEntity& command) {
    MarkStarted(command);
    StartPause(agent, command);
    agent.isBlockCrouch(true);
}

void UnlockWithoutToolListener::Exit(GameEntity& agent, CommandEntity& command, bool success) {
    MarkEnded(command, success);
    agent.isBlockCrouch(false);
    if (success) Unlock(command);
}

void StructureAnimationListener::Enter(GameEntity& agent, CommandEntity& command) {
    MarkStarted(command);
    StartPause(agent, command);
}

// Changes only the structure's state; the lock and the agent's crouch block are not part of this
// work.
void StructureAnimationListener::Exit(GameEntity& /*agent*/, CommandEntity& command, bool success) {
    MarkEnded(command, success);
}

// Go-to-exit ---------------------------------------------------------------------------------------

void ChangeColorPlayerGoToExitButtonStateListener::Enter(GameEntity& /*agent*/, CommandEntity& /*command*/) {
    _presenter.IsMoving.Value(true);
}

void ChangeColorPlayerGoToExitButtonStateListener::Exit(GameEntity& /*agent*/, CommandEntity& /*command*/,
                                                        bool /*success*/) {
    // Cleared without looking at the outcome, so a failed walk does not leave the flag on.
    _presenter.IsMoving.Value(false);
}

bool ChangeColorPlayerGoToExitButtonStateListener::UntilComplete(GameEntity& /*agent*/, CommandEntity& /*command*/,
                                                                 bool complete) {
    return complete;
}

} // namespace Ecs::Handlers
