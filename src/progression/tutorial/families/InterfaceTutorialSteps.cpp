/*
 * Guides the player through single elements of the interface and judges the result by the state of
 * windows, elements, actions and structures. Enter lays a path or starts pointing, Execute
 * compares the present state with the one awaited, and Exit takes the marks away. The classes
 * store no progress: Execute looks things up by name each time, so it notices elements that came
 * or went since the last call. Failed mostly means that the step has lost its ground, such as a
 * closed window or an action that left the screen.
 */
#include "progression/tutorial/families/InterfaceTutorialSteps.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <array>

namespace Ecs::Duderos::Tutorial {

namespace {
using Elements = DuderoContextExtensions;
} // namespace

// --- AOpenTutorialStep ---

void AOpenTutorialStep::Enter() {
    static const std::array<std::string, 1> path{DuderoUiElements::PrimaryAction};
    Elements::ReplaceUiPath(_dudero, path);
    // Without the action no arrow is started, and the path alone guides the player.
    if (ActionsEntity* action = GetEntityWithName(_actions, ActionName())) Elements::StartArrow(_dudero, *action);
}

void AOpenTutorialStep::Exit() {
    Elements::ResetUiPath(_dudero);
    Elements::ResetArrow(_dudero);
}

EPathProcessResult AOpenTutorialStep::Execute() {
    // The window is tested before the action, so that an open window passes even if the action has
    // left the screen by then.
    if (DuderoEntity* window = Elements::Find(_dudero, DuderoElementName()); window != nullptr && window->isActive()) {
        // A window open for another structure does not pass but falls through to the action test:
        // with the step naming B and the window open for A, the answer is InProgress while B's
        // action is on screen.
        if (!IsLinkStructure() || Elements::IsWindowOpenByStructure(*window, Name()))
            return EPathProcessResult::Success;
    }
    const ActionsEntity* action = GetEntityWithName(_actions, ActionName());
    return action != nullptr && action->hasOnScreen() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- ASelectUiElementTutorialStep ---

void ASelectUiElementTutorialStep::Enter() { Elements::ReplaceUiPath(_dudero, std::span(&Target(), 1)); }

void ASelectUiElementTutorialStep::Exit() { Elements::ResetUiPath(_dudero); }

EPathProcessResult ASelectUiElementTutorialStep::Execute() {
    const std::string* window = Window();
    if (window == nullptr) return EPathProcessResult::InProgress;
    const DuderoEntity* element = Elements::Find(_dudero, *window);
    // Only a window that exists and is inactive fails; one that is not found keeps the step
    // waiting.
    return element == nullptr || element->isActive() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- AClosePanelTutorialStep ---

bool AClosePanelTutorialStep::HasCloseButton() const {
    const std::string* button = CloseButton();
    return button != nullptr && !button->empty();
}

void AClosePanelTutorialStep::Enter() {
    // A row without a target lays no path, and Execute then leaves the path alone too.
    if (HasCloseButton()) Elements::ReplaceUiPath(_dudero, std::span(CloseButton(), 1));
}

void AClosePanelTutorialStep::Exit() { Elements::ResetUiPath(_dudero); }

EPathProcessResult AClosePanelTutorialStep::Execute() {
    // Another step or system may have moved the pointer since the last frame.
    if (HasCloseButton()) {
        const std::string& button = *CloseButton();
        // Only the first entry is compared, and the path is laid again only when it differs, not
        // on every call. The tests for a missing and an empty path must come before front(), which
        // needs an entry.
        if (!_dudero.hasUiPath() || _dudero.uiPath().Value.empty() || _dudero.uiPath().Value.front() != button)
            Elements::ReplaceUiPath(_dudero, std::span(&button, 1));
    }
    const DuderoEntity* panel = Elements::Find(_dudero, OpenOrClosedPanel());
    // A missing panel does not count as closed: it fails the step even when the step waits for
    // closing.
    if (panel == nullptr) return EPathProcessResult::Failed;
    // One comparison serves both directions. Waiting for closing (false) with an inactive panel
    // (false) gives Success; waiting for opening (true) with an inactive panel gives InProgress.
    return panel->isActive() == IsWaitOpen() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {

using Duderos::EPathProcessResult;
using Elements = Duderos::DuderoContextExtensions;

// --- AUseStructureTutorialStep ---

void AUseStructureTutorialStep::Enter() {
    // Exit repeats this test, so pointing is stopped exactly where it was started.
    if (!DuderoElement().empty()) Elements::StartPointAt(_dudero, DuderoElement());
    if (ActionsEntity* action = GetEntityWithName(_actions, LootAction())) Elements::StartArrow(_dudero, *action);
}

void AUseStructureTutorialStep::Exit() {
    if (!DuderoElement().empty()) Elements::StopPointAt(_dudero, DuderoElement());
    Elements::ResetUiPath(_dudero);
    Elements::ResetArrow(_dudero);
}

EPathProcessResult AUseStructureTutorialStep::Execute() {
    // The signal is tested first, so a structure that signals passes even when its action is
    // already gone.
    const StructureEntity* structure = GetEntityWithName(_structures, LootStructure());
    if (structure != nullptr && structure->hasSignal() && structure->signal().IsActive())
        return EPathProcessResult::Success;
    // A missing action is neither visible nor on screen.
    const ActionsEntity* action = GetEntityWithName(_actions, LootAction());
    if (action == nullptr) return EPathProcessResult::Failed;
    // An action without the visibility component counts as visible; only one that says it is not
    // visible fails here.
    if (action->hasActionVisibility() && !action->actionVisibility().IsVisible()) return EPathProcessResult::Failed;
    return action->hasOnScreen() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

} // namespace Ecs::Tutorial

namespace Ecs::Tutorial::Interfaces {

using Duderos::EPathProcessResult;
using Elements = Duderos::DuderoContextExtensions;

// --- ADuderoSelectTutorialStep ---

void ADuderoSelectTutorialStep::Enter() { Elements::ReplaceUiPath(_dudero, std::span(&Name(), 1)); }

void ADuderoSelectTutorialStep::Exit() {
    Elements::StopPointAt(_dudero, Name());
    Elements::ResetUiPath(_dudero);
}

EPathProcessResult ADuderoSelectTutorialStep::Execute() {
    // The window comes first: an element still marked as selected in a closed window fails rather
    // than passes.
    if (!Elements::IsWindowActive(_dudero, Window())) return EPathProcessResult::Failed;
    const DuderoEntity* element = Elements::Find(_dudero, Name());
    if (element == nullptr) return EPathProcessResult::Failed;
    return element->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial::Interfaces
