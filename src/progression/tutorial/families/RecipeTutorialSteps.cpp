/*
 * Guides the player through crafting at a station by reading the station and the UI again on each
 * Execute and moving the finger or the UI path to match. Each step stores the station's id in
 * Enter, not a pointer, so Enter has to run before Execute, which looks the entity up again. The
 * checks run in a fixed order: a complete statistics key passes whatever the window shows, then
 * the station window must be open for the stored station, and only then do the queue, the recipe
 * tile and the buttons count. Exit takes the fingers and paths down.
 */
#include "progression/tutorial/families/RecipeTutorialSteps.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "progression/tutorial/families/StationStepQueries.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "world/structures/plan/LocationNavigator.h"

#include <span>

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;
namespace Queries = StationStepQueries;

const std::string StationWindow = "Root.Station";
// Kept at namespace scope because Key and Station return references, which have to outlive the
// call.
const std::string NoKey;
const Building::BuildingId NoStation;

// The remembered station, while its window is open for it; null otherwise.
StructureEntity* OpenStation(DuderoContext& dudero, StructureContext& structures, const InstanceId& station) {
    StructureEntity* structure = GetEntityWithId(structures, station);
    // IsWindowOpenFor is false for a null structure, so a failed lookup and a closed window both
    // come out as null and callers need a single test.
    return Queries::IsWindowOpenFor(dudero, StationWindow, structure) ? structure : nullptr;
}

} // namespace

// --- ASelectRecipeTutorialStep ---

const std::string& ASelectRecipeTutorialStep::Key() const { return NoKey; }
const Building::BuildingId& ASelectRecipeTutorialStep::Station() const { return NoStation; }

void ASelectRecipeTutorialStep::Enter() { _station = Queries::IdOf(_navigator.GetFirstBuildingStructure(Station())); }

void ASelectRecipeTutorialStep::Exit() {
    // Both are cleared because Execute points at one or the other, depending on whether a craft
    // was queued.
    Extensions::StopPointAt(_dudero, Stations::Ui::BlueprintTileName(Blueprint()));
    Extensions::StopPointAt(_dudero, QueueButton());
}

EPathProcessResult ASelectRecipeTutorialStep::Execute() {
    if (Queries::IsKeyComplete(_statistics, Key())) return EPathProcessResult::Success;
    const StructureEntity* station = OpenStation(_dudero, _structures, _station);
    if (station == nullptr) return EPathProcessResult::Failed;
    // A queued craft passes only when the queue button element exists to take the finger. Without
    // it the code falls through to the recipe tile, and selecting that can still pass the step.
    if (Queries::HasQueuedCraft(*station)) {
        if (DuderoEntity* queue = Extensions::Find(_dudero, QueueButton())) {
            queue->isPointAt(true);
            return EPathProcessResult::Success;
        }
    }
    DuderoEntity* tile = Extensions::Find(_dudero, Stations::Ui::BlueprintTileName(Blueprint()));
    if (tile == nullptr) return EPathProcessResult::Failed;
    tile->isPointAt(true);
    return tile->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- ATakeRecipeTutorialStep ---

ATakeRecipeTutorialStep::ATakeRecipeTutorialStep(const ATakeRecipeTutorialStepNeeds& needs)
    : Keeps(needs), _pointed(needs._dudero.GetGroup(DuderoMatcher::PointAt())) {}

void ATakeRecipeTutorialStep::Enter() {
    Extensions::ReplaceUiPath(_dudero, std::span<const std::string>(&StationWindow, 1));
    _station = Queries::IdOf(_navigator.GetFirstBuildingStructure(Station()));
}

void ATakeRecipeTutorialStep::Exit() {
    Extensions::StopPointAt(_dudero, QueueButton());
    Extensions::ResetUiPath(_dudero);
}

EPathProcessResult ATakeRecipeTutorialStep::Execute() {
    if (Queries::IsKeyComplete(_statistics, Key())) return EPathProcessResult::Success;
    const StructureEntity* station = OpenStation(_dudero, _structures, _station);
    if (station == nullptr) return EPathProcessResult::Failed;
    const std::string& queueButton = QueueButton();
    // Enter's path leads to the window; once the button element exists, a path holding just the
    // button replaces it. While the button is missing the earlier path stays.
    if (Extensions::Find(_dudero, queueButton) != nullptr) {
        // Laid again only when it differs, so the path's pointer is not reset every frame.
        const bool laid =
            _dudero.hasUiPath() && _dudero.uiPath().Value.size() == 1 && _dudero.uiPath().Value.front() == queueButton;
        if (!laid) Extensions::ReplaceUiPath(_dudero, std::span<const std::string>(&queueButton, 1));
    }
    for (DuderoEntity* element : _pointed.GetEntities(_buffer))
        if (!element->hasName() || element->name().Value != queueButton) element->isPointAt(false);
    // The queue is tested before the inventory, so owning the item is not enough while anything is
    // queued. With two crafts queued and one result taken, Has may already be true, yet the step
    // waits until the queue is empty.
    if (Queries::HasQueuedCraft(*station)) return EPathProcessResult::InProgress;
    return _inventory.Has(Item()) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::Quest3::Craft {

using Extensions = DuderoContextExtensions;
namespace Queries = StationStepQueries;

void ACraftRecipeTutorialStep::Enter() { _station = Queries::IdOf(_navigator.GetFirstBuildingStructure(Station())); }

void ACraftRecipeTutorialStep::Exit() {
    Extensions::StopPointAt(_dudero, Craft);
    Extensions::ResetUiPath(_dudero);
    Extensions::ResetArrow(_dudero);
}

EPathProcessResult ACraftRecipeTutorialStep::Execute() {
    if (Queries::IsKeyComplete(_statistics, Key())) return EPathProcessResult::Success;
    const StructureEntity* station = GetEntityWithId(_structures, _station);
    // A null station fails here too, so the dereference below needs no check of its own.
    if (!Queries::IsWindowOpenFor(_dudero, "Root.Station", station)) return EPathProcessResult::Failed;
    // Tested before the tile, so a craft that was started counts even if the tile is gone or no
    // longer selected by then.
    if (Queries::HasQueuedCraft(*station)) return EPathProcessResult::Success;
    const DuderoEntity* tile = Extensions::Find(_dudero, Stations::Ui::BlueprintTileName(Blueprint()));
    if (tile == nullptr || !tile->isSelected()) return EPathProcessResult::Failed;
    DuderoEntity* button = Extensions::Find(_dudero, Craft);
    if (button == nullptr) return EPathProcessResult::Failed;
    button->isPointAt(true);
    return EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial::Quest3::Craft
