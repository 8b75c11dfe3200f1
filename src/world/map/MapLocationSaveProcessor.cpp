#include "world/map/MapLocationSaveProcessor.h"

#include "ecs/Map/MapEntity.h"
#include "persistence/dataservice/IDataService.h"

namespace Ecs::Maps {

void MapLocationSaveProcessor::Load(MapEntity& location) { (void)location; }

void MapLocationSaveProcessor::Save(MapEntity& location) { (void)location; }

void MapLocationSaveProcessor::Delete(MapEntity& location) {
    if (location.hasTimerTarget()) location.RemoveTimerTarget();
    const std::string& name = location.name().Value;
    _dataService.Delete(name);
    _dataService.Delete(name + MapPostfix);
    location.isAvailable(true);
    const float limit = location.hasCollected() ? location.collected().Limit : 0.0f;
    location.ReplaceCollected(0.0f, limit);
    location.isRecalculateLootTotal(true);
}

} // namespace Ecs::Maps
