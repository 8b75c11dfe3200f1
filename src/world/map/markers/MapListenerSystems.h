#pragma once

// The change listeners of the map scene's Map entities: each system calls the behaviour an entity
// registered for that change with the entity.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Maps {

// Color added or replaced.
class OnColorMapChangedSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit OnColorMapChangedSystem(MapContext& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnColorMapChangedListener(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// QuestLocation set.
class OnQuestLocationMapChangedSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit OnQuestLocationMapChangedSystem(MapContext& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnQuestLocationMapChangedListener(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// Selected set or cleared.
class OnSelectedMapChangedSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit OnSelectedMapChangedSystem(MapContext& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnSelectedMapChangedListener(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// Visible set or cleared.
class OnVisibleChangedMapSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit OnVisibleChangedMapSystem(MapContext& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnVisibleChangedListener(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// Position added, replaced or removed.
class OnPositionChangedMapSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit OnPositionChangedMapSystem(MapContext& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasOnPositionChangedListener(); }
    void React(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
