/*
 * Loads everything the game reads from its content folder into one GameContent value, and refuses
 * to hand it out unless the final checks pass. Load is the entry point: it reads the project
 * tables first, then the scene tables, settings, layers, animations and languages, and from those
 * builds the plans and navigation graphs of the location scenes. The order matters, because later
 * steps read fields that earlier ones filled. Plans and navigation graphs are both keyed by scene
 * address, and a graph is looked for only where a plan was loaded. Failures that make the content
 * unusable are thrown as exceptions, while a missing plan or navigation cache just leaves the
 * scene out of its map.
 */
#include "composition/GameContent.h"

#include "debug/cheats/CheatPrefabInstaller.h"

#include "composition/ContentReferences.h"

#include "services/localization/LocalizationDataFile.h"
#include "services/localization/ResourceLocalizationData.h"

#include "ai/npc/trees/AbilitiesDatabase.h"
#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/SleepConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "debug/cheats/CheatPrefabInstaller.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/nav/NavCache.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/raids/RaidPlanKinds.h"
#include "progression/raids/data/RaidDatabase.h"
#include "progression/tutorial/TutorialData.h"
#include "services/logging/D.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/pools/PrewarmObjectsDatabase.h"
#include "startup/scenes/LocationsDatabase.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "ui/mutations/MutationSettingsDatabase.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/SelectBuildingBehaviour.h"
#include "world/building/views/BuildingGridBehaviour.h"
#include "world/building/views/BuildingParticles.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/camera/MapConfig.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/containers/StashPlanKinds.h"
#include "world/structures/creatures/CagePlanKinds.h"
#include "world/structures/lights/TimeOfDayDatabase.h"
#include "world/structures/lootbox/BurglarPlanKinds.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace Ecs::Bootstrap {

namespace {

using ContentChecks::LayersFile;
using ContentChecks::SceneListFile;
using ContentChecks::ScenesFile;
using ContentChecks::SettingsAssetsFile;

// The text tables the build wrote from the texts file, read as the game reads them: the key table and
// the table of every language the language list offers. One that does not read would leave the
// screens without their texts, found only once a screen shows one.
void CheckTextTables(const Zelk::Localization::LocalizationData& languages, const std::filesystem::path& resources) {
    // Declared before `texts`, which is built on it, so that it is destroyed after it.
    const Platform::Engine::FolderResources reader(resources);
    // Builds the exception and leaves the throwing to the caller, so each catch block visibly ends
    // in a throw. With the folder "res" and the resource "a/b", the message starts "res/a/b: the
    // text table does not load: " and ends with the original error's text.
    const auto refused = [&](std::string_view resource, const std::exception& error) {
        return Platform::DataException((resources / std::filesystem::path(resource)).generic_string() +
                                       ": the text table does not load: " + error.what());
    };
    // Lives outside the try block because the language loop below uses the same object; only its
    // construction is guarded here.
    std::unique_ptr<Zelk::Localization::ResourceLocalizationData> texts;
    try {
        texts = std::make_unique<Zelk::Localization::ResourceLocalizationData>(
            Zelk::Localization::ResourceLocalizationDataNeeds{reader});
    } catch (const std::exception& error) {
        // Construction reads the key table, so a failure at this point is reported under that
        // table's name and not under a language's.
        throw refused(Zelk::Localization::ResourceLocalizationData::KeysResource, error);
    }
    // The first language that fails ends the check, so a message names one table even when several
    // are bad.
    for (const Zelk::Localization::Language language : languages.Languages()) {
        const Platform::Tasks::Task<> read = texts->OnLocalizationChanged(language);
        try {
            // The value is not needed: the call is made because a failed read surfaces here as an
            // exception, which the catch turns into one that names the file.
            read.Result();
        } catch (const std::exception& error) {
            throw refused(Zelk::Localization::TextTableResource(language), error);
        }
    }
}

} // namespace

