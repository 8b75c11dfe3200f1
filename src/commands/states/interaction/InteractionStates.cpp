/*
 * Carries out commands against a structure by following ids from the command to its action and on
 * to the structure, or straight to the structure for Interact. The ids are looked up again in each
 * call, so an entity that vanished between two calls shows up as null. A failed check marks the
 * command through Rules::Fail, and UntilComplete then still returns true, so failure ends a
 * command instead of stalling it. Enter and Exit belong together: Interact adds and removes a
 * pause, and Turret attaches and detaches the agent's body.
 */
#include "commands/states/interaction/InteractionStates.h"

#include "commands/listeners/ActionOpeners.h"
#include "commands/states/HumanStateRules.h"
#include "commands/states/interaction/StructureWindows.h"
#include "core/math/Vector3Extension.h"
#include "core/views/ParentProvider.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/BuildStationPanel.h"

#include <cstdint>

namespace Ecs::Humans::States {

using Rules = HumanStateRules;
using Tarvesk::Windows::EOpenWindowType;

namespace {

ActionsEntity* ActionOf(ActionsContext& actions, const CommandEntity& command) {
    return command.hasTarget() ? GetEntityWithId(actions, command.target().Id) : nullptr;
}

// Accepts the null that ActionOf may return, so the two calls can be nested without a check in
// between.
StructureEntity* StructureOf(StructureContext& structures, const ActionsEntity* action) {
    return action != nullptr && action->hasActionTarget() ? GetEntityWithId(structures, action->actionTarget().Id)
                                                          : nullptr;
}

// The scene object of an entity's view, or none while it has none (or its object is gone).
template <class TEntity>
Platform::Engine::SceneObject* ViewObject(const TEntity& entity) {
    if (!entity.hasBehaviour()) return nullptr;
    // Having the component is not enough: the reference in it can still yield null, hence the
    // second check.
    Platform::Engine::ABehaviour* view = entity.behaviour().Component.Get();
    return view == nullptr ? nullptr : &view->Owner();
}

bool IsWithin(const Platform::Vector3& from, const Platform::Vector3& to, float reach) {
    // The comparison is strict, so a distance equal to the reach counts as outside.
    return Zelk::Extensions::Vector3Extension::Distance(from, to) < reach;
}

} // namespace

// --- Open ---

bool OpenHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    ActionsEntity* action = ActionOf(_actions, command);
    if (action == nullptr || !command.hasPosition()) {
        Rules::Fail(command);
        return true;
    }
    // An action radius of 1.5 gives a reach of 1.75: an agent 1.7 away opens it, one at 1.75
    // fails.
    const float reach = Reach + (action->hasActionRadius() ? action->actionRadius().Value : 0.0f);
    if (!IsWithin(agent.position().Vector, command.position().Vector, reach)) {
        Rules::Fail(command);
        return true;
    }
    // When no opener accepts the action, nothing opens, yet the command completes without being
    // failed.
    for (Ecs::Handlers::IActionOpener* opener : _openers) {
        if (opener->Accepts(*action)) {
            opener->Open(*action);
            break;
        }
    }
    return true;
}

// --- Interact ---

void InteractHumanState::Enter(GameEntity& agent, CommandEntity&) { Rules::AddPause(agent, PauseDuration, _time); }

bool InteractHumanState::UntilComplete(GameEntity& agent, CommandEntity& command) {
    // The structure and the distance are examined only after the pause, so a structure removed or
    // an agent moved away meanwhile fails the command.
    if (!Rules::IsPauseComplete(agent, _time)) return false;
    StructureEntity* structure = command.hasTarget() ? GetEntityWithId(_structures, command.target().Id) : nullptr;
    if (structure == nullptr || !structure->hasPosition()) {
        Rules::Fail(command);
        return true;
    }
    // Unlike Open, this measures to the structure's own position and adds the structure's own
    // radius.
    const float reach = Reach + (structure->hasActionRadius() ? structure->actionRadius().Value : 0.0f);
    if (IsWithin(agent.position().Vector, structure->position().Vector, reach)) {
        structure->ReplaceSignal(1.0);
    } else {
        Rules::Fail(command);
    }
    return true;
}

void InteractHumanState::Exit(GameEntity& agent, CommandEntity&) { Rules::RemovePause(agent); }

// --- Turret ---

void TurretHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    // UntilComplete waits for as long as this flag is set, so both early returns below have to
    // clear it again.
    agent.isInteractableMode(true);
    StructureEntity* turret = StructureOf(_structures, ActionOf(_actions, command));
    if (turret == nullptr) {
        agent.isInteractableMode(false);
        Rules::Fail(command);
        return;
    }
    if (!turret->isBuilt()) {
        _windows.OpenWindow<::Stations::Ui::BuildStationWindow, StructureEntity*>(turret, EOpenWindowType::Default);
        // Nobody sits at a turret that is not there yet, and no panel will let the player go.
        agent.isInteractableMode(false);
        Rules::Fail(command);
        return;
    }
    // The id the turret's structure, body and actions share, which the window finds the body by;
    // not the engine's number of its scene object.
    const auto id = static_cast<std::int32_t>(turret->id().Value);
    _windows.OpenWindow<::Ui::TurretHud::TurretHudWindow, std::int32_t>(id, EOpenWindowType::Default);
    Platform::Engine::SceneObject* seat = ViewObject(*turret);
    Platform::Engine::SceneObject* body = ViewObject(agent);
    // If either view is missing, the body is not attached, but the window stays open and the
    // command waits all the same.
    if (seat != nullptr && body != nullptr) body->SetParent(seat);
}

// After a successful Enter this state does not clear the flag itself; the wait lasts until it is
// cleared from elsewhere.
bool TurretHumanState::UntilComplete(GameEntity& agent, CommandEntity&) { return !agent.isInteractableMode(); }

void TurretHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    ActionsEntity* action = ActionOf(_actions, command);
    StructureEntity* turret = StructureOf(_structures, action);
    // Whoever was seated leaves the turret, also when a newer batch cut the command short: the
    // player's body must not stay a part of the turret.
    Platform::Engine::SceneObject* body = ViewObject(agent);
    Platform::Engine::SceneObject* seat = turret != nullptr ? ViewObject(*turret) : nullptr;
    // Comparing the parent with this seat leaves alone a body that was never attached, as with an
    // unbuilt turret, or that hangs on something else.
    if (body != nullptr && seat != nullptr && body->Parent() == seat) _parents.SetParent(*body);
    // Detaching comes before this return because it applies to failed commands too; only the move
    // to the action's place is reserved for a command that did not fail.
    if (Rules::IsFailed(command) || action == nullptr) return;
    if (action->hasPosition() && agent.hasPosition() && agent.position().Vector != action->position().Vector) {
        agent.ReplacePosition(action->position().Vector);
    }
    // A difference of 0.05 is left alone, while one of 0.5 takes over the action's angle.
    if (action->hasRotation() && agent.hasRotation() &&
        Rules::AngleBetween(agent.rotation().Angle, action->rotation().Angle) > RotationTolerance) {
        agent.ReplaceRotation(action->rotation().Angle);
    }
}

// --- FastUnlock ---

bool FastUnlockState::UntilComplete(GameEntity&, CommandEntity& command) {
    // A missing action or structure is passed over silently: the command completes without
    // failing.
    if (StructureEntity* structure = StructureOf(_structures, ActionOf(_actions, command))) {
        structure->isLocked(false);
    }
    return true;
}

} // namespace Ecs::Humans::States
