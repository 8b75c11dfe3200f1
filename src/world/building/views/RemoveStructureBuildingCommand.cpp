/*
 * Destroys the structure a removed building piece points at and, when that is a station, first
 * stores its state in the saved list. The list is read whole, extended and written back, so the
 * read helper has to hand back a usable list even when the stored record cannot be parsed. The
 * same helper serves the system that shows placed stations, which searches the list from the front
 * and takes the first entry with a matching id.
 */
#include "world/building/views/RemoveStructureBuildingCommand.h"
#include "platform/core/Exception.h"

#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "services/logging/D.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Ecs::Building {

::Saves::BuildingStructuresSave ReadRemovedStructures(Zelk::DataService::IDataService& data) {
    const std::string key = ::Saves::BuildingStructuresSave::Key;
    if (!data.Has(key)) return {};
    try {
        return data.GetObject<::Saves::BuildingStructuresSave>(key, ::Saves::BuildingStructuresSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[RemoveStructureBuildingCommand]", "Can't read", key, ":", error.what(),
                 "- it is kept under .bak and read as empty");
        const std::string backup = key + ".bak";
        // A backup that already exists is not overwritten, so reading the same bad record again
        // does not copy it a second time.
        if (!data.Has(backup)) ::Saves::KeepTextBackup(data, key);
        return {};
    }
}

bool RemoveStructureBuildingCommand::Accepts(BuildingEntity& piece) { return piece.hasStructureTarget(); }

void RemoveStructureBuildingCommand::Remove(BuildingEntity& piece) {
    StructureEntity* structure = GetEntityWithId(_structure, piece.structureTarget().Id);
    if (structure == nullptr) {
        D::Error("[RemoveStructureBuildingCommand]", "No structure stands for",
                 piece.hasName() ? piece.name().Value : std::string{}, ": nothing is kept of it");
        return;
    }
    if (structure->hasStructure() && structure->structure().Type == ::Ecs::Structures::EStructureType::Station) {
        ::Saves::BuildingStructuresSave removed = ReadRemovedStructures(_dataService);
        ::Saves::BuildingStructureSave entry;
        entry.Id = piece.buildingId().Value;
        // Both parts are copied from the live structure, which is marked destroyed only at the end
        // of the method.
        entry.Structure = ::Saves::StructureSave(*structure);
        entry.Station = ::Saves::StationSave(*structure);
        // The newest removal first.
        removed.List.push_back(std::move(entry));
        // Moves the entry just appended to the front: [A, B, new] becomes [new, A, B]. An older
        // entry with the same id stays in the list, but a search from the front meets the new one
        // first.
        std::rotate(removed.List.begin(), removed.List.end() - 1, removed.List.end());
        _dataService.SetObject(SaveKey, removed);
        // A failed write is logged and does not stop the removal.
        if (auto written = _dataService.Save(); !written)
            D::Error("[RemoveStructureBuildingCommand]", "The removed station was not written:", written.Error());
    }
    structure->isDestroyed(true);
}

} // namespace Ecs::Building
