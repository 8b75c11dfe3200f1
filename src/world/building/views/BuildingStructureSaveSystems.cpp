/*
 * Moves station state and default piece places between the contexts and one saved record. The
 * structure system hands stored state back to a structure that matches a piece by name and then an
 * entry by building id; the default places are loaded into the building context at start and
 * written back when that component changes. Both kinds of data share one key, so each writer reads
 * the whole record first and changes only its own part.
 */
#include "world/building/views/BuildingStructureSaveSystems.h"

#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Structure/StructureMatcher.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/ecs/Matcher.h"
#include "services/logging/D.h"
#include "world/building/views/RemoveStructureBuildingCommand.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <algorithm>
#include <memory>

namespace Ecs::Building {

namespace {

// A failed write is logged, not thrown, and the caller goes on.
void WriteNow(Zelk::DataService::IDataService& data, const ::Saves::BuildingStructuresSave& record) {
    data.SetObject(::Saves::BuildingStructuresSave::Key, record);
    if (auto written = data.Save(); !written)
        D::Error("[BuildingsDefaultPositionSaveSystem]", "The default places were not written:", written.Error());
}

} // namespace

// Watches both components with AnyOf because either may be added last; Filter then requires both.
BuildingStructureLoadSystem::BuildingStructureLoadSystem(const BuildingStructureLoadSystemNeeds& needs)
    : AReactiveSystem(needs._structure.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::Persistent, StructureComponentsLookup::Behaviour}))),
      Keeps(needs) {}

bool BuildingStructureLoadSystem::Filter(StructureEntity* entity) {
    return entity->isPersistent() && entity->hasBehaviour() && entity->hasName() &&
           GetEntityWithName(_building, entity->name().Value) != nullptr;
}

void BuildingStructureLoadSystem::React(std::vector<StructureEntity*>& entities) {
    if (!_dataService.Has(::Saves::BuildingStructuresSave::Key)) return;
    ::Saves::BuildingStructuresSave record = ReadRemovedStructures(_dataService);
    bool used = false;
    for (StructureEntity* structure : entities) {
        BuildingEntity* piece = GetEntityWithName(_building, structure->name().Value);
        // Filter made sure of the named piece but not of its building id, without which no entry
        // can be matched.
        if (piece == nullptr || !piece->hasBuildingId()) continue;
        const BuildingId id = piece->buildingId().Value;
        const auto found = std::find_if(record.List.begin(), record.List.end(),
                                        [&](const ::Saves::BuildingStructureSave& entry) { return entry.Id == id; });
        if (found == record.List.end()) continue;
        // Copied before the erase, which invalidates the iterator. Erasing at once gives each
        // entry to one structure: with entries A, B, A and two structures of id A, one takes the
        // first A and the next takes the other.
        const ::Saves::BuildingStructureSave entry = *found;
        record.List.erase(found);
        used = true;
        entry.Structure.Restore(*structure);
        entry.Station.Restore(*structure);
        ::Ecs::Structures::StructureContextExtension::ActualizeOperate(*structure);
    }
    // Stored without the Save call that WriteNow makes, and left alone when no entry was taken.
    if (used) _dataService.SetObject(::Saves::BuildingStructuresSave::Key, record);
}

void BuildingsDefaultPositionLoadSystem::Initialize() {
    std::vector<BuildingPositionElementRef> list;
    for (const BuildingPositionElement& element : ReadRemovedStructures(_dataService).DefaultPositions)
        list.push_back(std::make_shared<BuildingPositionElement>(element));
    _building.ReplaceBuildingsDefaultPosition(list);
}

BuildingsDefaultPositionSaveSystem::BuildingsDefaultPositionSaveSystem(const BuildingsDefaultPositionNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingsDefaultPosition())), Keeps(needs) {}

void BuildingsDefaultPositionSaveSystem::React(std::vector<BuildingEntity*>&) {
    if (!_building.hasBuildingsDefaultPosition()) return;
    ::Saves::BuildingStructuresSave record = ReadRemovedStructures(_dataService);
    record.DefaultPositions.clear();
    // The record holds values, not pointers, so null elements are left out.
    for (const BuildingPositionElementRef& element : _building.buildingsDefaultPosition().List)
        if (element) record.DefaultPositions.push_back(*element);
    WriteNow(_dataService, record);
}

void BuildingsPreviousPositionLoadSystem::Initialize() { _building.ReplaceBuildingsPreviousPosition({}); }

} // namespace Ecs::Building
