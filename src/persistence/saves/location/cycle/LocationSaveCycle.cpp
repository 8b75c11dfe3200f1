#include "persistence/saves/location/cycle/LocationSaveCycle.h"

#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "services/logging/D.h"
#include "ui/services/SmallServices.h"

namespace Saves {

void LocationDataProcessor::Save() {
    SharedContext& shared = _shared.Context();
    if (!shared.hasLocationScene()) return;
    MapEntity* point = GetEntityWithName(_map, shared.locationScene().Current.Value());
    if (point == nullptr) return;
    LocationSave save;
    if (point->hasPreset()) save.Preset = point->preset().Name;
    save.Timestamp = _timestamp.Timestamp();
    if (point->hasBuildingVersionPreset()) save.BuildingVersionPreset = point->buildingVersionPreset().Value;
    save.Id = point->hasLocation() ? point->location().Name.Value() : shared.locationScene().Current.Value();
    for (ILocationSaveProcessor* processor : _saves) processor->Process(save);
    _location.Save(save);
}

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
        for (ILocationLoadProcessor* processor : _loadProcessors) processor->Load(*save);
    } catch (...) {
        // The half-restored scene must never be saved over its record.
        _shared.Context().isSaveEnable(false);
        _provider.LoadFailed();
        throw;
    }
}

} // namespace Saves
