#pragma once

// Least form of the locations table: what scene loading reads of it (each location's id and the
// address of its location scene). The location plans complete it.

#include "startup/scenes/keys/LocationId.h"
#include "startup/scenes/keys/SceneId.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Plan {

struct LocationData {
    LocationId Id;
    Zelk::Scenes::SceneId Scene;
};

class LocationsDatabase {
public:
    // In authored order.
    std::vector<LocationData> Locations;

    // The first location with that id, or nullptr.
    const LocationData* GetLocation(const LocationId& id) const;

    // "locations.json": [{"Id": location id, "Scene": location scene address}]. Each "Scene" that is
    // not empty names a "Location" scene of scenes.json, and "Location.City" has a row whose scene
    // the scene list holds: the game's content checks those with the other tables.
    static LocationsDatabase Load(const std::filesystem::path& file);
    static LocationsDatabase Parse(std::string_view text, std::string fileName);
};

} // namespace Plan
