#pragma once

#include "composition/LocationComposition.h"
#include "creatures/views/GameTemplates.h"
#include "economy/offers/keys/Stash/StashDatabaseAsset.h"
#include "platform/di/Installer.h"
#include "platform/engine/AssetSystem.h"
#include "startup/scenes/ScenesDatabase.h"
#include "startup/scenes/UiPrefabs.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Scenes {

// One scene the game ships, by address. A manager scene ("Gameplay" or "Map") holds a location's
// container: its ECS installer under Name. A "Location" scene is the level: its root objects, and
// the installers of its kind, template records and tutorial chapter that the manager's container
// of its visit adds, with the records of its template-record installer as [name, key] pairs. A
// "Loading" scene only starts the project container, whose scene loading then loads the locations.
// A manager or a location also names its settings assets by id (Settings): a manager's join its
// container right after its ECS installer, a location's after the location's installers.
struct SceneDescription {
    std::string Address;
    std::string Kind;
    std::string Name;
    std::vector<std::string> Objects;
    std::vector<std::string> Installers;
    std::vector<std::vector<std::string>> Prefabs;
    std::vector<std::string> Settings;
};

// The settings asset of an id, as an installer; nullptr for an unknown id.
using SettingsAssetMaker = std::function<std::shared_ptr<Platform::Di::IInstaller>(std::string_view id)>;

// Adds a location scene's content (its plan, say) to the scene as it loads, after its root objects.
using LocationPopulator = std::function<void(const SceneDescription&, Platform::Engine::Scene&)>;

// The interface asset every manager scene lists after its ECS installer (the gameplay scene after
// its interface installer): the interface's icons and icon sets. Without a UiPrefabs the scenes
// carry an empty one. The item icons come with the scene's template installer, a settings asset.
// The gameplay managers' stash table comes along with it; without one their table is empty.
struct InterfaceAssets {
    std::shared_ptr<UiPrefabs> Ui;
    std::shared_ptr<const ::Stash::StashDatabaseAsset> Stashes;
};

// The shipped scenes, checked against the scene list: every row's location scene and manager scene
// must be described, so a location never fails to load for want of its scenes.
class SceneRegistration {
public:
    // "scenes.json": [{"Address", "Kind": "Gameplay" | "Map" | "Location" | "Loading", "Name" (optional),
    // "Objects" (optional): [root object names], and of a location (optional): "Installers": [its
    // kind's component, its template-record installer, its chapter's component, each at most once,
    // the chapter last], "Prefabs": [[template name, asset key]] for its template-record installer},
    // and of a manager or a location (optional): "Settings": [settings asset ids]].
    static std::vector<SceneDescription> Load(const std::filesystem::path& file);
    static std::vector<SceneDescription> Parse(std::string_view text, std::string fileName);

    // Registers the scenes and the object templates their views are made from; the manager scenes'
    // containers get the template list. Throws, naming the row, when a scene of the list is not
    // described; registers nothing then. A location's installers are made by `make`.
    // A location's installers are made by `make`; `populate`, when given, fills each location scene.
    // The settings assets the scenes name are made by `settings`; a scene naming one it can't make
    // throws, naming both. Given the locations' physics, the player's view has its body.
    static void Register(Platform::Engine::AssetSystem& assets, const std::vector<SceneDescription>& scenes,
                         const Installers::ScenesDatabaseAsset& list,
                         const LocationInstallerMaker& make = MakeLocationInstaller,
                         const LocationPopulator& populate = {},
                         const Views::PlayerAnimation* playerAnimation = nullptr, InterfaceAssets interfaceAssets = {},
                         const SettingsAssetMaker& settings = {}, Platform::Physics::PhysicsWorld* physics = nullptr);
};

} // namespace Ecs::Scenes