// The plan kinds that live outside the plan reader itself. The list holds pointers to shared
// instances, so whoever receives it must not delete them. A new family of plan objects has to be
// added here, or LoadPlans will read plans without knowing it.
Structures::PlanKindsList GameContent::PlanKinds() {
    return {&Structures::SpawnPlanKinds::Instance(), &::Stations::StationPlanKinds::Instance(),
            &Raids::RaidPlanKinds::Instance(),       &Structures::StashPlanKinds::Instance(),
            &Structures::CagePlanKinds::Instance(),  &Lootbox::BurglarPlanKinds::Instance()};
}

// Returns the plans by scene address. A scene is left out when it is not a location, when its
// address is no plain folder name or when it has no plan file, so a lookup that finds nothing is a
// normal result. A plan file that exists but cannot be loaded is not skipped: nothing here catches
// what its loading throws. The transparent comparator allows lookups by string view without
// building a string.
std::map<std::string, Structures::PlanContent, std::less<>>
GameContent::LoadPlans(const std::filesystem::path& folder, const std::vector<Scenes::SceneDescription>& scenes,
                       const Platform::Physics::LayerTable& layers, const Plan::LocationsDatabase& locations) {
    std::map<std::string, Structures::PlanContent, std::less<>> plans;
    for (const Scenes::SceneDescription& scene : scenes) {
        // An exact, case-sensitive match. Map scenes are among those passed over; Load reads their
        // plans in a separate step.
        if (scene.Kind != "Location") continue;
        // Only a plain folder name is looked up: an address never leads out of the content folder.
        if (scene.Address.empty() || scene.Address.find_first_of("/\\:") != std::string::npos || scene.Address == "." ||
            scene.Address == "..") {
            // Skipped without a message. "Forest" goes through, while "Maps/Forest", "C:Forest"
            // and ".." are dropped.
            continue;
        }
        const std::filesystem::path path = Structures::PlanPath(folder, scene.Address);
        // Tested first so that a scene without a plan is tolerated, and only a file that is there
        // gets parsed.
        if (!Platform::Engine::Files::Exists(path)) continue;
        // The spawn structures, the stations, the raid chests, the stashes, the cages and the burglar's crate
        // spots sit above the plan's own kinds, so the plan is read with them.
        Structures::PlanContent plan = Structures::PlanContent::Load(path, layers, PlanKinds());
        // Presets are added while the plan is still a local; after the next line it may have been
        // moved from and must not be used.
        plan.LoadPresets(folder, scene.Address, locations);
        // An existing key is kept: if two location scenes share an address, the first plan stays
        // and the second is discarded.
        plans.emplace(scene.Address, std::move(plan));
    }
    return plans;
}

