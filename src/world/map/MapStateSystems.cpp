/*
 * Reacts to two changes on Map entities: a preset being set and a Destroyed flag being raised. The
 * first starts a pass over the whole locations database that rewrites the matching entities, the
 * second ends in Destroy for the flagged ones. The pass leaves the preset component itself alone,
 * so its own writes do not set it off again.
 */
#include "world/map/MapStateSystems.h"

#include "ecs/Map/MapMatcher.h"
#include "startup/scenes/LocationsDatabase.h"

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;

MapDataActualizeSystem::MapDataActualizeSystem(const MapDataActualizeSystemNeeds& needs,
                                               ::Shared::MapContextProvider& map)
    : AReactiveSystem(map.Context().CreateCollector(MapMatcher::Preset(), GroupEvent::Added)), Keeps(needs),
      _map(map.Context()) {}

void MapDataActualizeSystem::React(std::vector<MapEntity*>&) {
    for (const Plan::LocationData& data : _locations.Locations) {
        MapEntity* entity = ::GetEntityWithName(_map, data.Id.Value());
        // A database entry with no entity in this context, or whose entity has no preset, is
        // passed over; preset() is read only after this check.
        if (entity == nullptr || !entity->hasPreset()) continue;
        const Plan::LocationPresetData& preset = data.GetPreset(entity->preset().Name);
        entity->ReplaceTimestampToUpdate(static_cast<double>(preset.ResetDuration));
        // A location without a collected component starts at 0. With 5 collected and a preset
        // Progress of 30, the component becomes 5 and 30.
        const float current = entity->hasCollected() ? entity->collected().Current : 0.0f;
        entity->ReplaceCollected(current, preset.Progress);
        entity->ReplaceInfection(preset.Infection);
        entity->ReplaceDanger(preset.Danger);
        entity->ReplaceTrophies(preset.Trophies);
        entity->ReplaceRequirement(preset.ToolsAsItems());
        entity->isUpdatableLocation(preset.IsUpdatable);
        entity->isRecalculateLootTotal(true);
    }
}

MapEntitiesCleanerSystem::MapEntitiesCleanerSystem(::Shared::MapContextProvider& map)
    : AReactiveSystem(map.Context().CreateCollector(MapMatcher::Destroyed(), GroupEvent::Added)) {}

void MapEntitiesCleanerSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) entity->Destroy();
}

MapEntityCleanerSystem::MapEntityCleanerSystem(MapContext& map)
    : AReactiveSystem(map.CreateCollector(MapMatcher::Destroyed(), GroupEvent::Added)) {}

void MapEntityCleanerSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) entity->Destroy();
}

} // namespace Ecs::Maps
