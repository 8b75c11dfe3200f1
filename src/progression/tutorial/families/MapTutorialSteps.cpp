/*
 * Guides the player out of a location, across the world map and through the result screen's button
 * press. In each step Enter puts up guidance such as a UI path, a pointing finger or an arrow to
 * an exit, Execute judges progress afresh from the current entities and windows, and Exit takes
 * the guidance down. Success moves on, InProgress waits and Failed goes back. Steps never call one
 * another; they meet only in shared entities, such as the HUD buttons' held state. Little is
 * remembered between runs, chiefly the run button's name, which Enter must choose before Execute
 * or Exit uses it.
 */
#include "progression/tutorial/families/MapTutorialSteps.h"

#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Command/CommandMatcher.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/LocationNavigators.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/map/MapKeys.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/map/ui/LocationPanel.h"
#include "world/structures/keys/EStructureType.h"

#include <array>

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;

// The map scene's elements, kept as strings so that looking them up every frame builds none.
struct MapSceneElements {
    static inline const std::string Map{DuderoUiElements::MapHud};
    static inline const std::string Panel{MapNavigator::Location};
    static inline const std::string Run{MapNavigator::LocationRun};
    static inline const std::string RunFree{MapNavigator::LocationRunFree};
    static inline const std::string Close{MapNavigator::LocationClose};
};

// The element exists and is held down.
bool IsSelected(DuderoContext& dudero, const std::string& name) {
    const DuderoEntity* element = Extensions::Find(dudero, name);
    return element != nullptr && element->isSelected();
}

// The element exists and is shown.
bool IsActive(DuderoContext& dudero, const std::string& name) { return Extensions::IsWindowActive(dudero, name); }

// AMapPressPointTutorialStep::Execute calls this on every run with the window's present state, so
// the same start or stop is repeated while nothing changes.
void SetPointAt(DuderoContext& dudero, const std::string& name, bool value) {
    if (value) {
        Extensions::StartPointAt(dudero, name);
    } else {
        Extensions::StopPointAt(dudero, name);
    }
}

// A missing player, or one without the customer component, counts as not Vip and gets the Run
// button. Those tests must stay first, because the last one reads through the pointer.
bool IsVip(::Shared::SharedContextProvider& shared) {
    const SharedEntity* player = shared.Context().playerEntity();
    return player != nullptr && player->hasCustomer() &&
           ::Ecs::Shared::SharedContextExtensions::ContainsCustomer(*player, ::Ecs::Shared::ECustomerType::Vip);
}

} // namespace

PlayerGoToExitCommands::PlayerGoToExitCommands(CommandContext& commands)
    : _group(commands.GetGroup(CommandMatcher::PlayerGoToExit())) {}

// Refills _buffer from the live group on each call, so the answer holds for this moment only and
// the method cannot be const.
bool PlayerGoToExitCommands::Any() { return !_group.GetEntities(_buffer).empty(); }

// The map button held succeeds; otherwise the walk to the exit waits and anything else goes back.
AGotoMapTutorialStep::AGotoMapTutorialStep(const AGotoMapTutorialStepNeeds& needs)
    : Keeps(needs), _goingToExit(needs._commands) {}

void AGotoMapTutorialStep::Enter() { Going::ShowHud(_dudero); }

void AGotoMapTutorialStep::Exit() { Going::ClearGuidance(_dudero); }

