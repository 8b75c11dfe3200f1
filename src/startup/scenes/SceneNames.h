#pragma once

#include <array>
#include <string_view>

namespace Ecs::Databases {

// The scene addresses that code names directly.
struct SceneName {
    static constexpr std::string_view Map = "MapWorld";
    static constexpr std::string_view Base = "Base";
    static constexpr std::string_view Forest = "Forest";
    static constexpr std::string_view House = "House";
    static constexpr std::string_view City = "City";
};

// The location ids that code names directly. Raid is "Location.BaseRaid", not "Location.Raid".
struct LocationName {
    static constexpr std::string_view Base = "Location.Base";
    static constexpr std::string_view Map = "Location.MapWorld";
    static constexpr std::string_view Forest = "Location.Forest";
    static constexpr std::string_view Mountain = "Location.Mountain";
    static constexpr std::string_view Cafe = "Location.Cafe";
    static constexpr std::string_view House = "Location.House";
    static constexpr std::string_view City = "Location.City";
    static constexpr std::string_view Motel = "Location.Motel";
    static constexpr std::string_view GasStation = "Location.GasStation";
    static constexpr std::string_view Apartment = "Location.Apartment";
    static constexpr std::string_view Convoy = "Location.Convoy";
    static constexpr std::string_view Arena = "Location.Arena";
    static constexpr std::string_view Raid = "Location.BaseRaid";

    // The resource locations, a new array on each call so no caller can change another's.
    static std::array<std::string_view, 2> Resources() { return {Forest, Mountain}; }
};

} // namespace Ecs::Databases
