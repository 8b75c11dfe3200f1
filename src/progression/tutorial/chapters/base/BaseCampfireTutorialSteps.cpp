/*
 * Decides when the talks with Dider and the campfire steps are done, and points the player at the
 * next thing to touch. Enter sets the UI path or the arrow, Execute is asked again each frame and
 * answers Success or InProgress, and Exit takes the guidance away. Dider and the campfire's action
 * are looked up anew rather than kept as pointers, so one that is gone counts as absent. The
 * joystick steps add their own early finish and leave the rest to the family's base step.
 */
#include "progression/tutorial/chapters/base/BaseCampfireTutorialSteps.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "world/structures/plan/LocationNavigator.h"

#include <span>

namespace Ecs::Tutorial::Base {

namespace {

const GameEntity* FindDider(GameContext& game) { return Games::GameContextExtensions::GetFirstNpc(game, Dider); }

} // namespace

EPathProcessResult ADiderHoldJoystickStep::Execute() {
    const GameEntity* dider = FindDider(_game);
    // Nearness is tested before the joystick: a player standing 2 away from Dider passes without
    // touching it, one 4 away falls through to the base step. Without Dider, or without his id,
    // only the base step decides.
    if (dider != nullptr && dider->hasId() && _navigator.PlayerAreInGameRadius(dider->id().Value, Radius))
        return EPathProcessResult::Success;
    return AHoldJoystickToMoveTutorialStep::Execute();
}

InstanceId ADiderDialogueStep::Target() const {
    const GameEntity* dider = FindDider(_game);
    return dider != nullptr && dider->hasId() ? dider->id().Value : InstanceId::None();
}

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

namespace {

const std::string HudName = DuderoUiElements::Hud;

} // namespace

// --- 4110 ---

void BaseBuildingOpenTutorialStep::Enter() {
    ::Ui::Hud::OrganizerButtonElements buttons = _organizer.Buttons.Value();
    // Only the local list is changed here; the presenter gets the flag when the list is set back
    // below.
    if (::Ui::Hud::OrganizerButtonElement* building = buttons.Find(Shared::EHudOrganizerButton::Building))
        building->Visible = true;
    // The new list is stored first and announced by Fire afterwards, so listeners are not told
    // while the old one is still in place.
    _organizer.Buttons.SetValueWithoutNotify(std::move(buttons));
    _organizer.Buttons.Fire();
    DuderoContextExtensions::ReplaceUiPath(_dudero, std::span(&Button, 1));
}

void BaseBuildingOpenTutorialStep::Exit() { DuderoContextExtensions::ResetUiPath(_dudero); }

EPathProcessResult BaseBuildingOpenTutorialStep::Execute() {
    // The window is tested before the button, so the step can finish even if the button is no
    // longer found.
    if (DuderoContextExtensions::IsWindowActive(_dudero, Window)) return EPathProcessResult::Success;
    if (DuderoContextExtensions::Find(_dudero, Button) == nullptr) return EPathProcessResult::InProgress;
    ::Ecs::Tutorial::Base::KeepUiPathAt(_dudero, Button);
    return EPathProcessResult::InProgress;
}

// --- 4150 ---

void BaseBuildingCloseTutorialStep::Enter() { DuderoContextExtensions::ReplaceUiPath(_dudero, std::span(&HudName, 1)); }

void BaseBuildingCloseTutorialStep::Exit() { DuderoContextExtensions::ResetUiPath(_dudero); }

EPathProcessResult BaseBuildingCloseTutorialStep::Execute() {
    const DuderoEntity* hud = DuderoContextExtensions::Find(_dudero, HudName);
    // A HUD that cannot be found means waiting, not success; only one that is found and active
    // ends the step.
    if (hud == nullptr) return EPathProcessResult::InProgress;
    if (hud->isActive()) return EPathProcessResult::Success;
    ::Ecs::Tutorial::Base::KeepUiPathAt(_dudero, HudName);
    return EPathProcessResult::InProgress;
}

// --- 5010, the joystick run ---

void BaseGoToCampfireHoldJoystickTutorialStep::Enter() {
    AHoldJoystickToMoveTutorialStep::Enter();
    ActionsEntity* action = _navigator.GetFirstAction(Structures::LocationNavigator::StationCampfire);
    // An action without an id could not be found again next frame: it counts as none.
    _action = action != nullptr && action->hasId() ? action->id().Value : InstanceId::None();
    if (_action != InstanceId::None()) Going::AimAt(_dudero, action);
}

void BaseGoToCampfireHoldJoystickTutorialStep::Exit() {
    // Forgets the id so that Action() reads None once the step is left.
    _action = InstanceId::None();
    AHoldJoystickToMoveTutorialStep::Exit();
}

EPathProcessResult BaseGoToCampfireHoldJoystickTutorialStep::Execute() {
    if (_action != InstanceId::None()) {
        // A vanished action does not end the step; the joystick check below still can.
        const ActionsEntity* action = GetEntityWithId(_actions, _action);
        if (action != nullptr && action->hasOnScreen()) return EPathProcessResult::Success;
    }
    return AHoldJoystickToMoveTutorialStep::Execute();
}

} // namespace Ecs::Duderos::Tutorial
