/*
 * Runs the steps that lead the player through building a station, walking to it and crafting
 * water. Enter lays the guidance, Execute answers with the step's state from statistics, windows,
 * actions or the craft queue, and Exit takes guidance away again. The building steps only succeed
 * or wait, while the water steps can also fail, which sends the player back when the window is
 * closed too early. Stations and queues are looked up afresh when asked for; the one thing
 * remembered between frames is the id of the action walked to.
 */
#include "progression/tutorial/chapters/base/BaseWorkshopTutorialSteps.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "progression/tutorial/families/StationStepQueries.h"
#include "progression/tutorial/runner/TutorialInventoryFiller.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Duderos::Tutorial {

// Also the test behind the templated skip steps in the header. A total of 0 gives false, a total
// of 1 gives true.
bool IsBuiltOnce(const Zelk::Statistics::IStatistics& statistics, const std::string& key) {
    return statistics.GetEntry(key).Total > 0.0;
}

// --- 12010 and 15010 ---

void ABaseBuildingOpenStationStep::Enter() { ::Ecs::Tutorial::Base::PathTo(_dudero, Workshop::BuildingButton); }

void ABaseBuildingOpenStationStep::Exit() { DuderoContextExtensions::ResetUiPath(_dudero); }

// The build total is tested before the fill, so a station already built costs no further items.
// The fill comes before the window test, so the stock has been topped up on the very frame the
// open window is noticed.
EPathProcessResult ABaseBuildingOpenStationStep::Execute() {
    if (IsBuiltOnce(_statistics, Station().builtKey)) return EPathProcessResult::Success;
    // Every frame until the window opens: what the player spent meanwhile is given again.
    _filler.FillToBuilding(Station().building);
    if (DuderoContextExtensions::IsWindowActive(_dudero, BuildingWindow)) return EPathProcessResult::Success;
    // The step is entered while Dider's dialogue still runs: the quest he hands in there refills
    // the path from the quests and takes ours away, so it is laid again until the window opens.
    ::Ecs::Tutorial::Base::KeepUiPathAt(_dudero, Workshop::BuildingButton);
    return EPathProcessResult::InProgress;
}

// --- 12050 and 15050 ---

void ABaseBuildingCloseStationStep::Enter() { ::Ecs::Tutorial::Base::PathTo(_dudero, Workshop::BuildingButton); }

void ABaseBuildingCloseStationStep::Exit() { DuderoContextExtensions::ResetUiPath(_dudero); }

// A HUD that is missing or inactive keeps the step waiting; there is no failing result.
EPathProcessResult ABaseBuildingCloseStationStep::Execute() {
    const DuderoEntity* hud = DuderoContextExtensions::Find(_dudero, DuderoUiElements::Hud);
    return hud != nullptr && hud->isActive() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- 13010 and 16010 ---

void ABaseStationHoldJoystickStep::Enter() {
    AHoldJoystickToMoveTutorialStep::Enter();
    ActionsEntity* action = _navigator.GetFirstAction(Station());
    // An action without an id could not be found again next frame: it counts as none.
    _action = action != nullptr && action->hasId() ? action->id().Value : InstanceId::None();
    // The id is set only from an action that exists, so the pointer is not null inside this
    // branch. Without an id no arrow is aimed and the step rests on the joystick alone.
    if (_action != InstanceId::None()) Going::AimAt(_dudero, action);
}

void ABaseStationHoldJoystickStep::Exit() {
    // Cleared so that Action() answers None once the step is left.
    _action = InstanceId::None();
    AHoldJoystickToMoveTutorialStep::Exit();
}

EPathProcessResult ABaseStationHoldJoystickStep::Execute() {
    if (_action != InstanceId::None()) {
        // Looked up by id on each frame, since the entity may be gone by now. If it is, the
        // family's joystick test below decides.
        const ActionsEntity* action = GetEntityWithId(_actions, _action);
        if (action != nullptr && action->hasOnScreen()) return EPathProcessResult::Success;
    }
    return AHoldJoystickToMoveTutorialStep::Execute();
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::BuildWorkbench {

const Stations::StationId& BaseGoToWorkbenchHoldJoystickTutorialStep::Station() const {
    return Structures::LocationNavigator::StationWorkBench;
}

} // namespace Ecs::Duderos::Tutorial::BuildWorkbench

namespace Ecs::Duderos::Tutorial::WaterCatcher::GotoWaterCatcher {

const Stations::StationId& BaseGoToWaterFillerHoldJoystickTutorialStep::Station() const {
    return Structures::LocationNavigator::StationWaterFiller;
}

} // namespace Ecs::Duderos::Tutorial::WaterCatcher::GotoWaterCatcher

namespace Ecs::Duderos::Tutorial::WaterCatcher::CraftWater {

// The path leads to the window and the pointer to the row's button. Exit undoes both through the
// same Button(), so the row must name the same element for as long as the step runs.
void AWaterStep::Enter() {
    ::Ecs::Tutorial::Base::PathTo(_dudero, Window);
    DuderoContextExtensions::StartPointAt(_dudero, Button());
}

void AWaterStep::Exit() {
    DuderoContextExtensions::ResetUiPath(_dudero);
    DuderoContextExtensions::StopPointAt(_dudero, Button());
}

// Only the first water filler the navigator finds is asked, so a craft queued at a second one does
// not count.
bool AWaterStep::IsQueued() {
    const StructureEntity* filler = _navigator.GetFirstBuildingStructure(Workshop::WaterFiller);
    return filler != nullptr && StationStepQueries::HasQueuedCraft(*filler);
}

bool AWaterStep::IsWindowOpen() {
    return StationStepQueries::IsWindowOpenFor(_dudero, Window,
                                               _navigator.GetFirstBuildingStructure(Workshop::WaterFiller));
}

// The queue is tested first: a player who queues the craft and closes the window at once still
// passes.
EPathProcessResult BaseSelectWaterRecipeTutorialStep::Execute() {
    if (IsQueued()) return EPathProcessResult::Success;
    return IsWindowOpen() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

EPathProcessResult BaseCraftWaterRecipeTutorialStep::Execute() {
    // Water already taken has left the queue, so the count is needed beside it. With a count of 0,
    // an empty queue and a closed window the step fails; with a count of 1 it passes whatever the
    // window does.
    if (_statistics.GetEntry(Workshop::WaterCrafted).Count >= 1 || IsQueued()) return EPathProcessResult::Success;
    return IsWindowOpen() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

EPathProcessResult BaseTakeWaterTutorialStep::Execute() {
    // Must come before the queue test: taking the water can empty the queue, and a count of 1 with
    // an empty queue would otherwise fail instead of passing.
    if (_statistics.GetEntry(Workshop::WaterCrafted).Count > 0) return EPathProcessResult::Success;
    return IsQueued() && IsWindowOpen() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

} // namespace Ecs::Duderos::Tutorial::WaterCatcher::CraftWater
