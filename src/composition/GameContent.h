#pragma once

#include "composition/MapScenePlans.h"
#include "composition/ProjectContent.h"
#include "composition/SceneRegistration.h"
#include "composition/SettingsAssets.h"
#include "platform/anim/AnimationTable.h"
#include "platform/physics/LayerTable.h"
#include "services/localization/LocalizationData.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/ScenesDatabase.h"
#include "world/structures/creatures/NavGraphUpdateNavmeshBehaviour.h"
#include "world/structures/plan/PlanContent.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Ecs::Bootstrap {

// Everything a run reads from the content folder, read and checked before the engine starts: each
// table on its own, then every reference from one table into another, so a broken one stops the
// start naming both files, the row and the field instead of failing frames later.
struct GameContent {
    std::filesystem::path Folder;
    ProjectContent Project;
    std::shared_ptr<Installers::ScenesDatabaseAsset> SceneList;
    std::vector<Scenes::SceneDescription> Scenes;
    // "scenes/settings_assets.json": the settings assets the scenes name, over the project's tables.
    std::shared_ptr<Scenes::SettingsAssets> Settings;
    // "physics/layers.json": the object layers every location's physics and navigation use.
    Platform::Physics::LayerTable Layers;
    // "animation/clips.json": the clips, mixers and sequences the asset system hands out.
    std::shared_ptr<const Platform::Anim::AnimationTable> Animations;
    // "localization/localization.json": the languages offered and their font groups.
    std::shared_ptr<Zelk::Localization::LocalizationData> Localization;

    // "locations/<scene>/<scene>.plan.json" of each location scene that ships one, by scene address.
    std::map<std::string, Structures::PlanContent, std::less<>> Plans;
    // The cached path-finding graphs of each planned location scene, one entry per layout preset its
    // location rows and raids name, all over the scene's "<scene>.navcache.json".
    std::map<std::string, std::vector<Behaviours::NavGraphUpdateNavmeshBehaviour::Entry>, std::less<>> NavGraphs;
    // "locations/<scene>/<scene>.map.json" of each location scene that ships one (the world map's).
    Scenes::MapPlans MapPlans;

    // The project's tables that a settings asset's field names by id: "ItemIcons", "Locations",
    // "Inventory", "AssetReferences", "Dialogues", "UpdateGameVersionInfo".
    static Scenes::NamedAssets SettingsAssetsOf(const ProjectContent& project);

    // The kinds of plan children beyond the plan's own: spawn points and stations.
    static Structures::PlanKindsList PlanKinds();

    // The plans of the location scenes that ship one, with their presets; a plan that is there but
    // bad throws.
    static std::map<std::string, Structures::PlanContent, std::less<>>
    LoadPlans(const std::filesystem::path& folder, const std::vector<Scenes::SceneDescription>& scenes,
              const Platform::Physics::LayerTable& layers, const Plan::LocationsDatabase& locations);

    // A cache that is there but unreadable gives entries without a graph, which scan when asked:
    // the start goes on and the load of the plan says which preset had none.
    static std::map<std::string, std::vector<Behaviours::NavGraphUpdateNavmeshBehaviour::Entry>, std::less<>>
    LoadNavGraphs(const std::filesystem::path& folder,
                  const std::map<std::string, Structures::PlanContent, std::less<>>& plans,
                  const Plan::LocationsDatabase& locations, const Raids::RaidDatabase* raids);

    // The compiled dialogue scripts come from the resources folder (none without one). Throws
    // Platform::DataException on the first fault.
    static GameContent Load(const std::filesystem::path& folder, std::string_view firstScene,
                            const std::filesystem::path& resources = {});

    // The cross-table checks alone, for content already read: the location a new game starts in
    // ("Location.Base") and its scenes, every location's and scene list row's scenes, the first
    // scene's kind, the player's character row and every settings asset a scene names.
    void CheckReferences(std::string_view firstScene) const;
};

} // namespace Ecs::Bootstrap
