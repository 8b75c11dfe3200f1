/*
 * Carries the map's paths over a restart by way of one record. Initialize reads that record into
 * _movements, OnMapInitialized hands its entries to the path controller, and Save rebuilds the
 * record from the scene's path entities without looking at _movements. Initialize has to run
 * before OnMapInitialized, which does nothing while _movements is empty.
 */
#include "world/map/saves/MapMovementSaveProcessor.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "world/map/RunPathController.h"

#include <string>
#include <vector>

namespace Saves::Processors {

void MapMovementSaveProcessor::Initialize() {
    ASaveProcess::Initialize();
    if (!_dataService.Has(Key)) return;
    try {
        _movements = _dataService.GetObject<Ecs::Maps::MovementSaves>(Key, Ecs::Maps::MovementSaves{});
    } catch (const Platform::DataException& error) {
        D::Error(std::string("[MapMovementSaveProcessor] Can't read the record [") + Key + "]: " + error.what());
        KeepTextBackup(_dataService, Key);
        _movements.reset();
    }
}

void MapMovementSaveProcessor::OnMapInitialized() {
    // The record is looked for again because a Save between the two calls may have deleted it,
    // while _movements still holds the trips read earlier.
    if (!_dataService.Has(Key) || !_movements) return;
    for (const Ecs::Maps::MovementSave& save : _movements->List) _path.SetPath(save);
}

void MapMovementSaveProcessor::Save() {
    std::vector<MapEntity*> paths;
    _map.GetGroup(MapMatcher::MapPath()).GetEntities(paths);
    if (paths.empty()) {
        // Without the delete, the trips of an earlier save would be set up again at the next
        // start.
        if (_dataService.Has(Key)) _dataService.Delete(Key);
        return;
    }
    Ecs::Maps::MovementSaves saves;
    saves.List.reserve(paths.size());
    for (const MapEntity* path : paths) {
        Ecs::Maps::MovementSave& save = saves.List.emplace_back();
        // A component the path lacks leaves its field at the default of a new MovementSave; the
        // entry is written all the same.
        if (path->hasMapPathType()) save.Type = path->mapPathType().Type;
        if (path->hasDestination()) save.Destination = path->destination().Location;
        if (path->hasDeparture()) save.Departure = path->departure().Location;
        if (path->hasDepartureTimestamp()) save.StartedAt = path->departureTimestamp().Value;
        if (path->hasMapPathDuration()) save.Duration = path->mapPathDuration().Value;
        save.Boosted = path->isBoosted();
    }
    _dataService.SetObject(Key, saves);
}

} // namespace Saves::Processors
