/*
 * Polls the interface and the world so tutorial steps can tell when the HUD is back, a window is
 * open or a signal is active. Where a step guides the player, Enter lays that guidance and Exit
 * clears it; Execute reads the contexts afresh on each call and keeps no progress of its own. The
 * three window steps share one pair of helpers for entering and leaving, so they differ only in
 * how Execute treats a window that is still closed.
 */
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>
#include <array>

namespace Ecs::Duderos::Tutorial {

namespace {

using Elements = DuderoContextExtensions;

// The window families lay the path on their window and put the finger on the primary button, and
// take both back on leaving.
void EnterWindowWait(::DuderoContext& dudero, const std::string& window) {
    Elements::ReplaceUiPath(dudero, std::span(&window, 1));
    Elements::StartPointAt(dudero, DuderoUiElements::PrimaryAction);
}

// Must name the same element as EnterWindowWait, because the finger is taken off by name.
void ExitWindowWait(::DuderoContext& dudero) {
    Elements::ResetArrow(dudero);
    Elements::ResetUiPath(dudero);
    Elements::StopPointAt(dudero, DuderoUiElements::PrimaryAction);
}

// A missing action reads as not highlighted, so callers need no null check of their own.
bool IsHighlighted(::ActionsContext& actions, const std::string& name) {
    const ActionsEntity* action = GetEntityWithName(actions, name);
    return action != nullptr && action->isHighlighted();
}

} // namespace

// --- AWaitOpenHudTutorialStep ---

void AWaitOpenHudTutorialStep::Enter() {
    // Static, so the one-element path is built on the first Enter and reused by later ones.
    static const std::array<std::string, 1> path{DuderoUiElements::Hud};
    Elements::ReplaceUiPath(_dudero, path);
}

void AWaitOpenHudTutorialStep::Exit() {
    Elements::ResetArrow(_dudero);
    Elements::ResetUiPath(_dudero);
}

EPathProcessResult AWaitOpenHudTutorialStep::Execute() {
    return Elements::IsWindowActive(_dudero, DuderoUiElements::Hud) ? EPathProcessResult::Success
                                                                    : EPathProcessResult::InProgress;
}

// --- AWaitOpenWindowTutorialStep ---

void AWaitOpenWindowTutorialStep::Enter() { EnterWindowWait(_dudero, Window()); }

void AWaitOpenWindowTutorialStep::Exit() { ExitWindowWait(_dudero); }

EPathProcessResult AWaitOpenWindowTutorialStep::Execute() {
    // The window is tested first: once it is open the step succeeds, whatever the action's
    // highlight says by then.
    if (Elements::IsWindowActive(_dudero, Window())) return EPathProcessResult::Success;
    // Highlighted while the player stands within the action's radius.
    const ActionsEntity* action = GetEntityWithName(_actions, Action());
    return action == nullptr || action->isHighlighted() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- AWaitOpenWindowWithActionsTutorialStep ---

void AWaitOpenWindowWithActionsTutorialStep::Enter() { EnterWindowWait(_dudero, Window()); }

void AWaitOpenWindowWithActionsTutorialStep::Exit() { ExitWindowWait(_dudero); }

EPathProcessResult AWaitOpenWindowWithActionsTutorialStep::Execute() {
    if (Elements::IsWindowActive(_dudero, Window())) return EPathProcessResult::Success;
    // With two names, one missing and one highlighted, the step keeps waiting; when the
    // highlighted one goes dark too, it fails.
    const std::span<const std::string> actions = Actions();
    const bool anyHighlighted = std::any_of(actions.begin(), actions.end(),
                                            [this](const std::string& name) { return IsHighlighted(_actions, name); });
    return anyHighlighted ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- AWaitOpenWindowWithRadiusTutorialStep ---

void AWaitOpenWindowWithRadiusTutorialStep::Enter() { EnterWindowWait(_dudero, Window()); }

void AWaitOpenWindowWithRadiusTutorialStep::Exit() { ExitWindowWait(_dudero); }

// Has no Failed result, unlike the two steps that watch actions.
EPathProcessResult AWaitOpenWindowWithRadiusTutorialStep::Execute() {
    return Elements::IsWindowActive(_dudero, Window()) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

using Duderos::EPathProcessResult;

// --- AWaitSignalTutorialStep ---

EPathProcessResult AWaitSignalTutorialStep::Execute() {
    const StructureEntity* structure = GetEntityWithName(_structures, Name());
    // Tested before signal() is read, so the value is only taken from a structure that has the
    // component.
    if (structure == nullptr || !structure->hasSignal()) return EPathProcessResult::Failed;
    return structure->signal().IsActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial::Interfaces
