/*
 * Guides the player to the daily drop crate, through opening it and on to its claim button. Enter
 * puts up the arrow, finger or UI path, and Execute reads the crate, action and window state
 * afresh to answer whether the step is done, running or lost. The first three steps share the
 * blocked test, which ends them with Success before anything else is weighed. None of the steps
 * stores progress here, so a change in the world is noticed on the next Execute.
 */
#include "progression/tutorial/chapters/base/BaseDailyDropTutorialSteps.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;

void AimAtCrate(DuderoContext& dudero, StructureContext& structures) {
    Going::AimAt(dudero, GetEntityWithName(structures, DailyDrop::Crate));
}

} // namespace

bool DailyDrop::IsCrateBlocked(StructureContext& structures) {
    const StructureEntity* crate = GetEntityWithName(structures, Crate);
    // A crate that is missing or has no operate component reads as not blocked, so the steps go on
    // with their other tests.
    if (crate == nullptr || !crate->hasOperate()) return false;
    // Type is read as a set of bits, so Blocked is found even when other flags are set beside it.
    const auto flags = static_cast<std::int32_t>(crate->operate().Type);
    return (flags & static_cast<std::int32_t>(Structures::EStructureOperate::Blocked)) != 0;
}

bool DailyDrop::IsOnScreen(ActionsContext& actions, const std::string& name) {
    const ActionsEntity* action = GetEntityWithName(actions, name);
    return action != nullptr && action->hasOnScreen();
}

void BaseGoToDailyDropHoldJoystickTutorialStep::Enter() {
    AHoldJoystickToMoveTutorialStep::Enter();
    AimAtCrate(_dudero, _structures);
}

EPathProcessResult BaseGoToDailyDropHoldJoystickTutorialStep::Execute() {
    // Either action on screen means the player has reached the crate, so the joystick lesson ends
    // without asking the family's own test.
    if (DailyDrop::IsCrateBlocked(_structures) || DailyDrop::IsOnScreen(_actions, DailyDrop::Unavailable) ||
        DailyDrop::IsOnScreen(_actions, DailyDrop::Open)) {
        return EPathProcessResult::Success;
    }
    return AHoldJoystickToMoveTutorialStep::Execute();
}

void BaseGoToDailyDropTutorialStep::Enter() { AimAtCrate(_dudero, _structures); }

void BaseGoToDailyDropTutorialStep::Exit() { Extensions::ResetArrow(_dudero); }

EPathProcessResult BaseGoToDailyDropTutorialStep::Execute() {
    // Tested before the navigator, so a blocked crate passes without the player having to go
    // outdoors.
    if (DailyDrop::IsCrateBlocked(_structures)) return EPathProcessResult::Success;
    // Until this reports true the actions are not looked at, and the step stays in progress.
    if (!_navigator.GoToOutdoor(true)) return EPathProcessResult::InProgress;
    return DailyDrop::IsOnScreen(_actions, DailyDrop::Unavailable) || DailyDrop::IsOnScreen(_actions, DailyDrop::Open)
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

void BaseOpenDailyDropTutorialStep::Enter() {
    Extensions::StartPointAt(_dudero, DailyDrop::PrimaryButton);
    AimAtCrate(_dudero, _structures);
}

void BaseOpenDailyDropTutorialStep::Exit() {
    Extensions::StopPointAt(_dudero, DailyDrop::PrimaryButton);
    Going::ClearGuidance(_dudero);
}

EPathProcessResult BaseOpenDailyDropTutorialStep::Execute() {
    // The open window has to be tested before the Open action: once the window is up that action
    // may leave the screen, and the last line would then answer Failed instead of Success.
    if (DailyDrop::IsCrateBlocked(_structures) || Extensions::IsWindowActive(_dudero, DailyDrop::Window) ||
        DailyDrop::IsOnScreen(_actions, DailyDrop::Unavailable)) {
        return EPathProcessResult::Success;
    }
    return DailyDrop::IsOnScreen(_actions, DailyDrop::Open) ? EPathProcessResult::InProgress
                                                            : EPathProcessResult::Failed;
}

void BaseDailyDropClaimTutorialStep::Enter() { ::Ecs::Tutorial::Base::PathTo(_dudero, ClaimButton); }

void BaseDailyDropClaimTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

// The active HUD is the sole test. When the open step passed on a blocked crate and the HUD was
// still active, this step therefore passes on its first run.
EPathProcessResult BaseDailyDropClaimTutorialStep::Execute() {
    return Extensions::IsWindowActive(_dudero, DailyDrop::Hud) ? EPathProcessResult::Success
                                                               : EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial
