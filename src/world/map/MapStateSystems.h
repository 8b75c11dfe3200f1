#pragma once

// The project-wide location state kept in step with the presets, and the clean-up of destroyed Map
// entities in both Map contexts.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Plan {
class LocationsDatabase;
}

namespace Ecs::Maps {

// What MapDataActualizeSystem keeps.
struct MapDataActualizeSystemNeeds {
    const Plan::LocationsDatabase& _locations;
};

// When any location's preset changes, every location takes the preset-derived values of its own
// current preset again; the loot collected so far stays.
class MapDataActualizeSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                     private Platform::Di::Keeps<MapDataActualizeSystemNeeds> {
public:
    MapDataActualizeSystem(const MapDataActualizeSystemNeeds& needs, ::Shared::MapContextProvider& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasPreset(); }
    void React(std::vector<MapEntity*>& entities) override;

private:
    MapContext& _map;
};

// Destroys the project-wide Map entities flagged Destroyed.
class MapEntitiesCleanerSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit MapEntitiesCleanerSystem(::Shared::MapContextProvider& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->isDestroyed(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// Destroys the scene's Map entities flagged Destroyed; the last map system of a frame, so an entity
// flagged earlier in the frame goes in that frame.
class MapEntityCleanerSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit MapEntityCleanerSystem(MapContext& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->isDestroyed(); }
    void React(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
