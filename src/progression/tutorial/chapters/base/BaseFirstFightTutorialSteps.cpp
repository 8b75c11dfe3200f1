/*
 * Walks the player from the first joystick move through the plank, the camera turn and the first
 * kill to entering a name in Dider's dialogue. Steps are polled through Execute, and those up to
 * the kill test IsFirstEnemyKilled first, so they fall through once it holds. The first enemy's
 * zone is state shared through the navigator: the camera and approach steps open it, the approach
 * and kill steps read it, and the pause before the dialogue shuts it. Touch input is switched off
 * when that pause begins and must come back on in the same step's Exit.
 */
#include "progression/tutorial/chapters/base/BaseFirstFightTutorialSteps.h"

#include "core/strategies/OperateFlags.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"
#include "world/structures/plan/LocationNavigator.h"

#include <array>
#include <cmath>
#include <utility>

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;

// Leaves the arrow where it stands when it is already on the entity; a missing entity sets none.
template <typename TEntity>
void KeepArrowOn(DuderoContext& dudero, TEntity* entity) {
    if (entity == nullptr || !entity->hasPosition()) return;
    // Called at every Execute, so the comparison avoids aiming again at an unchanged spot. It uses
    // the entity's current position, so a target that has moved gets the arrow anew.
    if (!Going::IsArrowAt(dudero, entity->position().Vector)) Going::AimAt(dudero, entity);
}

bool IsDialogueShown(DuderoContext& dudero) {
    return Extensions::IsWindowActive(dudero, std::string(Structures::LocationNavigator::Dialogue));
}

// The camera's forward direction; none without a camera or its rotation.
const GameEntity* Camera(GameContext& game) {
    // A camera without a rotation is reported as null, so callers can read rotation() after a
    // single null test.
    const GameEntity* camera = game.cameraEntity();
    return camera != nullptr && camera->hasRotation() ? camera : nullptr;
}

} // namespace

// Both directions are flattened to the ground plane, so looking up or down does not count. The
// cross product's vertical part gives the sign and atan2 the full range of -180 to 180; lengths
// cancel out, so the inputs need not be normalised. From (0,0,1) to (1,0,0) the cross is 1 and the
// dot 0, giving 90; swapped, it gives -90.
float SignedYaw(const Platform::Vector3& from, const Platform::Vector3& to) {
    const Platform::Vector3 a{from.x, 0.0f, from.z};
    const Platform::Vector3 b{to.x, 0.0f, to.z};
    // A direction pointing straight up or down flattens to zero length and has no yaw, so it reads
    // as no turn.
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return 0.0f;
    const float cross = Platform::Vector3::Cross(a, b).y;
    const float dot = Platform::Vector3::Dot(a, b);
    return std::atan2(cross, dot) * Platform::Mathf::Rad2Deg;
}

EPathProcessResult BaseHoldJoystickToMoveTutorialStep::Execute() {
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    // The plank is looked up anew each time, so one that appears after the step began still gets
    // its arrow. Whether the joystick was held long enough is left to the family's Execute.
    KeepArrowOn(_dudero, GetEntityWithName(_structures, PlankName));
    return AHoldJoystickToMoveTutorialStep::Execute();
}

// Enter does nothing, as the arrow is put up by Execute; it still has to be cleared here.
void BaseGoToWeaponTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult BaseGoToWeaponTutorialStep::Execute() {
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    StructureEntity* plank = GetEntityWithName(_structures, PlankName);
    // A plank already used needs no walk, so this passes even when its pick-up action is gone.
    if (plank != nullptr && plank->hasOperate() && plank->operate().Type == Structures::EStructureOperate::Used)
        return EPathProcessResult::Success;
    const ActionsEntity* pickUp = GetEntityWithName(_actions, PlankPickUp);
    if (pickUp != nullptr && pickUp->hasOnScreen()) return EPathProcessResult::Success;
    KeepArrowOn(_dudero, plank);
    return EPathProcessResult::InProgress;
}

void BaseTakeWeaponTutorialStep::Enter() {
    Extensions::StartPointAt(_dudero, PrimaryButton);
    // The finger shows which button to press and the arrow where the plank lies. Without the
    // action only the finger appears, and Exit clears both.
    if (ActionsEntity* pickUp = GetEntityWithName(_actions, PlankPickUp)) Going::AimAt(_dudero, pickUp);
}

void BaseTakeWeaponTutorialStep::Exit() {
    Extensions::StopPointAt(_dudero, PrimaryButton);
    Going::ClearGuidance(_dudero);
}

