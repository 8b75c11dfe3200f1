#include "persistence/saves/location/cycle/MapSaveProcessors.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"

#include <algorithm>

namespace Saves {

namespace {

void ReplaceCollectedCurrent(MapEntity& location, float current) {
    const float limit = location.hasCollected() ? location.collected().Limit : 0.0f;
    location.ReplaceCollected(current, limit);
}

} // namespace

void Location::LocationSaveProcessor::Process(LocationMapSave& save) {
    MapEntity* location = GetEntityWithName(_map.Context(), save.Id);
    if (location == nullptr) return;
    save.IsAvailable = location->isAvailable();
    save.IsRecalculatedLootTotal = location->isRecalculateLootTotal();
    if (location->hasTimerTimestamp()) save.TargetTimestamp = TruncateTimestamp(location->timerTimestamp().Timestamp);
    if (location->hasTimerTarget()) save.TimerTarget = location->timerTarget().Target;
    save.IncidentId = location->hasIncident() ? location->incident().Id : Ecs::Incidents::IncidentId(std::string{});
}

void CountLootLocationSaveProcessor::Process(LocationMapSave& save) {
    LocationMapSave* stored = _location.GetSavedMap();
    if (stored == nullptr) {
        // The first save of a first visit: everything is still there. The count answers the recount
        // the map asked for, so a later save of the visit does not count what is left as the total.
        save.IsAvailable = true;
        save.LootCollectedPercentage = 0.0f;
        save.LootTotal = std::max(_lootFound.CountLocationLoot(), 1);
        if (MapEntity* location = GetEntityWithName(_map.Context(), save.Id)) location->isRecalculateLootTotal(false);
        return;
    }
    // A record of a location the map does not know has nothing to recount against.
    MapEntity* location = GetEntityWithName(_map.Context(), stored->Id);
    if (location != nullptr && location->isRecalculateLootTotal()) {
        stored->LootTotal = std::max(_lootFound.CountLocationLoot(), 1);
        location->isRecalculateLootTotal(false);
    }
    save.IsAvailable = stored->IsAvailable;
    save.LootTotal = stored->LootTotal;
    const float collected = _lootFound.CollectedPercentage();
    save.LootCollectedPercentage = collected;
    if (location != nullptr) ReplaceCollectedCurrent(*location, collected);
}

void MapBuildingLoadVersionProcessor::Initialize() {
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return;
    MapEntity* location = GetEntityWithName(_map.Context(), player->currentLocation().Name.Value());
    if (location == nullptr) return;
    const LocationSave* save = _provider.GetSave();
    location->ReplaceBuildingVersionPreset(save != nullptr ? save->BuildingVersionPreset : -1);
}

} // namespace Saves
