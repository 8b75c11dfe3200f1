#pragma once

// The end of a trip: the player arrives at the destination, and the finished path goes.

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Maps {

// What PathCompleteSystem keeps.
struct PathCompleteSystemNeeds {
    MapContext& _scene;
};

// A completed player path moves the player to its destination's location and asks for a save.
class PathCompleteSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                 private Platform::Di::Keeps<PathCompleteSystemNeeds> {
public:
    PathCompleteSystem(const PathCompleteSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(MapEntity* entity) override {
        return entity->hasMapPathType() && entity->mapPathType().Type == EMapPointPathType::Player;
    }
    void React(std::vector<MapEntity*>& entities) override;

private:
    SharedContext& _shared;
};

// A completed path is flagged Destroyed; the scene's cleaner destroys it in the same frame.
class PathClearOnCompleteSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit PathClearOnCompleteSystem(MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override { return entity->isComplete(); }
    void React(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
