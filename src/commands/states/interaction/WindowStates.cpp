/*
 * Player states that open a window or popup, or switch input, when their command starts. Most act
 * once in Enter; building mode also holds until the building interface reports no mode, then
 * undoes its changes to the agent in Exit. The empty window state relies on OnWindowChange to know
 * which window is showing.
 */
#include "commands/states/interaction/WindowStates.h"

#include "commands/states/interaction/StructureWindows.h"
#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/screens/ScreenWindows.h"

namespace Ecs::Humans::States {

using Tarvesk::Windows::EOpenWindowType;

// --- EmptyWindow ---

void EmptyWindowHumanState::Enter(GameEntity&, CommandEntity& command) {
    const bool isOn = command.hasBoolean() && command.boolean().Value;
    // Both branches need this: asking for a window already shown does nothing, and BackWindow runs
    // only when the target window is current, so it can't close some other one. A command without
    // a boolean counts as off.
    const bool isShown = _currentWindow == _targetWindow;
    if (isOn && !isShown) {
        _windows.OpenWindow<::Ui::MovieModeWindow>(EOpenWindowType::Default);
    } else if (!isOn && isShown) {
        _windows.BackWindow();
    }
}

void EmptyWindowHumanState::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    // With no window the name becomes empty, so a closed target window is not taken for one still
    // showing.
    _currentWindow = window != nullptr ? window->Name() : std::string();
}

// --- ActivateMovieMode ---

void ActivateMovieModeHumanState::Enter(GameEntity&, CommandEntity&) {
    _windows.OpenWindow<::Ui::MovieModeWindow>(EOpenWindowType::Default);
}

// --- BuildingMode ---

void BuildingModeHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    _windows.OpenWindow<::Buildings::Ui::BuildingWindow>(EOpenWindowType::Default);
    agent.isActiveIK(false);
    // Without an animation in the command, the agent keeps the one it has.
    if (command.hasAnimationLong()) agent.ReplaceAnimationLong(command.animationLong().Action);
}

bool BuildingModeHumanState::UntilComplete(GameEntity&, CommandEntity&) {
    // Before the building interface says anything, nothing holds the player in building mode.
    const BuildingEntity* mode = _building.buildingModeEntity();
    return mode == nullptr || mode->buildingMode().Value == Ecs::Building::EBuildingMode::None;
}

void BuildingModeHumanState::Exit(GameEntity& agent, CommandEntity&) {
    // Enter may have set no animation, so its presence is checked before removal. IK comes back on
    // in either case, to match the switch-off in Enter.
    if (agent.hasAnimationLong()) agent.RemoveAnimationLong();
    agent.isActiveIK(true);
}

// --- WaitForUpdate ---

void WaitForUpdateHumanState::Enter(GameEntity&, CommandEntity&) { _notice.Show(); }

// --- Input ---

void LockInputHumanState::Enter(GameEntity&, CommandEntity&) { _input.IsEnabled(false); }

void UnlockInputHumanState::Enter(GameEntity&, CommandEntity&) { _input.IsEnabled(true); }

void SwitchInputHumanState::Enter(GameEntity&, CommandEntity& command) {
    // A command without a boolean turns input off, just as false does.
    _input.IsEnabled(command.hasBoolean() && command.boolean().Value);
}

} // namespace Ecs::Humans::States