// Gives each planned scene that has a navigation cache file one entry per preset it can be played
// with, all pointing to the same cached text. Presets come from the locations set in that scene
// and, when raids are given, from the raid entries at those locations.
std::map<std::string, std::vector<Behaviours::NavGraphUpdateNavmeshBehaviour::Entry>, std::less<>>
GameContent::LoadNavGraphs(const std::filesystem::path& folder,
                           const std::map<std::string, Structures::PlanContent, std::less<>>& plans,
                           const Plan::LocationsDatabase& locations, const Raids::RaidDatabase* raids) {
    std::map<std::string, std::vector<Behaviours::NavGraphUpdateNavmeshBehaviour::Entry>, std::less<>> graphs;
    for (const auto& [scene, plan] : plans) {
        const std::filesystem::path path = Platform::Nav::NavCachePath(folder, scene);
        // No file means no key in the result, which differs from the unreadable file handled
        // below.
        if (!Platform::Engine::Files::Exists(path)) continue;
        // Stays null when the read fails. The error is logged, loading goes on, and the scene's
        // entries are still made with a null cache, so readers of the result must test the
        // pointer.
        std::shared_ptr<const std::string> cache;
        if (auto text = Platform::Nav::ReadNavCacheText(path.generic_string()))
            cache = std::make_shared<const std::string>(std::move(text).Value());
        else
            D::Error("[GameContent]", text.Error());
        // Creates the key even if no location uses this scene, which then leaves an empty list.
        // The reference stays valid because a std::map does not move its elements.
        std::vector<Behaviours::NavGraphUpdateNavmeshBehaviour::Entry>& entries = graphs[scene];
        // Adds a preset once and keeps the order of first appearance. The linear search is by
        // preset id alone, so a preset reached through both a location and a raid gives one entry.
        const auto add = [&entries, &cache](const std::string& preset) {
            for (const auto& entry : entries) {
                if (entry.Preset == preset) return;
            }
            // Copies the shared pointer, not the text: ten presets still mean one cached string in
            // memory.
            entries.push_back({preset, cache});
        };
        for (const ::Plan::LocationData& location : locations.Locations) {
            // Several locations may use one scene; their presets then merge into the same list.
            if (location.Scene.ToString() != scene) continue;
            for (const ::Plan::LocationPresetData& preset : location.Presets) add(preset.Id);
            // Raids are optional. Without them the location's own presets, added just above, are
            // the whole result.
            if (raids == nullptr) continue;
            for (const Raids::Raid& raid : raids->Raids) {
                for (const Raids::RaidEntry& entry : raid.Entries) {
                    // For a location with presets p1 and p2 and raid entries there for p2 and p3,
                    // the list becomes p1, p2, p3: p2 is already in and p3 is appended.
                    if (entry.Location == location.Id) add(entry.Preset);
                }
            }
        }
    }
    return graphs;
}

// Pairs each settings asset with the name it is known by. The name is a key of its own and may
// differ from the field: LootSpawn goes in as "LootSpawnConfig" and Sleep as "SleepConfig", so
// renaming a field must not change the string. The cheat installer is created anew on each call;
// the other assets come from the project, which therefore has to be loaded first.
Scenes::NamedAssets GameContent::SettingsAssetsOf(const ProjectContent& project) {
    return {
        {"ItemIcons", Scenes::Named(project.ItemIcons)},
        // The cheats' template asset binds nothing: the game ships no cheat template.
        {"CheatPrefabs", Scenes::Named(std::make_shared<::Ui::Cheats::CheatPrefabInstaller>())},
        {"Locations", Scenes::Named(project.Locations)},
        {"Inventory", Scenes::Named(project.Inventory)},
        {"AssetReferences", Scenes::Named(project.AssetReferences)},
        {"PrewarmObjects", Scenes::Named(project.PrewarmObjects)},
        {"Dialogues", Scenes::Named(project.Dialogues)},
        {"UpdateGameVersionInfo", Scenes::Named(project.UpdateGameVersionInfo)},
        {"MapLocationButtonStyles", Scenes::Named(project.MapLocationButtonStyles)},
        {"MapConfig", Scenes::Named(project.MapConfig)},
        {"LootSpawnConfig", Scenes::Named(project.LootSpawn)},
        {"TutorialData", Scenes::Named(project.TutorialData)},
        {"SleepConfig", Scenes::Named(project.Sleep)},
        {"Radar", Scenes::Named(project.Radar)},
        {"ScaleAnimation", Scenes::Named(project.ScaleAnimation)},
        {"Actions", Scenes::Named(project.Actions)},
        {"TimeOfDay", Scenes::Named(project.TimeOfDay)},
        {"Buildings", Scenes::Named(project.Buildings)},
        {"BuildingPrefabs", Scenes::Named(project.BuildingPrefabs)},
        {"WallMeshes", Scenes::Named(project.WallMeshes)},
        {"WallNodeRenderer", Scenes::Named(project.WallNodeRenderer)},
        {"BuildingParticles", Scenes::Named(project.BuildingParticles)},
        {"BuildingGrid", Scenes::Named(project.BuildingGrid)},
        {"SelectionFrame", Scenes::Named(project.SelectionFrame)},
        {"Animations", Scenes::Named(project.Animations)},
        {"Subscriptions", Scenes::Named(project.Subscriptions)},
        {"MutationSettings", Scenes::Named(project.MutationSettings)},
        {"Abilities", Scenes::Named(project.Abilities)},
    };
}

