/*
 * Runs timed waits and camera shots by storing a clock mark in Enter and comparing the clock with
 * it in Execute, so neither frame count nor frame length matters. The two shot steps look their
 * camera up by name before touching input or windows. _isShown carries that answer to Exit, which
 * undoes the scene changes only when Enter made them.
 */
#include "progression/tutorial/families/CameraTutorialSteps.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/Time.h"
#include "services/logging/D.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/screens/ScreenWindows.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>
#include <utility>

namespace {

using Ecs::Duderos::EPathProcessResult;
using Tarvesk::Windows::EOpenWindowType;

// The movie mode's bars, with the creatures paused under them or going on.
void OpenMovieMode(Tarvesk::Windows::IWindowOpener& windows, bool pauseEnemies) {
    if (pauseEnemies)
        windows.OpenWindow<Ui::MovieModeWindow>(EOpenWindowType::Default);
    else
        windows.OpenWindow<Ui::MovieModeNonPauseWindow>(EOpenWindowType::Default);
}

// A shot whose camera is not in the plan changes nothing and ends as a plain pause: activating it
// would throw with the input already off.
bool HasCamera(StructureContext& structures, const std::string& name, const char* tag) {
    if (GetEntityWithName(structures, name) != nullptr) return true;
    D::Error(tag, "No camera structure [" + name + "]: the shot runs as a pause");
    return false;
}

// The comparison is strict: with an end time of 12.0, a clock reading of exactly 12.0 is still
// InProgress.
EPathProcessResult PastEndTime(const Platform::Engine::ITime& time, double endTime) {
    return time.RealtimeSinceStartup() > endTime ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace

namespace Ecs::Duderos::Tutorial {

using Structures::StructureContextExtension;

// --- APauseTutorialStep ---

void APauseTutorialStep::Enter() { _startTime = _time.RealtimeSinceStartup(); }

EPathProcessResult APauseTutorialStep::Execute() {
    // Reaching the pause exactly is enough: started at 10.0 with a pause of 2.5, the step succeeds
    // at 12.5. A pause of zero passes on the first Execute.
    return _time.RealtimeSinceStartup() - _startTime >= static_cast<double>(Pause()) ? EPathProcessResult::Success
                                                                                     : EPathProcessResult::InProgress;
}

// --- AActivateCameraByTimeTutorialStep ---

void AActivateCameraByTimeTutorialStep::Enter() {
    _isShown = HasCamera(_structures, Name(), "[AActivateCameraByTimeTutorialStep]");
    if (_isShown) {
        OpenMovieMode(_windows, _pauseEnemies());
        _input.IsEnabled(false);
        StructureContextExtension::ActivateCamera(_structures, Name());
    }
    // Set whether or not the camera was found, since Execute looks only at this time.
    _endTime = _time.RealtimeSinceStartup() + static_cast<double>(Pause());
}

void AActivateCameraByTimeTutorialStep::Exit() {
    if (!_isShown) return;
    // Cleared first, so a second Exit without a new Enter cannot switch the input on or deactivate
    // a camera again.
    _isShown = false;
    _input.IsEnabled(true);
    StructureContextExtension::DeactivateCamera(_structures);
    _windows.RootWindow();
}

EPathProcessResult AActivateCameraByTimeTutorialStep::Execute() { return PastEndTime(_time, _endTime); }

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

using Structures::StructureContextExtension;

// --- AActivateCameraTutorialStep ---

void AActivateCameraTutorialStep::Enter() {
    _isShown = HasCamera(_structures, Name(), "[AActivateCameraTutorialStep]");
    if (!_isShown) {
        _endTime = _time.RealtimeSinceStartup() + static_cast<double>(Amount());
        return;
    }
    _input.IsEnabled(false);
    StructureEntity& camera = StructureContextExtension::ActivateCamera(_structures, Name());
    // The clock is read after the activation, so time spent activating is not taken from the shot.
    _endTime = _time.RealtimeSinceStartup() + static_cast<double>(Amount());
    if (IsMovieMode()) OpenMovieMode(_windows, _pauseEnemies());
    // The target can be applied only now, because it goes on the entity that ActivateCamera
    // returned.
    if (Games::TransformRef target = Target(); target.IsAlive()) camera.ReplaceCameraTarget(std::move(target));
}

void AActivateCameraTutorialStep::Exit() {
    if (!_isShown) return;
    _isShown = false;
    _input.IsEnabled(true);
    StructureContextExtension::DeactivateCamera(_structures);
    // IsMovieMode is asked again here rather than remembered, so an implementation must give the
    // same answer from Enter to Exit, or the windows opened and the windows reset will not match.
    if (IsMovieMode()) _windows.RootWindow();
}

Duderos::EPathProcessResult AActivateCameraTutorialStep::Execute() { return PastEndTime(_time, _endTime); }

} // namespace Ecs::Tutorial::Interfaces
