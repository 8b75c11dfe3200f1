#pragma once

// The names the Forest chapter and the world-map steps point at.

#include <string_view>

namespace Ecs::Tutorial::Forest {

// The forest's tent and the search action of its shelf.
class ForestLocationNavigator {
public:
    static constexpr std::string_view Tent = "Outdoor.tent_A";
    static constexpr std::string_view OpenTent = "Outdoor.tent_A#SearchShelf";
};

} // namespace Ecs::Tutorial::Forest

namespace Ecs::Duderos::Tutorial {

// The world map's interface elements.
struct MapNavigator {
    static constexpr std::string_view MapPanel = "Root.Map";
    static constexpr std::string_view Base = "Root.Map.Location.Base";
    static constexpr std::string_view House = "Root.Map.Location.House";
    static constexpr std::string_view Forest = "Root.Map.Location.Forest";
    static constexpr std::string_view Location = "Root.MapLocation.Location";
    static constexpr std::string_view LocationRun = "Root.MapLocation.Location.Run";
    static constexpr std::string_view LocationRunFree = "Root.MapLocation.Location.RunFree";
    static constexpr std::string_view LocationClose = "Root.MapLocation.Location.Close";
};

} // namespace Ecs::Duderos::Tutorial