// Either returns complete, checked content or throws; the object being filled is a local, so a
// caller never sees it half loaded. `firstScene` is used only by the reference check, and an empty
// `resources` path leaves out the text table check.
GameContent GameContent::Load(const std::filesystem::path& folder, std::string_view firstScene,
                              const std::filesystem::path& resources) {
    // Said first: every table of a folder that is not there would be "no such table file".
    if (!Platform::Engine::Files::Exists(folder) || Platform::Engine::Files::IsFile(folder))
        throw Platform::DataException("the content folder " + folder.generic_string() + " is not there or no folder");
    // An empty one too: a folder named by mistake is told as such, not as its first missing table.
    std::error_code unlisted;
    // The overload with an error code does not throw. If the folder cannot be listed, `unlisted`
    // is set, this message is not given, and the reads below report what they meet.
    if (std::filesystem::is_empty(folder, unlisted) && !unlisted)
        throw Platform::DataException("the content folder " + folder.generic_string() + " is empty");
    GameContent content;
    content.Folder = folder;
    // Has to come before the settings, plans and navigation graphs, which take their assets,
    // locations and raids from it.
    content.Project = ProjectContent::Load(folder, resources);
    content.SceneList = std::make_shared<Installers::ScenesDatabaseAsset>(
        Installers::ScenesDatabaseAsset::Load(folder / std::filesystem::path(SceneListFile)));
    content.Scenes = Scenes::SceneRegistration::Load(folder / std::filesystem::path(ScenesFile));
    const std::filesystem::path settings = folder / std::filesystem::path(SettingsAssetsFile);
    // Joins three sources: the settings file, the project's assets by name and the game's
    // interface templates.
    content.Settings = std::make_shared<Scenes::SettingsAssets>(
        Scenes::SettingsAssets::Load(settings), SettingsAssetsOf(content.Project), Scenes::GameInterfaceTemplates(),
        settings.generic_string());
    content.Layers =
        Platform::Physics::LoadLayerTableFile((folder / std::filesystem::path(LayersFile)).generic_string());
    content.Animations = std::make_shared<const Platform::Anim::AnimationTable>(
        Platform::Anim::AnimationTable::LoadFile((folder / "animation" / "clips.json").generic_string()));
    content.Localization = std::make_shared<Zelk::Localization::LocalizationData>(
        Zelk::Localization::LoadLocalizationData(folder / "localization" / "localization.json"));
    // Needs the scenes and layers read above, and dereferences the project's locations, so those
    // must be set.
    content.Plans = LoadPlans(folder, content.Scenes, content.Layers, *content.Project.Locations);
    // Follows the plans because it goes through their keys. Raids are passed as a plain pointer,
    // which may be null and is used only during the call.
    content.NavGraphs = LoadNavGraphs(folder, content.Plans, *content.Project.Locations, content.Project.Raids.get());
    content.MapPlans = Scenes::LoadMapPlans(folder, content.Scenes);
    // Runs once all the fields above are filled, since it is given the whole object; a new table
    // should be loaded before this line if its references are to be checked.
    content.CheckReferences(firstScene);
    // The languages to check come from the localization data loaded above, not from whatever files
    // lie in the resources folder.
    if (!resources.empty()) CheckTextTables(*content.Localization, resources);
    return content;
}

// The checker is a temporary built on this object for a single call, so it must not outlive the
// content it looks at.
void GameContent::CheckReferences(std::string_view firstScene) const {
    ContentChecks::References(*this).Check(firstScene);
}

} // namespace Ecs::Bootstrap
