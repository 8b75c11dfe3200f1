/*
 * Moves an agent between weapons, tools and bare hands, and reloads, with the waiting done by a
 * pause component on the agent. In the states that wait on it, Enter adds the pause, UntilComplete
 * tells when it has run out and Exit removes it. Tool work spans two states:
 * VisualDisarmHumanState leaves ChangedToolToWeapon and sometimes LastWeapon on the agent, and
 * VisualArmHumanState reads and removes them to give the weapon back. A check that does not hold
 * sets the command's status to Failure, which the reload's Exit reads before it loads anything.
 */
#include "commands/states/weapons/WeaponHandlingStates.h"

#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponSettings.h"
#include "commands/listeners/Tools.h"
#include "commands/states/HumanStateRules.h"
#include "commands/states/weapons/WeaponStateSupport.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "ui/hud/ActionHudPanelPresenter.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Ecs::Humans::States {

namespace {

using Enums::EStateStatus;
using Shared::EWeaponType;
using Rules = HumanStateRules;
using Support = WeaponStateSupport;

void MarkFailed(CommandEntity& command) { command.ReplaceStateStatus(EStateStatus::Failure); }
bool Failed(const CommandEntity& command) { return command.stateStatus().Value == EStateStatus::Failure; }

EWeaponType ActiveType(const GameEntity& agent) {
    return agent.hasWeaponActive() ? agent.weaponActive().Type : EWeaponType::None;
}

// A missing clip counts as no time, so the sums made from lengths need no check of their own.
float LengthOf(const Games::AnimationClipRef& clip) { return clip ? clip->Length() : 0.0f; }

} // namespace

// --- Checks ---

void CheckWeaponHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    const bool coolingDown = agent.hasCooldownAttack() && agent.cooldownAttack().Value;
    // An active weapon is not enough: its item must still exist, as the component holds only an
    // id.
    const bool armed =
        agent.hasWeaponActive() && GetEntityWithItemInstanceId(_items, agent.weaponActive().Id) != nullptr;
    if (agent.isAttacks() || coolingDown || !armed) MarkFailed(command);
}

bool CheckChangeWeaponHumanState::UntilComplete(GameEntity& agent, CommandEntity&) {
    // Waits only while an animation is running; one that failed, or none at all, lets the batch go
    // on.
    return !agent.hasAnimationState() || agent.animationState().Status != EStateStatus::Running;
}

void SelectWeaponHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (Support::FindTarget(_game, agent, command) == nullptr) {
        MarkFailed(command);
        return;
    }
    const ItemsEntity* weapon =
        agent.hasWeaponActive() ? _equipment.GetEquippedWeapon(agent.id().Value, agent.weaponActive().Type) : nullptr;
    // A weapon that is missing or has an error puts the agent on fists, and the command fails all
    // the same: the switch does not carry this attack on.
    if (weapon != nullptr && Storekeeper::ItemsContextExtension::CheckWeaponError(*weapon) ==
                                 ::Storekeeper::Weapons::EWeaponErrorState::None) {
        return;
    }
    _weapons.SwitchToOther(agent, EWeaponType::Fists);
    MarkFailed(command);
}

// --- Change ---

void ChangeWeaponHumanState::Enter(GameEntity& agent, CommandEntity&) {
    if (agent.hasWeaponActive()) {
        const EWeaponType current = agent.weaponActive().Type;
        // The type is tested before anything changes, so a throw leaves the agent without a new
        // weapon or pause. An agent with no active weapon passes.
        if (current != EWeaponType::Melee && current != EWeaponType::Ranged && current != EWeaponType::Fists) {
            throw Platform::ArgumentOutOfRangeException("current", "Current: " + Shared::ToString(current));
        }
    }
    _weapons.SwitchToAny(agent);
    Rules::AddPause(agent, ChangePause, _time);
}

bool ChangeWeaponHumanState::UntilComplete(GameEntity& agent, CommandEntity&) {
    return Rules::IsPauseComplete(agent, _time);
}

void ChangeWeaponHumanState::Exit(GameEntity& agent, CommandEntity&) { Rules::RemovePause(agent); }

// --- Reload ---

ItemsEntity* WeaponReloadHumanState::WeaponOf(const GameEntity& agent) {
    return agent.hasWeaponActive() ? GetEntityWithItemInstanceId(_items, agent.weaponActive().Id) : nullptr;
}

float WeaponReloadHumanState::FastReloadOf(const ItemsEntity& weapon) {
    // Any broken link from weapon to owner to character means no bonus, hence 0 and the normal
    // reload time.
    if (!weapon.hasOwner()) return 0.0f;
    const UmpireEntity* owner = GetEntityWithId(_umpire, weapon.owner().Id);
    if (owner == nullptr || !owner->hasCharacter() || !owner->character().Reference) return 0.0f;
    return owner->character().Reference->FastReload;
}

void WeaponReloadHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // Set before the checks, so it is on for a failed reload too; Exit clears it in both cases.
    agent.isWeaponReloading(true);
    const ItemsEntity* weapon = WeaponOf(agent);
    if (weapon == nullptr || !weapon->hasWeaponAmmo() || _inventory.Count(weapon->weaponAmmo().Item) <= 0) {
        MarkFailed(command);
        // A failed reload still gets a pause, because UntilComplete asks about the pause alone and
        // not about the status.
        Rules::AddPause(agent, FailurePause, _time);
        return;
    }
    float reloadTime = weapon->hasReloadTime() ? weapon->reloadTime().Value : 0.0f;
    // The bonus works as a switch here: 1 or more drops the wait to zero, while 0.5 shortens
    // nothing.
    if (FastReloadOf(*weapon) >= 1.0f) {
        Games::GameContextExtensions::Speak(agent, Games::EMessageType::Info, "Buff." + std::string(_key), true,
                                            SpeechDuration);
        reloadTime = 0.0f;
    }
    Rules::AddPause(agent, reloadTime, _time);
    // Progress goes to zero before the display is turned on, so it does not open with the value of
    // the last reload.
    _hud.ReloadProgress.Value(0.0f);
    _hud.Reloading.Value(true);
}

bool WeaponReloadHumanState::UntilComplete(GameEntity& agent, CommandEntity&) {
    const float now = Rules::Now(_time);
    if (agent.hasPause()) _hud.ReloadProgress.Value(static_cast<float>(agent.pause().EstimatePercentage(now)));
    return Rules::IsPauseComplete(agent, _time);
}

void WeaponReloadHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    agent.isWeaponReloading(false);
    Rules::RemovePause(agent);
    _hud.Reloading.Value(false);
    // The flag, the pause and the display are cleared before this test, so a failed reload leaves
    // none of them behind. Ammunition is taken only after it, so a reload that fails midway costs
    // nothing.
    if (Failed(command)) return;
    if (ItemsEntity* weapon = WeaponOf(agent)) Load(*weapon);
}

// Fills the main magazine first and puts the rest in the additional one. With 30 and 10 places and
// 35 rounds held, the capacity is 40, 35 are taken, and the magazines get 30 and 5. With 12 held,
// all 12 go to the main one.
void WeaponReloadHumanState::Load(ItemsEntity& weapon) {
    if (!weapon.hasWeaponAmmo() || !weapon.hasWeaponMagazine()) return;
    const Zelk::Storekeeper::ItemId ammo = weapon.weaponAmmo().Item;
    const std::int32_t held = _inventory.Count(ammo);
    if (held <= 0) return;
    const std::int32_t max = weapon.weaponMagazine().Max;
    const std::int32_t additionalMax = weapon.hasAdditionalWeaponMagazine() ? weapon.additionalWeaponMagazine().Max : 0;
    // Wide, so two large capacities cannot overflow.
    const std::int64_t capacity = static_cast<std::int64_t>(max) + additionalMax;
    // The smaller value cannot exceed held, which is 32 bits wide, so narrowing it back loses
    // nothing.
    const auto taken = static_cast<std::int32_t>(std::min<std::int64_t>(capacity, held));
    if (taken <= 0) return;
    _inventory.Remove(ammo, taken);
    // Only true when the additional magazine has room, since without one the capacity equals max.
    if (taken > max) {
        weapon.ReplaceAdditionalWeaponMagazine(taken - max, additionalMax);
        weapon.ReplaceWeaponMagazine(max, max);
    } else {
        weapon.ReplaceWeaponMagazine(taken, max);
    }
}

// --- Tool work ---

void VisualArmHumanState::Enter(GameEntity& agent, CommandEntity&) {
    float pause = ShortPause;
    // The mark is left by VisualDisarmHumanState when it changed what the agent held. Without it
    // there is nothing to give back, and the state only waits the short pause.
    if (agent.hasChangedToolToWeapon()) {
        // LastWeapon names the exact weapon, and is there only when the tool came from outside the
        // melee slot. The switch by type below runs in either case.
        if (agent.hasLastWeapon()) {
            const Zelk::Storekeeper::ItemInstanceId last = agent.lastWeapon().Id;
            const EWeaponType lastType = agent.lastWeapon().Type;
            agent.ReplaceActivateWeapon(last.Id, last.Target, lastType);
            agent.RemoveLastWeapon();
        }
        const EWeaponType type = agent.changedToolToWeapon().Type;
        _weapons.SwitchToOther(agent, type);
        // Asked again because the switch was handed the agent in between; the type was copied out
        // before it.
        if (agent.hasChangedToolToWeapon()) agent.RemoveChangedToolToWeapon();
        pause = SwitchPause;
    }
    Rules::AddPause(agent, pause, _time);
}

