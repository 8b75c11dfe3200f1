/*
 * Drives a location's record through a visit: a frame countdown after plan initialization loads it
 * or runs the first build, and save passes write it back. SaveLocationSystem owns the countdown
 * and the save switch, while LocationDataProcessor gathers the record from its processors. Both
 * use the same LocationSaveDataProvider, whose load-failed flag stops a partly restored scene from
 * replacing stored data.
 */
#include "persistence/saves/location/cycle/LocationSaveCycle.h"

#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/services/SmallServices.h"

namespace Saves {

LocationDataProcessor::LocationDataProcessor(const LocationDataProcessorNeeds& needs, ISaveFacade& facade,
                                             ::Shared::MapContextProvider& map)
    : ASaveProcess(facade), Keeps<LocationDataProcessorNeeds>(needs), _map(map.Context()) {}

void LocationDataProcessor::Save() {
    SharedContext& shared = _shared.Context();
    if (!shared.hasLocationScene()) return;
    MapEntity* point = GetEntityWithName(_map, shared.locationScene().Current.Value());
    if (point == nullptr) return;
    LocationSave save;
    if (point->hasPreset()) save.Preset = point->preset().Name;
    save.Timestamp = _timestamp.Timestamp();
    if (point->hasBuildingVersionPreset()) save.BuildingVersionPreset = point->buildingVersionPreset().Value;
    // The record is stored under this id, so the scene's location name stands in when the map
    // point has no location of its own.
    save.Id = point->hasLocation() ? point->location().Name.Value() : shared.locationScene().Current.Value();
    for (ILocationSaveProcessor* processor : _saves) processor->Process(save);
    // After a failed load this call only logs and stores nothing.
    _location.Save(save);
    // The map record counts what the scene holds: a half-restored scene leaves it as stored too.
    if (_location.IsLoadFailed()) return;

    LocationMapSave map = CreateOrGetSavedMap(save.Id);
    for (ILocationMapSaveProcessor* processor : _mapSaves) processor->Process(map);
    _location.SaveMap(map);
}

LocationMapSave LocationDataProcessor::CreateOrGetSavedMap(const std::string& location) {
    const std::string key = LocationMapSave::ConvertToMapLocation(location);
    if (_dataService.Has(key)) {
        try {
            return _dataService.GetObject<LocationMapSave>(key, LocationMapSave{});
        } catch (const Platform::DataException& error) {
            // The pass goes on with a new record; the damaged one stays readable under ".bak".
            D::Error("[LocationDataProcessor] Can't read the map record of " + location + ": " + error.what());
            KeepTextBackup(_dataService, key);
        }
    }
    LocationMapSave map;
    // The id must be set here because SaveMap derives the store key from it.
    map.Id = location;
    map.IsAvailable = true;
    return map;
}

// Saving stays off during the countdown, so a scene not yet restored is not marked as ready to
// save.
void SaveLocationSystem::OnPlanInitialized() {
    _shared.Context().isSaveEnable(false);
    _pauseBeforeLoad = PauseBeforeLoad;
}

void SaveLocationSystem::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    // Leaving always stores the location before its scene goes, enabled or not.
    if (state == Zelk::Scenes::ESceneState::PrepareToUnload) _saveBridge.Save(true);
}

void SaveLocationSystem::Execute() {
    if (_pauseBeforeLoad < 0) return;
    // The counter drops before the work, so a load that throws is not tried again on the next
    // call. From 10, the ninth call sees 2 and loads, the tenth sees 1 and notifies, the eleventh
    // sees 0, and then -1 keeps the system idle until another plan is initialized.
    const std::int32_t b = _pauseBeforeLoad--;
    if (b == 2) {
        BuildOrLoadLocation();
    } else if (b == 1) {
        _locationLoadedHandler.Process();
        // A location whose load failed half way stays unsaved until it loads whole again.
        if (!_provider.IsLoadFailed()) _shared.Context().isSaveEnable(true);
    }
}

void SaveLocationSystem::BuildOrLoadLocation() {
    _shared.Context().isSaveEnable(true);
    const LocationSave* save = _provider.GetSave();
    if (save == nullptr) {
        for (Ecs::Structures::ILocationFirstRunProcessor* processor : _firstRunProcessors) processor->Build();
        return;
    }
    try {
        // Processors run in list order, and the first one to throw keeps the rest from loading.
        for (ILocationLoadProcessor* processor : _loadProcessors) processor->Load(*save);
    } catch (...) {
        // The half-restored scene must never be saved over its record.
        _shared.Context().isSaveEnable(false);
        // The flag outlives this call: Execute reads it on the next step and leaves saving off,
        // and the provider refuses even a forced save.
        _provider.LoadFailed();
        throw;
    }
}

} // namespace Saves
