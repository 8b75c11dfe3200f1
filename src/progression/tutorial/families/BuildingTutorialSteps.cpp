/*
 * Guides the player through the building window: choose a filter, select a building, then place
 * and apply it. Each step's Execute fails first when the window is not active, so a closed window
 * sends the run back whatever else holds. Selection passes once a piece of the target building is
 * under construction, and the build step's Enter then looks up such a piece and follows it by id.
 * The steps share one UI path in the Dudero context: laying a path replaces the previous one, and
 * Exit resets it.
 */
#include "progression/tutorial/families/BuildingTutorialSteps.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/building/keys/EBuildingState.h"

#include <span>

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;
using Building::EBuildingState;

// Returned by reference from the defaults below, so it needs storage that outlives the call.
const std::string NoName;

bool IsWindowActive(DuderoContext& dudero) {
    const DuderoEntity* window = Extensions::Find(dudero, BuildingWindow);
    return window != nullptr && window->isActive();
}

bool IsIn(const BuildingEntity& building, EBuildingState state) {
    return building.hasBuildingState() && building.buildingState().Value == state;
}

// The first piece of the id that the player is placing; null when none is.
BuildingEntity* FirstUnderConstruction(BuildingContext& buildings, const Building::BuildingId& id) {
    // A piece with no state is skipped. With several pieces under construction, the index's order
    // decides which one is returned.
    for (BuildingEntity* building : GetEntitiesWithBuildingId(buildings, id))
        if (IsIn(*building, EBuildingState::UnderConstruction)) return building;
    return nullptr;
}

void LayPath(DuderoContext& dudero, const std::string& name) {
    // The path has a single entry, and the span views the caller's string without copying it, so
    // the string must live through the call.
    Extensions::ReplaceUiPath(dudero, std::span<const std::string>(&name, 1));
}

} // namespace

// --- ABuildingSelectTutorialStep ---

std::string ABuildingSelectTutorialStep::ConstructionElementName(const Building::BuildingId& building) {
    return "Root.BuildingWindow.BuildingConstruction." + building.Value();
}

DuderoEntity* ABuildingSelectTutorialStep::GetTargetBuilding() const {
    return Extensions::Find(_dudero, GetTargetName());
}

void ABuildingSelectTutorialStep::Enter() { LayPath(_dudero, GetTargetName()); }

void ABuildingSelectTutorialStep::Exit() {
    Extensions::StopPointAt(_dudero, GetTargetName());
    Extensions::ResetUiPath(_dudero);
}

EPathProcessResult ABuildingSelectTutorialStep::Execute() {
    if (!IsWindowActive(_dudero)) return EPathProcessResult::Failed;
    DuderoEntity* target = GetTargetBuilding();
    // The entry has to be present and visible even when a piece is already being placed, because
    // this test comes before the one that gives Success.
    if (target == nullptr || !target->isVisible()) return EPathProcessResult::Failed;
    if (FirstUnderConstruction(_buildings, TargetBuildingId()) != nullptr) return EPathProcessResult::Success;
    // Set on each waiting run, so the pointer returns if something else cleared it; Exit takes it
    // away.
    target->isPointAt(true);
    return EPathProcessResult::InProgress;
}

// --- ABuildingSelectFiltersTutorialStep ---

const std::string& ABuildingSelectFiltersTutorialStep::Id() const { return NoName; }
const std::string& ABuildingSelectFiltersTutorialStep::Filter() const { return NoName; }

void ABuildingSelectFiltersTutorialStep::Enter() { LayPath(_dudero, Filter()); }

void ABuildingSelectFiltersTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult ABuildingSelectFiltersTutorialStep::Execute() {
    if (!IsWindowActive(_dudero)) return EPathProcessResult::Failed;
    const DuderoEntity* filter = Extensions::Find(_dudero, Filter());
    return filter != nullptr && filter->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- ABuildingBuildTutorialStep ---

void ABuildingBuildTutorialStep::Enter() {
    const BuildingEntity* placing = FirstUnderConstruction(_buildings, TargetBuildingId());
    // The id is kept because the state changes: once the piece is Complete, a search for pieces
    // under construction would no longer find it, and Execute could not see the success.
    _underConstruction = placing != nullptr && placing->hasId() ? placing->id().Value : InstanceId::None();
}

void ABuildingBuildTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult ABuildingBuildTutorialStep::Execute() {
    if (!IsWindowActive(_dudero)) return EPathProcessResult::Failed;
    const DuderoEntity* entry =
        Extensions::Find(_dudero, ABuildingSelectTutorialStep::ConstructionElementName(TargetBuildingId()));
    // Deselecting or hiding the entry fails the step before the piece is examined, so even a
    // completed piece passes only while its entry is still selected.
    if (entry == nullptr || !entry->isVisible() || !entry->isSelected()) return EPathProcessResult::Failed;
    const BuildingEntity* placing = GetEntityWithId(_buildings, _underConstruction);
    // The followed piece no longer exists, for example after the placing was dropped, so the step
    // goes back.
    if (placing == nullptr) return EPathProcessResult::Failed;
    if (IsIn(*placing, EBuildingState::Complete)) return EPathProcessResult::Success;
    // Without the apply button there is nothing to lead to, so the step waits and leaves the path
    // as it is.
    if (Extensions::Find(_dudero, BuildingApplyButton) == nullptr) return EPathProcessResult::InProgress;
    // A prefix match on the first entry also accepts a path that continues below the button. The
    // path is laid again only when it is missing, empty or leads elsewhere, not on every run.
    const bool laid = _dudero.hasUiPath() && !_dudero.uiPath().Value.empty() &&
                      _dudero.uiPath().Value.front().starts_with(BuildingApplyButton);
    if (!laid) LayPath(_dudero, BuildingApplyButton);
    return EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial
