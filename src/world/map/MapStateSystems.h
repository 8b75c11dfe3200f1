#pragma once

// The project-wide location state kept in step with the presets, and the clean-up of destroyed Map
// entities in both Map contexts.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Plan {
class LocationsDatabase;
}

namespace Ecs::Maps {

using MapReactiveInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

// When any location's preset changes, every location takes the preset-derived values of its own
// current preset again; the loot collected so far stays.
class MapDataActualizeSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapReactiveInterfaces;

    MapDataActualizeSystem(::Shared::MapContextProvider& map, const Plan::LocationsDatabase& locations);

    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->hasPreset(); }
    void Execute(std::vector<MapEntity*>& entities) override;

private:
    MapContext& _map;
    const Plan::LocationsDatabase& _locations;
};

// Destroys the project-wide Map entities flagged Destroyed.
class MapEntitiesCleanerSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapReactiveInterfaces;

    explicit MapEntitiesCleanerSystem(::Shared::MapContextProvider& map);

    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->isDestroyed(); }
    void Execute(std::vector<MapEntity*>& entities) override;
};

// Destroys the scene's Map entities flagged Destroyed; the last map system of a frame, so an entity
// flagged earlier in the frame goes in that frame.
class MapEntityCleanerSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapReactiveInterfaces;

    explicit MapEntityCleanerSystem(MapContext& map);

    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->isDestroyed(); }
    void Execute(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
