#pragma once

#include "composition/SceneRegistration.h"
#include "world/map/scene/MapPlanContent.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ecs::Scenes {

using MapPlans = std::map<std::string, Maps::MapPlanContent, std::less<>>;

// The behaviours the world map's plan carries: each location's marker, each event point's
// behaviour, and the path renderer with its line template. No content ships the lines' colours by
// kind of path, so every line is drawn white. Given a loop, the lines' textures scroll in its frames.
Maps::MapPlanParts GameMapPlanParts(Platform::Engine::FrameLoop* loop = nullptr);

// "locations/<scene>/<scene>.map.json" of each location scene that ships one, by scene address; a
// plan that is there but bad throws.
MapPlans LoadMapPlans(const std::filesystem::path& folder, const std::vector<SceneDescription>& scenes);

// Builds the map plan of each location scene that has one under the scene's root object of the
// scene's own name (made when the scene has none); the plan announces itself on the project bus.
LocationPopulator MapPlanPopulator(MapPlans plans, Platform::Tasks::MainThreadScheduler& scheduler,
                                   Maps::MapPlanBehaviour::BusSource projectBus,
                                   Maps::MapPlanParts parts = GameMapPlanParts());

// Both populators, in this order, for every location scene.
LocationPopulator BothPopulators(LocationPopulator first, LocationPopulator second);

} // namespace Ecs::Scenes