bool VisualArmHumanState::UntilComplete(GameEntity& agent, CommandEntity&) {
    return Rules::IsPauseComplete(agent, _time);
}

void VisualArmHumanState::Exit(GameEntity& agent, CommandEntity&) { Rules::RemovePause(agent); }

void VisualDisarmHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    const ActionsEntity* action = command.hasTarget() ? GetEntityWithId(_actions, command.target().Id) : nullptr;
    if (action == nullptr) {
        // Nothing to work on: no weapon is put away, so nothing waits to be given back.
        MarkFailed(command);
        return;
    }
    const EWeaponType active = ActiveType(agent);
    // Work without a tool is done with bare hands. Fists already in use need no mark, so the
    // arming state will have nothing to undo.
    if (!action->hasTool()) {
        if (active == EWeaponType::Fists) {
            Rules::AddPause(agent, ShortPause, _time);
            return;
        }
        // The mark takes the type read before the switch; read afterwards, it could name the fists
        // instead of the weapon to return to.
        agent.ReplaceChangedToolToWeapon(active);
        _weapons.SwitchToOther(agent, EWeaponType::Fists);
        Rules::AddPause(agent, FistsPause, _time);
        return;
    }
    bool found = false;
    const bool switched = TakeTool(agent, *action, found);
    // Two answers are needed here: no tool found gives the short pause, while a tool found but
    // already in hand gives the pause without animation.
    if (!found) {
        Rules::AddPause(agent, ShortPause, _time);
        return;
    }
    const float pause = switched && _settings.UseAnimation ? SwitchAnimationLength(agent) : NoAnimationPause;
    Rules::AddPause(agent, pause, _time);
}

// Returns whether the agent's weapon was changed, and tells through found whether a tool exists at
// all. An action without a type counts as no tool.
bool VisualDisarmHumanState::TakeTool(GameEntity& agent, const ActionsEntity& action, bool& found) {
    found = false;
    if (!action.hasAction()) return false;
    const Handlers::ToolsForAction tools = _tools.GetToolsFor(action.action().Type);
    const Handlers::FoundTool tool = _finder.FindTool(agent.id().Value, tools.Tools);
    if (!tool.Found) return false;
    found = true;
    const EWeaponType active = ActiveType(agent);
    // A tool outside the melee slot is activated by its own id, so the weapon it displaces is kept
    // in LastWeapon. A tool in that slot needs only a switch by type.
    if (tool.Container != Storekeeper::EContainerType::MeleeWeapon) {
        agent.ReplaceChangedToolToWeapon(active);
        if (agent.hasWeaponActive()) {
            const Zelk::Storekeeper::ItemInstanceId weapon = agent.weaponActive().Id;
            agent.ReplaceLastWeapon(weapon.Id, weapon.Target, active);
        }
        const EWeaponType toolType = _weaponRows.Get(tool.Instance.Target)->Type();
        agent.ReplaceActivateWeapon(tool.Instance.Id, tool.Instance.Target, toolType);
        return true;
    }
    // The melee weapon is already out: the tool is found but nothing changes, and no mark is left.
    if (active == EWeaponType::Melee) return false;
    agent.ReplaceChangedToolToWeapon(active);
    _weapons.SwitchToOther(agent, EWeaponType::Melee);
    return true;
}

float VisualDisarmHumanState::SwitchAnimationLength(const GameEntity& agent) const {
    float unequip = 0.0f;
    if (agent.hasAnimationWeapon()) {
        if (const auto set = _animations.Get(agent.animationWeapon().Current)) unequip = LengthOf(set->Unequip);
    }
    float equip = 0.0f;
    // The equip clip is taken from the two-handed blunt set whichever tool was found, while the
    // unequip clip follows the agent's current set. With clips of 0.5 and 0.7 seconds the pause is
    // 1.2 plus ClipGap; with neither, it is ClipGap alone.
    if (const auto set = _animations.Get(Games::EWeaponAnimationType::BluntTwoHands)) equip = LengthOf(set->Equip);
    return unequip + ClipGap + equip;
}

bool VisualDisarmHumanState::UntilComplete(GameEntity& agent, CommandEntity&) {
    return Rules::IsPauseComplete(agent, _time);
}

// Only the pause goes; the marks stay on the agent for VisualArmHumanState.
void VisualDisarmHumanState::Exit(GameEntity& agent, CommandEntity&) { Rules::RemovePause(agent); }

} // namespace Ecs::Humans::States
