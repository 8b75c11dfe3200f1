#pragma once

// The world map's authored plan as the game ships it: the location markers with their places, the
// event points, the camera point, the camera's two limit rectangles and the path renderer's place.
//
// "<scene>.map.json": {"CameraPoint": point, "CameraPositionLimitMin": point,
// "CameraPositionLimitMax": point, "PathRenderer": point, "Locations": [{"Id": location id,
// "Position": [x, y, z]}], "EventPoints"?: [{"Id": name, "Position": [x, y, z]}]}, where a point is
// {"Position": [x, y, z], "Scale"?: [x, y, z]}.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/scene/MapPlan.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Plan {
class LocationsDatabase;
}

namespace Ecs::Maps {

struct MapPlanPoint {
    Platform::Vector3 Position;
    Platform::Vector3 Scale{1.0f, 1.0f, 1.0f};
};

struct MapPlanLocation {
    Plan::LocationId Id;
    Platform::Vector3 Position;
};

struct MapPlanEventPoint {
    std::string Id;
    Platform::Vector3 Position;
};

// The behaviours the plan's objects carry, which the marker and path views provide.
struct MapPlanParts {
    // Adds the location's marker behaviour (an IMapLocationMarker) to its object.
    std::function<Platform::Engine::Ref<Platform::Engine::ABehaviour>(Platform::Engine::SceneObject&,
                                                                      const Plan::LocationId&)>
        Marker;
    // Adds an event point's behaviour to its object; none leaves the event points out.
    std::function<Platform::Engine::Ref<Platform::Engine::ABehaviour>(Platform::Engine::SceneObject&,
                                                                      const std::string&)>
        EventPoint;
    // Adds the path renderer to its object; none leaves the plan without one.
    std::function<Platform::Engine::Ref<Platform::Engine::ABehaviour>(Platform::Engine::SceneObject&)> PathRenderer;
};

struct MapPlanContent {
    MapPlanPoint CameraPoint;
    MapPlanPoint CameraPositionLimitMin;
    MapPlanPoint CameraPositionLimitMax;
    MapPlanPoint PathRenderer;
    std::vector<MapPlanLocation> Locations;
    std::vector<MapPlanEventPoint> EventPoints;

    static std::filesystem::path Path(const std::filesystem::path& content, std::string_view scene);
    static MapPlanContent Load(const std::filesystem::path& file);
    static MapPlanContent Parse(std::string_view text, const std::string& fileName);

    // The ids of the locations the table lacks, in plan order.
    std::vector<Plan::LocationId> Unknown(const Plan::LocationsDatabase& locations) const;

    // The plan's objects under root, with the plan behaviour on "Plan", switched on last so that it
    // announces itself whole.
    MapPlanBehaviour& Build(Platform::Engine::SceneObject& root, Platform::Tasks::MainThreadScheduler& scheduler,
                            MapPlanBehaviour::BusSource projectBus, const MapPlanParts& parts) const;
};

} // namespace Ecs::Maps
