/*
 * Turns the placed pieces of a location into save records and back. Process rebuilds the record
 * list from the entities that carry a snapshot; Load matches records against the catalogue, sorts
 * them, then moves built-in pieces and creates the rest through the factory. A piece that fails to
 * place is only marked as destroyed here, and BuildingDestroySystem takes it apart. Both ways of
 * rejecting a record go through Skip, with one flag per Load call that limits the backup to one.
 */
#include "world/building/views/BuildingSaveProcessors.h"
#include "platform/core/Exception.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Building/BuildingMatcher.h"
#include "persistence/dataservice/ILoadReport.h"
#include "persistence/saves/RecordBackup.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/PopulationSaves.h"
#include "platform/ecs/Matcher.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingFactory.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/OctreeExtensions.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Ecs::Building {

void BuildingLocationSaveProcessor::Process(::Saves::LocationSave& save) {
    Platform::Ecs::Group<BuildingEntity>& applied =
        _building.GetGroup(Platform::Ecs::Matcher().AllOf({BuildingComponentsLookup::Snapshot}));
    std::vector<BuildingEntity*> pieces;
    std::int32_t key = 0;
    // Starts from an empty list, so a piece removed since the last save leaves no old record
    // behind.
    save.Buildings = {};
    for (BuildingEntity* piece : applied.GetEntities(pieces)) {
        if (piece->isDestroyed() || !piece->hasBuildingId()) continue;
        ::Saves::BuildingSave record;
        record.Id = piece->buildingId().Value.Value();
        record.Name = piece->hasName() ? piece->name().Value : std::string{};
        const Platform::Vector3 position = piece->hasPosition() ? piece->position().Vector : Platform::Vector3{};
        record.X = position.x;
        record.Y = position.y;
        record.Z = position.z;
        record.Angle = piece->hasRotation() ? piece->rotation().Angle : 0.0f;
        record.IsBuiltin = piece->isBuiltin();
        record.IsAdditional = piece->isAdditionalBuilding();
        // The number rises only for a piece that passed the check above, so skipped pieces leave
        // no gaps: with the second of three destroyed, the others get 0 and 1.
        save.Buildings.Set(key++, std::move(record));
    }
}

void BuildingLoadProcessor::Skip(const ::Saves::LocationSave& save, const ::Saves::BuildingSave& record, bool& kept) {
    _report.Dropped("the building " + record.Id + " " + record.Name + " of " + save.Id);
    // The record is reported in either case, but an empty location id gives no key to back up
    // under.
    if (kept || save.Id.empty()) return;
    kept = true;
    ::Saves::KeepBackup(_dataService, save.Id);
}

void BuildingLoadProcessor::Load(const ::Saves::LocationSave& save) {
    struct Entry {
        const ::Saves::BuildingSave* record;
        const BuildingItemEntry* item;
    };
    std::vector<Entry> entries;
    bool kept = false;
    for (const auto& [key, record] : save.Buildings.Entries()) {
        const BuildingItemEntry* item = _database.TryFind(BuildingId(record.Id));
        if (item == nullptr) {
            D::Error("[BuildingLoadProcessor]", "The catalogue has no piece", record.Id, ": the saved", record.Name,
                     "is left out");
            Skip(save, record, kept);
            continue;
        }
        entries.push_back({&record, item});
    }
    // Two structure pieces compare by catalogue Order, other pairs by type. Orders 5, 1, 5 come
    // out as 1, 5, 5, with the two fives in the order they were read, because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.item->Type == EBuildingType::Structure && b.item->Type == EBuildingType::Structure)
            return a.item->Order < b.item->Order;
        return a.item->Type < b.item->Type;
    });

    for (const Entry& entry : entries) {
        const ::Saves::BuildingSave& record = *entry.record;
        const Platform::Vector3 position{record.X, record.Y, record.Z};
        if (record.IsBuiltin) {
            // A built-in piece is looked up by its saved name, since creating it would make a
            // second one. A name with no entity is passed over without a report.
            BuildingEntity* piece = GetEntityWithName(_building, record.Name);
            if (piece == nullptr) continue;
            piece->ReplacePosition(position);
            piece->ReplaceRotation(record.Angle);
            if (_building.hasOctree() && _building.octree().Reference && _building.octree().Reference->Contains(piece))
                OctreeExtensions::RefreshBounds(*_building.octree().Reference, *piece);
            continue;
        }
        // Declared outside the try so the handler can tell two failures apart: null means Create
        // itself threw, non-null means a piece exists and has to be removed again.
        BuildingEntity* piece = nullptr;
        try {
            piece = &_factory.Create(BuildingId(record.Id), position, record.Angle, record.Name);
            piece->isAdditionalBuilding(record.IsAdditional);
            BuildingExtensions::ApplyNoCheck(_building, *piece);
        } catch (const Platform::Exception& error) {
            D::Error("[BuildingLoadProcessor]", "The saved", record.Id, record.Name,
                     "cannot be placed and is left out:", error.what());
            Skip(save, record, kept);
            if (piece != nullptr) {
                // Not saved again and taken apart with the other removed pieces.
                if (_building.hasOctree() && _building.octree().Reference &&
                    _building.octree().Reference->Contains(piece)) {
                    // Caught here so that a failed removal cannot leave the handler and stop the
                    // remaining records from loading.
                    try {
                        OctreeExtensions::RemoveFromWorld(_building, *piece);
                    } catch (const Platform::Exception& again) {
                        D::Error("[BuildingLoadProcessor]", "Taking", record.Name, "out again failed:", again.what());
                    }
                }
                // Process selects by Snapshot, and BuildingDestroySystem updates the navigation
                // graphs only for a piece that has one.
                if (piece->hasSnapshot()) piece->RemoveSnapshot();
                if (piece->hasCursor()) piece->RemoveCursor();
                piece->isDestroyed(true);
            }
        }
    }

    // One scan after the loop serves all the pieces moved or placed above; it is left out when no
    // navigation service is active.
    if (Platform::Nav::NavigationService* service = _navigation.Service()) service->Scan();
}

} // namespace Ecs::Building
