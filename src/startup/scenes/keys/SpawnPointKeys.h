#pragma once

// The preference entries of a spawn point saved by hand for one character in one location: the
// marker (an integer, 1 when a point is saved) and the stored angle and position (floats).

#include <string>
#include <string_view>

namespace Ecs::Games::SpawnPointKeys {

// "SpawnPoint." + name + "." + location id.
inline std::string Marker(std::string_view name, std::string_view location) {
    std::string key = "SpawnPoint.";
    key += name;
    key += '.';
    key += location;
    return key;
}
inline std::string Angle(std::string_view name, std::string_view location) {
    return Marker(name, location) + ".Rotation.Angle";
}
inline std::string X(std::string_view name, std::string_view location) {
    return Marker(name, location) + ".Position.x";
}
inline std::string Y(std::string_view name, std::string_view location) {
    return Marker(name, location) + ".Position.y";
}
inline std::string Z(std::string_view name, std::string_view location) {
    return Marker(name, location) + ".Position.z";
}

} // namespace Ecs::Games::SpawnPointKeys
