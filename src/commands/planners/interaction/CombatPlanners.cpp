/*
 * Turns a request to attack, change weapon or reload into commands for the agent. Accepts compares
 * the request's interact action type, and Plan then feeds the builder in the order the agent is to
 * act. The attack and the weapon change open a batch that cannot be interrupted and close it with
 * Finish; the reload makes a single command and calls no Finish.
 */
#include "commands/planners/interaction/CombatPlanners.h"

#include "commands/listeners/CommandListeners.h"
#include "commands/planners/CommandBuilder.h"
#include "commands/planners/interaction/PlannerSupport.h"

namespace Ecs::Handlers {

namespace {

using Ecs::Humans::Enums::EHumanState;
using PlannerSupport::Held;
using PlannerSupport::IsRequestFor;

} // namespace

bool AttackPlanner::Accepts(CommandEntity& request) { return IsRequestFor(request, ::Plan::EActionType::Attack); }

void AttackPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    const InstanceId target = request.target().Id;
    _builder.CreateBatch(request, EHumanState::CheckWeapon, false).AddTarget(target);
    _builder.AddCommand(EHumanState::SelectWeapon).AddTarget(target);
    _builder.AddCommand(EHumanState::Pursue).AddTarget(target);
    CommandEntity& attack = _builder.AddCommand(EHumanState::Attack);
    attack.AddTarget(target);
    // The listener hangs on the Attack command alone, so the weapon steps, the pursuit and the
    // standing up do not report to it.
    attack.AddStateListener(Held(_listener));
    _builder.AddCommand(EHumanState::AttackStandUp).AddTarget(target);
    _builder.Finish();
}

bool ChangeWeaponPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::ChangeWeapon);
}

void ChangeWeaponPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    _builder.CreateBatch(request, EHumanState::CheckChangeWeapon, false);
    _builder.AddCommand(EHumanState::ChangeWeapon);
    _builder.Finish();
}

bool WeaponReloadPlanner::Accepts(CommandEntity& request) {
    return IsRequestFor(request, ::Plan::EActionType::WeaponReload);
}

void WeaponReloadPlanner::Plan(CommandEntity& request, ActionsEntity*) {
    // The index is tested by presence, not by value: an index of 0 is passed on as 0, and -1
    // stands for a request without one.
    _builder.CreateCommand(request, EHumanState::WeaponReload, request.hasIndex() ? request.index().Value : -1);
}

} // namespace Ecs::Handlers
