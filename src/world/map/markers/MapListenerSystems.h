#pragma once

// The change listeners of the map scene's Map entities: each system calls the behaviour an entity
// registered for that change with the entity.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Maps {

using MapListenerReactiveInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

// Color added or replaced.
class OnColorMapChangedSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapListenerReactiveInterfaces;
    explicit OnColorMapChangedSystem(MapContext& map);
    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnColorMapChangedListener(); }
    void Execute(std::vector<MapEntity*>& entities) override;
};

// QuestLocation set.
class OnQuestLocationMapChangedSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapListenerReactiveInterfaces;
    explicit OnQuestLocationMapChangedSystem(MapContext& map);
    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnQuestLocationMapChangedListener(); }
    void Execute(std::vector<MapEntity*>& entities) override;
};

// Selected set or cleared.
class OnSelectedMapChangedSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapListenerReactiveInterfaces;
    explicit OnSelectedMapChangedSystem(MapContext& map);
    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnSelectedMapChangedListener(); }
    void Execute(std::vector<MapEntity*>& entities) override;
};

// Visible set or cleared.
class OnVisibleChangedMapSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapListenerReactiveInterfaces;
    explicit OnVisibleChangedMapSystem(MapContext& map);
    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnVisibleChangedListener(); }
    void Execute(std::vector<MapEntity*>& entities) override;
};

// Position added, replaced or removed.
class OnPositionChangedMapSystem final : public Platform::Ecs::ReactiveSystem<MapEntity> {
public:
    using Injection = MapListenerReactiveInterfaces;
    explicit OnPositionChangedMapSystem(MapContext& map);
    using ReactiveSystem::Execute;

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnPositionChangedListener(); }
    void Execute(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
