#pragma once

// The trips under way on the map: the queued path points become path entities with their lines,
// the points move by the real-time clock until each path is complete, the moving points show and
// hide, the finished lines are put away and the markers at both ends are redrawn.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs {
class IClock;
}

namespace Ecs::Maps {

class IMapPointPositionUpdateHandler;
class MapPathSystemVisibilitySetter;

// What MapPathPointsInitializer keeps.
struct MapPathPointsInitializerNeeds {
    ::Shared::MapContextProvider& _map;
};

// The project-wide queue of path points exists, empty, from the map's start on.
class MapPathPointsInitializer final : public Platform::Di::IInitializable,
                                       private Platform::Di::Keeps<MapPathPointsInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override;
};

// What CreateMapPathSystem keeps.
struct CreateMapPathSystemNeeds {
    MapContext& _scene;
};

// Each queued path point, in queue order, gets its line and a path entity of the scene; then the
// queue is emptied, the same list staying in the component. A point whose name is shown already is
// refused with an error once the others are made, so it never blocks the queue.
class CreateMapPathSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                  private Platform::Di::Keeps<CreateMapPathSystemNeeds> {
public:
    CreateMapPathSystem(const CreateMapPathSystemNeeds& needs, ::Shared::MapContextProvider& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasMapPathPoints(); }
    void React(std::vector<MapEntity*>& entities) override;

private:
    void Create(const MapPointPath& point);
};

// What UpdateMapPathSystem keeps.
struct UpdateMapPathSystemNeeds {
    MapContext& _scene;
    IClock& _clock;
    std::vector<IMapPointPositionUpdateHandler*> _handlers;
};

// Every frame each path's point goes to its place along the path by the time since its departure,
// and the path is complete once its time is over; at most one path a second gets its line redrawn.
class UpdateMapPathSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<UpdateMapPathSystemNeeds> {
public:
    explicit UpdateMapPathSystem(const UpdateMapPathSystemNeeds& needs);

    void Execute() override;

    // The share of the trip behind it at the time, 0 to 1; a trip of no duration is over once its
    // departure has passed, and not before.
    static float Progress(double now, double departure, std::int32_t duration);

private:
    Platform::Ecs::Group<MapEntity>& _paths;
    std::vector<MapEntity*> _buffer;
    double _timeStamp = 0.0;
};

// What VisiblePathSystem keeps.
struct VisiblePathSystemNeeds {
    MapPathSystemVisibilitySetter& _setter;
};

// A new path that is not complete shows its moving point.
class VisiblePathSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                private Platform::Di::Keeps<VisiblePathSystemNeeds> {
public:
    VisiblePathSystem(const VisiblePathSystemNeeds& needs, MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasMapPath() && !entity->isComplete(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// What SetInvisiblePathSystem keeps.
struct SetInvisiblePathSystemNeeds {
    MapPathSystemVisibilitySetter& _setter;
};

// A complete path hides its moving point.
class SetInvisiblePathSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                     private Platform::Di::Keeps<SetInvisiblePathSystemNeeds> {
public:
    SetInvisiblePathSystem(const SetInvisiblePathSystemNeeds& needs, MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override { return entity->hasMapPath() && entity->isComplete(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// What HidePathSystem keeps.
struct HidePathSystemNeeds {
    MapContext& _scene;
};

// A complete path's line goes back to the renderer's idle lines.
class HidePathSystem final : public Ecs::AReactiveSystem<MapEntity>, private Platform::Di::Keeps<HidePathSystemNeeds> {
public:
    explicit HidePathSystem(const HidePathSystemNeeds& needs);

protected:
    bool Filter(MapEntity* entity) override { return entity->isComplete() && entity->hasMapPath(); }
    void React(std::vector<MapEntity*>& entities) override;
};

// What ButtonPathAddedSystem keeps.
struct ButtonPathAddedSystemNeeds {
    MapContext& _scene;
};

// A player's path that appears or goes redraws the markers at both of its ends. A path the scene's
// cleaner destroyed before this runs has no components left and redraws nothing.
class ButtonPathAddedSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                    private Platform::Di::Keeps<ButtonPathAddedSystemNeeds> {
public:
    explicit ButtonPathAddedSystem(const ButtonPathAddedSystemNeeds& needs);

protected:
    bool Filter(MapEntity* entity) override {
        return entity->hasMapPathType() && entity->mapPathType().Type == EMapPointPathType::Player;
    }
    void React(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
