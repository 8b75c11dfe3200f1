#pragma once

// The world map's zoom settings: how high the zoom may go, how fast a pinch moves it, and how the
// location markers' spacing and width follow it.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Ecs::Maps {

struct IntRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
};

// A settings asset, bound into the map scene's container as an instance.
class MapConfig {
public:
    static constexpr const char* FileName = "map_config.json";

    // The allowed heights of the zoom entity; the pinch clamps to it.
    IntRange Zoom{20, 60};
    // World units of height per pixel of pinch distance.
    float ZoomSpeed = 0.05f;
    // A marker's vertical spacer, from Max at the lowest zoom to Min at the highest.
    IntRange IconSpace{0, 0};
    // A marker's width, from Max at the lowest zoom to Min at the highest.
    IntRange IconWidth{0, 0};

    // Where the height stands between Zoom.Min (0) and Zoom.Max (1), held to 0..1; 0 for an empty range.
    float ZoomFraction(float height) const;

    // {"Zoom": {"Min", "Max"}, "ZoomSpeed", "IconSpace": {...}, "IconWidth": {...}}, all required; a
    // range whose Min is above its Max, and a speed that is not a finite number, are refused.
    static std::shared_ptr<MapConfig> Parse(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<MapConfig> Load(const std::filesystem::path& file);
};

} // namespace Ecs::Maps