EPathProcessResult BaseTakeWeaponTutorialStep::Execute() {
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    const StructureEntity* plank = GetEntityWithName(_structures, PlankName);
    // Tested before the action's visibility: if the action disappears once the plank is taken, the
    // check below would otherwise answer Failed.
    if (plank != nullptr && plank->hasSignal() && plank->signal().IsActive()) return EPathProcessResult::Success;
    const ActionsEntity* pickUp = GetEntityWithName(_actions, PlankPickUp);
    // An action without a visibility component counts as visible, but being on screen is always
    // required.
    const bool visible = pickUp != nullptr &&
                         (!pickUp->hasActionVisibility() || pickUp->actionVisibility().IsVisible()) &&
                         pickUp->hasOnScreen();
    return visible ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

void BaseRotateCameraTutorialStep::Enter() {
    GameEntity* camera = _game.cameraEntity();
    // A locked camera could not be turned by the player, so the lock is released before the panel
    // asks for it. Exit does not put it back.
    if (camera != nullptr && camera->isRotationLocked()) camera->isRotationLocked(false);
    _panel.ActivatePanel(PanelName);
    const GameEntity* turned = Camera(_game);
    // Taken anew at each Enter, so a repeated step measures from where the camera points then.
    // Forward stands in when there is no camera to read.
    _initialRotation = turned != nullptr ? turned->rotation().Direction() : Platform::Vector3::Forward();
    _navigator.SetFirstEnemyZone(true);
}

// The enemy zone stays open on leaving, because the following steps read it.
void BaseRotateCameraTutorialStep::Exit() { _panel.DeactivatePanel(); }

EPathProcessResult BaseRotateCameraTutorialStep::Execute() {
    if (_navigator.IsFirstEnemyKilled() || _navigator.AreInFirstEnemyZone()) return EPathProcessResult::Success;
    // A scene without a camera has nothing to turn.
    const GameEntity* camera = Camera(_game);
    // Keeps waiting instead of failing; the kill or the zone tested above can still end the step.
    if (camera == nullptr) return EPathProcessResult::InProgress;
    // Measures the offset from the starting direction, not the distance turned: 30 degrees out and
    // 30 back is 0. A yaw of -50 passes, while exactly 45 does not.
    return std::fabs(SignedYaw(_initialRotation, camera->rotation().Direction())) > Degrees
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

// Opens the zone itself, so the step does not rely on the camera step having run.
void BaseGoToEnemyTutorialBase::Enter() { _navigator.SetFirstEnemyZone(true); }

void BaseGoToEnemyTutorialBase::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult BaseGoToEnemyTutorialBase::Execute() {
    // Killed also holds without the enemy, so it is there from here on.
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    // The navigator returns a reference, so the pointer is never null and only a missing position
    // leaves the arrow alone.
    KeepArrowOn(_dudero, &_navigator.GetCrazyTutorial());
    return _navigator.AreInFirstEnemyZone() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void BaseKillFirstEnemyTutorialStep::Enter() { Extensions::StartPointAt(_dudero, AttackButton); }

void BaseKillFirstEnemyTutorialStep::Exit() { Extensions::StopPointAt(_dudero, AttackButton); }

EPathProcessResult BaseKillFirstEnemyTutorialStep::Execute() {
    // The kill is tested before the zone, so a player who has killed the enemy passes wherever
    // they stand.
    if (_navigator.IsFirstEnemyKilled()) return EPathProcessResult::Success;
    return _navigator.AreInFirstEnemyZone() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

void BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep::Enter() {
    APauseTutorialStep::Enter();
    // Stays off until Exit, which has to run to give the player touch input back.
    _input.IsEnabled(false);
    _navigator.SetFirstEnemyZone(false);
}

EPathProcessResult BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep::Execute() {
    // Holds the step until Dider exists; the family's pause is not executed before then, so it
    // cannot end the step without him.
    if (GetEntityWithName(_game, DiderName) == nullptr) return EPathProcessResult::InProgress;
    return APauseTutorialStep::Execute();
}

void BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep::Exit() {
    APauseTutorialStep::Exit();
    _windows.OpenWindow<::Dialogs::DialogueWindow>(std::pair<std::string, std::string>(Dialogue, Node),
                                                   Tarvesk::Windows::EOpenWindowType::Default);
    // If Dider is gone by now, only his quest mark is skipped; the dialogue has already been
    // opened.
    if (GameEntity* dider = GetEntityWithName(_game, DiderName))
        Games::GameContextExtensions::SetOperate(*dider, Games::EGameOperate::Quest, true);
    // Comes last, so touches stay off until the window has been requested and the mark set.
    _input.IsEnabled(true);
}

void BaseSelectInputNameFieldTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseSelectInputNameFieldTutorialStep::Execute() {
    if (_statistics.GetEntry(ChangeNameKey).Count > 0) return EPathProcessResult::Success;
    if (!IsDialogueShown(_dudero)) return EPathProcessResult::Failed;
    // The prompt may appear some time after the step began, so the path is laid here and not in
    // Enter. The flag keeps later calls from laying it again; Enter resets it.
    if (_enterName.IsShowNow() && !_isSelected) {
        ::Ecs::Tutorial::Base::PathTo(_dudero, InputField);
        _isSelected = true;
    }
    const DuderoEntity* field = Extensions::Find(_dudero, InputField);
    // A field that cannot be found yet keeps the step waiting.
    return field != nullptr && field->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void BaseConfirmInputNameFieldTutorialStep::Enter() {
    ::Ecs::Tutorial::Base::PathTo(_dudero, AcceptButton);
    // Exit does not hide the button again, so it remains visible after this step.
    if (DuderoEntity* button = Extensions::Find(_dudero, ChangeNameButton)) button->isVisible(true);
}

void BaseConfirmInputNameFieldTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseConfirmInputNameFieldTutorialStep::Execute() {
    if (_statistics.GetEntry(ChangeNameKey).Count > 0) return EPathProcessResult::Success;
    // Has to come before the prompt test: a vanished prompt means a confirmed name only while the
    // dialogue is still open. With the dialogue closed and no rename counted, the step fails.
    if (!IsDialogueShown(_dudero)) return EPathProcessResult::Failed;
    return _enterName.IsShowNow() ? EPathProcessResult::InProgress : EPathProcessResult::Success;
}

} // namespace Ecs::Duderos::Tutorial
