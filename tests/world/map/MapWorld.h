#pragma once

// Hand-wired: each test builds the map classes it checks over these contexts and records.

// A headless world map: the project-wide and the scene Map contexts, the Shared context with its
// player, a small locations table, the stored records and a clock that stands still.
//
// The map is wired once in the map tests' fixture library; this header names only what tests
// reach, so a test includes the map and the classes it checks.

#include "ecs/Map/MapFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>

class Contexts;
namespace CoreTests {
class StillClock;
}
namespace Ecs::Maps {
class BuildingMapElementBehaviour;
class MapLocationSaveProcessor;
} // namespace Ecs::Maps
namespace Plan {
class LocationsDatabase;
}
namespace Shared {
class IncidentContextProvider;
class MapContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Support::Persistence {
class MemoryDataService;
}

namespace MapTests {

// Three locations: the base (no reset, no travel cost), a forest that resets after ten minutes and
// costs 3 energy, and a house with two presets.
inline constexpr const char* Locations = R"([
  {"Id": "Location.Base", "Scene": "Base", "IsSafe": true,
   "Presets": [{"Id": "Base.Default", "Progress": 10}]},
  {"Id": "Location.Forest", "Scene": "Forest", "Level": 2, "TravelCost": 3, "NoSavePlayerPosition": true,
   "Presets": [{"Id": "Forest.Day", "ResetDuration": 600, "Progress": 40, "Infection": 1, "Danger": 2,
                "Trophies": 3, "IsUpdatable": true, "Tools": [{"Id": "Axe"}]},
               {"Id": "Forest.Night", "ResetDuration": 900, "Progress": 5, "Danger": 4}]},
  {"Id": "Location.House", "Scene": "House", "TravelCost": 1, "Quest": "Quest.House",
   "Presets": [{"Id": "House.Day", "ResetDuration": 300, "Progress": 20, "IsUpdatable": true},
               {"Id": "House.Night", "ResetDuration": 60, "Progress": 1, "IsUpdatable": false}]}])";

// The marker panel that Marker() adds; CountingMarker.h declares it.
class CountingMarker;

class ProjectMap {
public:
    explicit ProjectMap(const char* locations = Locations);
    ~ProjectMap();

    // The player standing in the location, as the Shared context holds it.
    SharedEntity& Player(const std::string& location);

    void AddContainers(const char* text);

    // Fills the project-wide context as the project container does at start.
    void Fill();

    MapEntity& Location(const std::string& name);

    // The location's marker in the map scene, with its panel, its icon and its position.
    MapEntity& Marker(const std::string& name, Platform::Vector3 position = {});
    static CountingMarker& Panel(MapEntity& marker);
    static Ecs::Maps::BuildingMapElementBehaviour& Icon(MapEntity& marker);
    // The countdown the marker's icon shows; empty before any.
    static std::string TimerText(MapEntity& marker);
    static std::string SecondsText(std::int32_t seconds);

private:
    // The scene host, the contexts, the store, the load processor and what the markers read
    // besides the map, in the order they refer to each other.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    Plan::LocationsDatabase& database;
    MapContext& project;
    MapContext& scene;
    SharedContext& shared;
    ::Shared::MapContextProvider& provider;
    ::Shared::SharedContextProvider& sharedProvider;
    Support::Persistence::MemoryDataService& data;
    CoreTests::StillClock& clock;
    Ecs::Maps::MapLocationSaveProcessor& saves;
    ::Contexts& contexts;
    ::Shared::IncidentContextProvider& incidents;
};

} // namespace MapTests
