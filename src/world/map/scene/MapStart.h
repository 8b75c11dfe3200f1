#pragma once

// The map-loaded listeners that turn the plan into the scene's entities: one Map entity per
// location marker, the path renderer, the camera holder and the camera bounds; and the death point
// read from the save at container start.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "world/building/keys/CameraLimit.h"
#include "world/map/scene/MapPlan.h"

namespace Plan {
class LocationsDatabase;
}
namespace Platform::Engine {
class SceneObject;
}
namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Maps {

// What MapBuilder keeps.
struct MapBuilderNeeds {
    MapContext& _scene;
};

// Makes the plan's Map entities that are not locations.
class MapBuilder : private Platform::Di::Keeps<MapBuilderNeeds> {
public:
    using Keeps::Keeps;

    // The "PathRenderer" entity, holding the plan's path renderer.
    MapEntity& BuildRenderer(const MapPlanBehaviour& plan);
};

// What MapInitializer keeps.
struct MapInitializerNeeds {
    StructureContext& _structures;
    Platform::Di::SignalBus& _bus;
    MapBuilder& _builder;
    BuildingContext& _building;
};

// The last of the map-loaded listeners: the camera holder, the path renderer and the camera
// bounds, then the second round of the start, which has run when this returns.
class MapInitializer final : public IOnMapLoadedListener, private Platform::Di::Keeps<MapInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnMapLoadedListener>;

    static constexpr const char* CameraHolder = "CameraHolder";

    using Keeps::Keeps;

    void OnMapLoaded(MapPlanBehaviour& plan) override;

    // A Building entity with the settings (disabled, no area, the zero rectangle) and the two
    // camera rectangles of the plan.
    BuildingEntity& CreateCameraBounds(const MapPlanBehaviour& plan);
    // The footprint of the object on the ground: its world position plus and minus half its scale
    // in x and z.
    static Building::CameraLimit GetCameraLimit(const Platform::Engine::SceneObject& transform);
};

// What CreateLocationsSystem keeps.
struct CreateLocationsSystemNeeds {
    MapContext& _scene;
    const Plan::LocationsDatabase& _locations;
};

// One Map entity per location marker of the plan, in plan order, each linked to its marker. A
// marker whose location the table lacks is skipped with a logged error naming it.
class CreateLocationsSystem final : public IOnMapLoadedListener,
                                    private Platform::Di::Keeps<CreateLocationsSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnMapLoadedListener>;

    CreateLocationsSystem(const CreateLocationsSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    void OnMapLoaded(MapPlanBehaviour& plan) override;

private:
    SharedContext& _shared;
};

// What DeathPointLoader keeps.
struct DeathPointLoaderNeeds {
    Zelk::DataService::IDataService& _data;
    MapContext& _scene;
};

// At container start: the death point, at the scene named by the stored corpse's map, or "None"
// when there is no corpse.
class DeathPointLoader final : public Platform::Di::IInitializable, private Platform::Di::Keeps<DeathPointLoaderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    static constexpr const char* Key = "PlayerCorpse";
    static constexpr const char* None = "None";

    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ecs::Maps
