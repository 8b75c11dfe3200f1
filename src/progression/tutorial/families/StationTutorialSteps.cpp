/*
 * Leads the player to a station window or an upgrade by laying a UI path and a finger in Enter,
 * testing world and window state in Execute, and clearing the guidance in Exit. The two opening
 * steps share the guidance helpers and a window table indexed by the type's numeric value; they
 * fail outside the structure's radius and pass when the matching window is open for that
 * structure. One asks for its target id on each Execute, while the other settles on a building's
 * first structure in Enter and keeps the id. The upgrade step has no radius check and looks at
 * station levels instead.
 */
#include "progression/tutorial/families/StationTutorialSteps.h"

#include "core/text/EnumText.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/families/StationStepQueries.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/plan/LocationNavigator.h"

#include <array>
#include <cstddef>

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;
namespace Queries = StationStepQueries;

// The values must run from 0 without gaps, in the order of StationWindows, because WindowOf uses
// the value as an index and the number of entries as its bound. A new type needs an entry in both
// tables.
inline constexpr Keys::EnumMember StationTypeMembers[] = {
    {0, "Station"}, {1, "UniqueStation"}, {2, "Chest"}, {3, "Scout"}, {4, "Turret"}};

// The windows by type value; the building enumeration uses the first four.
const std::array<std::string, 5> StationWindows = {"Root.Station", "Root.UniqueStation", "Root.Chest", "Root.Scout",
                                                   "Root.TurretWindow"};
const std::string StationWindow = "Root.Station";

// The window of a type value below the count; any other throws with the name the value prints as.
template <std::size_t Count>
const std::string& WindowOf(std::int32_t value, const Keys::EnumMember (&members)[Count]) {
    // The bound comes from the member table, not from StationWindows. Value 4 therefore gives
    // Root.TurretWindow for the five-entry station table but throws for the four-entry building
    // table.
    if (value < 0 || static_cast<std::size_t>(value) >= Count)
        throw Platform::Exception("No type for " + Keys::EnumText(value, members));
    return StationWindows[static_cast<std::size_t>(value)];
}

inline constexpr Keys::EnumMember BuildingStationTypeMembers[] = {
    {0, "Station"}, {1, "UniqueStation"}, {2, "Chest"}, {3, "Scout"}};

// Walking up to a station: the path to the station window and the finger on the action button.
void StartStationGuidance(DuderoContext& dudero) {
    Extensions::ReplaceUiPath(dudero, std::span<const std::string>(&StationWindow, 1));
    Extensions::StartPointAt(dudero, StationActionButton);
}

void StopStationGuidance(DuderoContext& dudero) {
    Extensions::StopPointAt(dudero, StationActionButton);
    Extensions::ResetUiPath(dudero);
}

} // namespace

// --- AOpenStationTutorialStep ---

const std::string& AOpenStationTutorialStep::GetStationType(EStationType type) {
    return WindowOf(static_cast<std::int32_t>(type), StationTypeMembers);
}

std::string ToString(AOpenStationTutorialStep::EStationType value) {
    return Keys::EnumText(static_cast<std::int64_t>(value), StationTypeMembers);
}

void AOpenStationTutorialStep::Enter() { StartStationGuidance(_dudero); }

void AOpenStationTutorialStep::Exit() { StopStationGuidance(_dudero); }

EPathProcessResult AOpenStationTutorialStep::Execute() {
    const InstanceId target = Target();
    // The radius is tested before any window, so a window that is open does not pass the step from
    // outside the radius.
    if (!_navigator.AreInStructureRadius(target)) return EPathProcessResult::Failed;
    // Within the radius the structure exists: the navigator found its actions through it.
    StructureEntity* structure = GetEntityWithId(_structures, target);
    // For a structure not yet built the step waits for BuildStationWindow and Type() plays no
    // part. The choice is made on each call, so the awaited window changes once the structure is
    // built.
    const std::string& window = structure->isBuilt() ? GetStationType(Type()) : BuildStationWindow;
    if (Extensions::Find(_dudero, window) == nullptr) return EPathProcessResult::InProgress;
    return Queries::IsWindowOpenFor(_dudero, window, structure) ? EPathProcessResult::Success
                                                                : EPathProcessResult::InProgress;
}

// --- AOpenBuildingStationTutorialStep ---

const std::string& AOpenBuildingStationTutorialStep::GetStationType(EStationType type) {
    return WindowOf(static_cast<std::int32_t>(type), BuildingStationTypeMembers);
}

std::string ToString(AOpenBuildingStationTutorialStep::EStationType value) {
    return Keys::EnumText(static_cast<std::int64_t>(value), BuildingStationTypeMembers);
}

void AOpenBuildingStationTutorialStep::Enter() {
    StartStationGuidance(_dudero);
    StructureEntity* station = _navigator.GetFirstBuildingStructure(Target());
    // Exit does not set the block again, so the station stays unblocked after this step ends.
    if (station != nullptr && station->isBlocked()) station->isBlocked(false);
    // Only the id is kept. Execute looks the entity up each time, and IsWindowOpenFor answers
    // false if that gives null.
    _stationId = Queries::IdOf(station);
}

void AOpenBuildingStationTutorialStep::Exit() { StopStationGuidance(_dudero); }

EPathProcessResult AOpenBuildingStationTutorialStep::Execute() {
    if (!_navigator.AreInStructureRadius(_stationId)) return EPathProcessResult::Failed;
    const std::string& window = GetStationType(Type());
    if (Extensions::Find(_dudero, window) == nullptr) return EPathProcessResult::InProgress;
    return Queries::IsWindowOpenFor(_dudero, window, GetEntityWithId(_structures, _stationId))
               ? EPathProcessResult::Success
               : EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EPathProcessResult;

void AUpgradeStationTutorialStep::Enter() {
    const std::string& window = Window();
    // An empty window name skips the path, but the finger is still placed on the target element.
    if (!window.empty()) DuderoContextExtensions::ReplaceUiPath(_dudero, std::span<const std::string>(&window, 1));
    DuderoContextExtensions::StartPointAt(_dudero, TargetUi());
}

void AUpgradeStationTutorialStep::Exit() {
    DuderoContextExtensions::StopPointAt(_dudero, TargetUi());
    DuderoContextExtensions::ResetUiPath(_dudero);
    DuderoContextExtensions::ResetArrow(_dudero);
}

EPathProcessResult AUpgradeStationTutorialStep::Execute() {
    const std::int32_t level = Level();
    // One structure at or above the level is enough: with Level() at 2, stations at levels 1 and 3
    // pass. Those without a level component are skipped. This comes before the HUD test so that a
    // finished upgrade passes even when the HUD is already active.
    for (const StructureEntity* structure : GetEntitiesWithStation(_structures, Station()))
        if (structure->hasStationLevel() && structure->stationLevel().Value >= level)
            return EPathProcessResult::Success;
    const DuderoEntity* hud = DuderoContextExtensions::Find(_dudero, "Root.Hud");
    // An active HUD fails the step, while a missing or inactive one keeps it waiting.
    return hud != nullptr && hud->isActive() ? EPathProcessResult::Failed : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial::Interfaces
