/*
 * Sends the player to a goal and decides when the player has got there. In most of these steps
 * Enter shows the HUD and aims the arrow, Execute tests for arrival, and Exit clears the guidance.
 * Arrival is read from present state, such as a shown action, an open window or the distance, so
 * it also counts when the player was already there on entering. Goals are mostly looked up again
 * on each Execute; the building step instead relies on the id and name that its Enter stored.
 */
#include "progression/tutorial/families/GotoTutorialSteps.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/plan/LocationNavigator.h"

namespace {

using Ecs::Duderos::EPathProcessResult;
using Guidance = Ecs::Duderos::DuderoContextExtensions;

// An action of that name that the player sees (on screen) or, when asked, stands at (highlighted).
bool IsActionShown(ActionsContext& actions, const std::string& name, bool orHighlighted) {
    // A name without an action counts as not shown, so a step can ask before the action exists.
    const ActionsEntity* action = GetEntityWithName(actions, name);
    return action != nullptr && (action->hasOnScreen() || (orHighlighted && action->isHighlighted()));
}

bool IsElementActive(DuderoContext& dudero, const std::string& name) {
    const DuderoEntity* element = Guidance::Find(dudero, name);
    return element != nullptr && element->isActive();
}

// An open window is not enough: it must have been opened by the named structure, so the same
// window opened at another one does not count.
bool IsWindowOpenFor(DuderoContext& dudero, const std::string& window, const std::string& structure) {
    DuderoEntity* element = Guidance::Find(dudero, window);
    return element != nullptr && Guidance::IsWindowOpenByStructure(*element, structure);
}

// Whether the player stands within radius of the creature (a creature without an id is never near).
bool IsPlayerNear(Ecs::Structures::LocationNavigator& navigator, const GameEntity* creature, float radius) {
    return creature != nullptr && creature->hasId() && navigator.PlayerAreInGameRadius(creature->id().Value, radius);
}

const std::string JoystickName = Ecs::Duderos::Tutorial::DuderoUiElements::Joystick;
// Copies JoystickName, so it has to stay below it: globals of one file are initialised in the
// order they are written.
const std::array<std::string, 1> JoystickPath{JoystickName};

} // namespace

namespace Ecs::Duderos::Tutorial {

// --- AGotoTutorialStep ---

void AGotoTutorialStep::Enter() {
    Going::ShowHud(_dudero);
    StructureEntity* structure = GetEntityWithName(_structures, Name());
    // The structure is not tested for null here, so the lines below rely on AimAt answering false
    // for a missing one.
    if (!Going::AimAt(_dudero, structure)) return;
    if (structure->isBlocked()) structure->isBlocked(false);
}

void AGotoTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult AGotoTutorialStep::Execute() {
    // The test answers Failed when the player has not arrived, which is no reason to fail the
    // step. An override of the test can therefore pass the step or keep it waiting, but cannot
    // fail it through this Execute.
    return IsWhetherObjectOnScreen(Name(), ActionName(), DuderoElementName()) == EPathProcessResult::Success
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

EPathProcessResult AGotoTutorialStep::IsWhetherObjectOnScreen(const std::string& name, const std::string& actionName,
                                                              const std::string& duderoName) {
    // Here a highlighted action is not enough; it must be on screen.
    if (IsActionShown(_actions, actionName, false) || IsWindowOpenFor(_dudero, duderoName, name))
        return EPathProcessResult::Success;
    return EPathProcessResult::Failed;
}

// --- AGotoGameTutorialStep ---

void AGotoGameTutorialStep::Enter() {
    Going::ShowHud(_dudero);
    // The result is ignored: if aiming fails the step still runs, and Execute can pass it without
    // an arrow.
    Going::AimAt(_dudero, GetEntityWithName(_game, Name()));
}

void AGotoGameTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult AGotoGameTutorialStep::Execute() {
    return IsWhetherObjectOnScreen(Name(), ActionName(), TargetWindow()) == EPathProcessResult::Success
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

EPathProcessResult AGotoGameTutorialStep::IsWhetherObjectOnScreen(const std::string& name,
                                                                  const std::string& actionName,
                                                                  const std::string& duderoName) {
    // One sign is enough. The creature is looked up only after both interface tests failed, and
    // anew on each call, so one that appears after Enter is still found.
    if (IsActionShown(_actions, actionName, true) || IsElementActive(_dudero, duderoName) ||
        IsPlayerNear(_navigator, GetEntityWithName(_game, name), _actionRadius))
        return EPathProcessResult::Success;
    // Matters to direct callers of the test; Execute turns this answer into InProgress unless it
    // is Success.
    return ResultIfFail();
}

// --- AGotoNpcTutorialStep ---

void AGotoNpcTutorialStep::Enter() {
    Going::ShowHud(_dudero);
    Going::AimAt(_dudero, Games::GameContextExtensions::GetFirstNpc(_game, NpcId()));
}

void AGotoNpcTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult AGotoNpcTutorialStep::Execute() { return IsWhetherObjectOnScreen(); }

EPathProcessResult AGotoNpcTutorialStep::IsWhetherObjectOnScreen() {
    // One shown action of the list is enough. An empty list leaves the window and the distance to
    // decide.
    for (const std::string& name : ActionNames())
        if (IsActionShown(_actions, name, true)) return EPathProcessResult::Success;
    if (IsElementActive(_dudero, TargetWindow())) return EPathProcessResult::Success;
    GameEntity* creature = Games::GameContextExtensions::GetFirstNpc(_game, NpcId());
    // Tested before the arrow is touched, so a step that passes does not re-aim it.
    if (IsPlayerNear(_navigator, creature, Radius)) return EPathProcessResult::Success;
    // Without a creature or a position there is nothing to aim at: the arrow stays as it is and
    // the step waits. This must precede the reading of the position below.
    if (creature == nullptr || !creature->hasPosition()) return EPathProcessResult::InProgress;
    // The creature walked away from where the arrow points: point at it again.
    if (!Going::IsArrowAt(_dudero, creature->position().Vector)) Going::AimAt(_dudero, creature);
    return EPathProcessResult::InProgress;
}

// --- AGotoBuildingTutorialStep ---

void AGotoBuildingTutorialStep::Enter() {
    Going::ShowHud(_dudero);
    // Cleared before any return, so that a second Enter that finds no station does not leave
    // Execute testing the station of the first.
    _stationId = InstanceId::None();
    _stationName.clear();
    StructureEntity* station = _navigator.GetFirstBuildingStructure(Station());
    // Each of these early exits leaves the id at none, and Execute then waits. The id is stored
    // only once the arrow has been aimed.
    if (station == nullptr || !station->hasId() || !Going::AimAt(_dudero, station)) return;
    if (station->isBlocked()) station->isBlocked(false);
    _stationId = station->id().Value;
    // The name is optional. Without it the window test is skipped and only the distance can finish
    // the step.
    if (station->hasName()) _stationName = station->name().Value;
}

void AGotoBuildingTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult AGotoBuildingTutorialStep::Execute() {
    // Execute does not search for the station itself, so the step stays in progress until an Enter
    // finds one.
    if (_stationId == InstanceId::None()) return EPathProcessResult::InProgress;
    if (_navigator.AreInStructureRadius(_stationId)) return EPathProcessResult::Success;
    if (!_stationName.empty() && IsWindowOpenFor(_dudero, TargetWindow(), _stationName))
        return EPathProcessResult::Success;
    return EPathProcessResult::InProgress;
}

// --- AHoldJoystickToMoveTutorialStep ---

void AHoldJoystickToMoveTutorialStep::Enter() {
    // The path and the pointing are two separate marks, and Exit ends both.
    Guidance::ReplaceUiPath(_dudero, JoystickPath);
    Guidance::StartPointAt(_dudero, JoystickName);
}

void AHoldJoystickToMoveTutorialStep::Exit() {
    Going::ClearGuidance(_dudero);
    Guidance::StopPointAt(_dudero, JoystickName);
}

EPathProcessResult AHoldJoystickToMoveTutorialStep::Execute() {
    const DuderoEntity* joystick = Guidance::Find(_dudero, JoystickName);
    // Reads the flag as it stands at this call; a press released before it is not remembered.
    return joystick != nullptr && joystick->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {

namespace Going = Duderos::Tutorial::Going;

// --- AGoToStructureTutorialStep ---

void AGoToStructureTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

// Does the aiming as well, because Enter is empty. A structure that appears late or moves gets the
// arrow on the next call, and the success tests come first so that a finished step does not
// re-aim.
EPathProcessResult AGoToStructureTutorialStep::Execute() {
    StructureEntity* structure = GetEntityWithName(_structures, LootStructure());
    if (structure != nullptr && structure->hasId() && _navigator.AreInStructureRadius(structure->id().Value))
        return EPathProcessResult::Success;
    // Needs no structure: the action on screen passes the step even when the structure is not
    // found.
    if (IsActionShown(_actions, LootAction(), false)) return EPathProcessResult::Success;
    if (structure != nullptr && structure->hasPosition() && !Going::IsArrowAt(_dudero, structure->position().Vector))
        Going::AimAt(_dudero, structure);
    return EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial
