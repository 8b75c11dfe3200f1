#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform::Engine {
class SceneObject;
}

namespace Ecs::Structures {

// A room or outdoor template of a location preset: it builds its objects onto a new scene object.
struct PlanTemplate {
    std::string Name;
    std::function<void(Platform::Engine::SceneObject&)> Build;
};

// The templates a location's areas take in each preset: the outdoor's, and each room's by building,
// floor and room name.
class PlanDatabaseAsset {
public:
    struct Preset {
        std::string Name; // the preset id
        std::shared_ptr<const PlanTemplate> Prefab;
    };
    struct Room {
        std::string Name;
        std::vector<Preset> Presets;
    };
    struct Floor {
        std::string Name;
        std::vector<Room> Rooms;
    };
    struct Building {
        std::string Name;
        std::vector<Floor> Floors;
    };

    std::string _name;
    std::vector<Building> Buildings;
    std::vector<Preset> Outdoor;

    // For "Outdoor" its preset; otherwise the first three dot-separated parts of the full name as
    // building, floor and room. nullptr when nothing matches, also for fewer than three parts.
    const Preset* GetPreset(std::string_view fullName, std::string_view presetId) const;
    const Preset* GetOutdoor(std::string_view presetId) const;

    // {"Name"?, "Outdoor"?: [preset], "Buildings"?: [{"Name", "Floors"?: [{"Name", "Rooms"?: [{"Name",
    // "Presets"?: [preset]}]}]}]}, preset: {"Name", "Prefab"?: template name}. A template named here
    // makes an empty object of that name: the content authors no room templates yet.
    static std::shared_ptr<const PlanDatabaseAsset> Read(const nlohmann::json& document, const std::string& where);
};

} // namespace Ecs::Structures
