#pragma once

#include "platform/engine/AssetSystem.h"
#include "startup/scenes/ScenesDatabase.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Scenes {

// One scene the game ships, by address. A manager scene ("Gameplay" or "Map") holds a location's
// container: its ECS installer under Name. A "Location" scene is the level: its root objects. A
// "Loading" scene only starts the project container, whose scene loading then loads the locations.
struct SceneDescription {
    std::string Address;
    std::string Kind;
    std::string Name;
    std::vector<std::string> Objects;
};

// The shipped scenes, checked against the scene list: every row's location scene and manager scene
// must be described, so a location never fails to load for want of its scenes.
class SceneRegistration {
public:
    // "scenes.json": [{"Address", "Kind": "Gameplay" | "Map" | "Location" | "Loading", "Name" (optional),
    // "Objects" (optional): [root object names]}].
    static std::vector<SceneDescription> Load(const std::filesystem::path& file);
    static std::vector<SceneDescription> Parse(std::string_view text, std::string fileName);

    // Registers the scenes and the object templates their views are made from; the manager scenes'
    // containers get the template list. Throws, naming the row, when a scene of the list is not
    // described; registers nothing then.
    static void Register(Platform::Engine::AssetSystem& assets, const std::vector<SceneDescription>& scenes,
                         const Installers::ScenesDatabaseAsset& list);
};

} // namespace Ecs::Scenes