EPathProcessResult AGotoMapTutorialStep::Execute() {
    // The held button is tested first, so it wins even while the walk is under way. With neither
    // present, the first run already fails.
    if (IsSelected(_dudero, LeaveLocationElements::GoToMapButton)) return EPathProcessResult::Success;
    return _goingToExit.Any() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

void AGotoMapPressTutorialStep::Enter() {
    static const std::array<std::string, 1> path{LeaveLocationElements::GoToMapButton};
    Extensions::ReplaceUiPath(_dudero, path);
    _tutorial.Context().isCanExit(true);
}

void AGotoMapPressTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult AGotoMapPressTutorialStep::Execute() {
    // The held button that means Success in AGotoMapTutorialStep means only waiting here, since
    // the concrete step decides its own success before falling back on this.
    return IsSelected(_dudero, LeaveLocationElements::GoToMapButton) ? EPathProcessResult::InProgress
                                                                     : EPathProcessResult::Failed;
}

APressAutoGotoMapTutorialStep::APressAutoGotoMapTutorialStep(const APressAutoGotoMapTutorialStepNeeds& needs)
    : Keeps(needs), _goingToExit(needs._commands) {}

void APressAutoGotoMapTutorialStep::Enter() {
    static const std::array<std::string, 2> path{GoToExitButton, DuderoUiElements::Hud};
    Extensions::ReplaceUiPath(_dudero, path);
    Extensions::StartPointAt(_dudero, GoToExitButton);
    _tutorial.Context().isCanExit(true);
    // Execute takes a held map button as success, so a press left over from before would end the
    // step on its first run.
    if (DuderoEntity* mapButton = Extensions::Find(_dudero, GoToMapButton)) mapButton->isSelected(false);
    // The first exit only; one without a place to aim at gets no arrow.
    for (StructureEntity* exit : GetEntitiesWithStructure(_structures, Structures::EStructureType::Exit)) {
        if (exit->hasName()) Going::AimAt(_dudero, exit);
        break;
    }
}

void APressAutoGotoMapTutorialStep::Exit() {
    // Only the guidance is undone; the permission to leave that Enter gave through isCanExit stays
    // on.
    Going::ClearGuidance(_dudero);
    Extensions::StopPointAt(_dudero, GoToExitButton);
}

void APressAutoGotoMapTutorialStep::OnClicked() {
    // This only marks the button as clicked. The step ends later, when Execute finds the walk
    // command or the held map button.
    if (DuderoEntity* button = Extensions::Find(_dudero, GoToExitButton)) button->isClicked(true);
}

EPathProcessResult APressAutoGotoMapTutorialStep::Execute() {
    // Either way of leaving is enough, and there is no Failed result: until one of them happens
    // the step just waits.
    if (IsSelected(_dudero, GoToMapButton) || _goingToExit.Any()) return EPathProcessResult::Success;
    return EPathProcessResult::InProgress;
}

// The finger starts without a look at the map window; the first Execute takes it away if that
// window is not active.
void AMapPressPointTutorialStep::Enter() { Extensions::StartPointAt(_dudero, Point()); }

void AMapPressPointTutorialStep::Exit() { Extensions::StopPointAt(_dudero, Point()); }

EPathProcessResult AMapPressPointTutorialStep::Execute() {
    // The finger shows only while the map window does, not while another window covers it.
    SetPointAt(_dudero, Point(), IsActive(_dudero, MapSceneElements::Map));
    // An active panel is enough, whichever location it shows. Comparing the location is left to
    // AMapPressRunTutorialStep.
    return IsActive(_dudero, MapSceneElements::Panel) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void AMapPressRunTutorialStep::Enter() {
    // The name is stored so that Execute and Exit handle the same button Enter chose, even if the
    // player's customer state changes during the step.
    _buttonName = IsVip(_shared) ? MapSceneElements::RunFree : MapSceneElements::Run;
    Extensions::StartPointAt(_dudero, _buttonName);
}

void AMapPressRunTutorialStep::Exit() {
    // Execute may have left the finger on either button, depending on the location last shown, so
    // both are released.
    Extensions::StopPointAt(_dudero, _buttonName);
    Extensions::StopPointAt(_dudero, MapSceneElements::Close);
}

EPathProcessResult AMapPressRunTutorialStep::Execute() {
    if (_panel.Location() == LocationName()) {
        Extensions::StopPointAt(_dudero, MapSceneElements::Close);
        Extensions::StartPointAt(_dudero, _buttonName);
        // Tested before the panel's visibility below, so a journey already begun succeeds even if
        // the panel has closed, as long as Location() still gives the right id. In the other
        // branch a journey does not count.
        if (!GetEntitiesWithMapPathType(_map, Maps::EMapPointPathType::Player).Empty()) {
            return EPathProcessResult::Success;
        }
    } else {
        // The panel of another location: lead the player to close it.
        Extensions::StopPointAt(_dudero, _buttonName);
        Extensions::StartPointAt(_dudero, MapSceneElements::Close);
    }
    return IsActive(_dudero, MapSceneElements::Panel) ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

void ALocationResultPressBaseButtonTutorialStep::Enter() {
    static const std::array<std::string, 1> path{GoBaseButton};
    Extensions::ReplaceUiPath(_dudero, path);
}

void ALocationResultPressBaseButtonTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult ALocationResultPressBaseButtonTutorialStep::Execute() {
    // Letting go of the button, or a screen without it, gives Failed; this Execute never reports
    // Success itself.
    return IsSelected(_dudero, GoBaseButton) ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {

using Duderos::DuderoContextExtensions;
using Duderos::EPathProcessResult;

// Set once and not refreshed, unlike in AMapPressPointTutorialStep, because a hidden map window
// ends this step instead of pausing its finger.
void AMapPressEnterTutorialStep::Enter() { DuderoContextExtensions::StartPointAt(_dudero, Point()); }

void AMapPressEnterTutorialStep::Exit() { DuderoContextExtensions::StopPointAt(_dudero, Point()); }

EPathProcessResult AMapPressEnterTutorialStep::Execute() {
    if (!Duderos::Tutorial::IsActive(_dudero, Duderos::Tutorial::MapSceneElements::Map))
        return EPathProcessResult::Failed;
    // The location alone is not enough: without this wait, a player whose location already equals
    // Scene() would succeed before the player's point is on the map.
    if (::GetEntityWithName(_map, Maps::MapKeys::PlayerPoint) == nullptr) return EPathProcessResult::InProgress;
    const SharedEntity* player = _shared.Context().playerEntity();
    const bool arrived = player != nullptr && player->hasLocation() && player->location().Name.Value() == Scene();
    return arrived ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial
