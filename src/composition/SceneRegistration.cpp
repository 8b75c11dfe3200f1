/*
 * Turns a table of scene descriptions into scenes registered with the asset system. Load and Parse
 * read the rows and pass them through Checked, which refuses a row whose kind, installers or
 * template records break the rules. Register then matches the rows against the scene list,
 * registers the shared templates and gives each scene its installers and a function that populates
 * it. A location carries no installers of its own: its manager scene holds them in a
 * LocationVisitInstaller, keyed by the location's address. Errors in the data surface as
 * exceptions while loading or registering, before a scene is opened.
 */
#include "composition/SceneRegistration.h"

#include "combat/scene/CombatEffectTemplates.h"
#include "combat/weapons/WeaponsBehaviour.h"
#include "composition/EcsInstaller.h"
#include "composition/LocationComposition.h"
#include "core/debug/DebuggingInstaller.h"
#include "creatures/views/GameTemplates.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"
#include "startup/pools/EcsPrefabsInstallers.h"
#include "startup/project/ContainerHost.h"
#include "ui/guidance/GuidanceTemplates.h"
#include "ui/hud/worldcanvas/WorldCanvasTemplates.h"
#include "world/map/camera/MapCameraTemplate.h"

#include <algorithm>
#include <memory>

namespace Ecs::Scenes {

namespace {

// The kinds a row may have, compared exactly and with case. A new kind needs more than an entry
// here: IsManager, CheckLocationInstallers, EcsInstallerOf and Register each branch on these
// words.
constexpr std::string_view Kinds[] = {"Gameplay", "Map", "Location", "Loading"};

// Manager scenes are the ones that get a full set of installers and serve locations.
bool IsManager(std::string_view kind) { return kind == "Gameplay" || kind == "Map"; }

// Built once, on first use, and shared by Load and Parse, so a file and a text obey the same
// columns. Address is the row's id and Kind a plain field; the rest may be left out, and the code
// below treats an empty list as nothing to do.
const ::Databases::TableSchema<SceneDescription>& Schema() {
    static const auto schema = ::Databases::TableSchema<SceneDescription>()
                                   .Id("Address", &SceneDescription::Address)
                                   .Field("Kind", &SceneDescription::Kind)
                                   .Optional("Name", &SceneDescription::Name)
                                   .Optional("Objects", &SceneDescription::Objects)
                                   .Optional("Installers", &SceneDescription::Installers)
                                   .Optional("Prefabs", &SceneDescription::Prefabs)
                                   .Optional("Settings", &SceneDescription::Settings);
    return schema;
}

// A location's installers: each known, each role once, the chapter after the location's own (its
// systems run after the location's); records only for a template-record installer.
void CheckLocationInstallers(const SceneDescription& scene, const std::string& fileName, std::size_t row) {
    // Builds the opening of each error: file, row, address and field. It captures by reference, so
    // it must not outlive this call.
    const auto where = [&](std::string_view field) {
        return ::Databases::Content::Where(fileName, row, "\"" + scene.Address + "\"", field);
    };
    // Register gives a loading scene an empty set of installers, so settings named here would
    // never be applied; refusing them keeps the mistake from passing silently.
    if (scene.Kind == "Loading" && !scene.Settings.empty())
        throw Platform::DataException(where("Settings") + "a loading scene names no settings assets");
    // Only LocationsOf reads Installers and Prefabs, and only for locations. On another kind they
    // would have no effect, so they are errors and the remaining checks are skipped.
    if (scene.Kind != "Location") {
        if (!scene.Installers.empty())
            throw Platform::DataException(where("Installers") + "only a location names installers");
        if (!scene.Prefabs.empty())
            throw Platform::DataException(where("Prefabs") + "only a location holds template records");
        return;
    }
    // The roles met so far, in the order the row names them; both order checks below rely on it.
    std::vector<ELocationInstallerRole> roles;
    for (const std::string& name : scene.Installers) {
        // An empty result means the name is unknown, so role is dereferenced only after this test.
        const auto role = LocationInstallerRole(name);
        if (!role) throw Platform::DataException(where("Installers") + "unknown installer \"" + name + "\"");
        // Compares roles, not names: two different installers with the same role are refused just
        // like one name written twice.
        if (std::find(roles.begin(), roles.end(), *role) != roles.end()) {
            throw Platform::DataException(where("Installers") + "\"" + name + "\" is a second installer of its kind");
        }
        // Looking at the last role is enough, since whatever follows a chapter throws at once and
        // a chapter can therefore only be last. Roles Templates, Chapter pass; Chapter, Templates
        // fail at the second name.
        if (!roles.empty() && roles.back() == ELocationInstallerRole::Chapter) {
            throw Platform::DataException(where("Installers") + "\"" + name + "\" follows the chapter's installer");
        }
        roles.push_back(*role);
    }
    const bool templates = std::find(roles.begin(), roles.end(), ELocationInstallerRole::Templates) != roles.end();
    // The rule runs one way: records need a template-record installer to receive them, but such an
    // installer may stand without records.
    if (!scene.Prefabs.empty() && !templates) {
        throw Platform::DataException(where("Prefabs") + "the location names no template-record installer");
    }
    for (std::size_t i = 0; i < scene.Prefabs.size(); ++i) {
        const auto& record = scene.Prefabs[i];
        // The size is tested first, so both elements exist when they are read. ["Door",
        // "Props/Door"] passes, while ["Door"] and ["Door", ""] throw, naming the item by its
        // zero-based index. LocationsOf relies on this when it reads both elements.
        if (record.size() != 2 || record[0].empty() || record[1].empty()) {
            throw Platform::DataException(where("Prefabs") + "item [" + std::to_string(i) +
                                          "]: expected [template name, asset key]");
        }
    }
}

// Takes the rows by value and hands the same rows back if all pass; the first bad row throws, so a
// caller never receives a partly checked list.
std::vector<SceneDescription> Checked(std::vector<SceneDescription> scenes, const std::string& fileName) {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const SceneDescription& scene = scenes[i];
        // Must come before the installers' check, which would treat a misspelt kind as just
        // another scene that is not a location.
        if (std::find(std::begin(Kinds), std::end(Kinds), scene.Kind) == std::end(Kinds)) {
            throw Platform::DataException(
                ::Databases::Content::Where(fileName, i, "\"" + scene.Address + "\"", "Kind") + "unknown kind \"" +
                scene.Kind + "\"");
        }
        CheckLocationInstallers(scene, fileName, i);
    }
    return scenes;
}

// Returns the first row with exactly this address, or null. The pointer leads into the vector, so
// it holds only while the vector is neither changed nor destroyed.
const SceneDescription* Find(const std::vector<SceneDescription>& scenes, std::string_view address) {
    for (const SceneDescription& scene : scenes) {
        if (scene.Address == address) return &scene;
    }
    return nullptr;
}

// Throws unless the address belongs to a described scene of the kind its place in the list calls
// for; row only serves to name the culprit.
void Require(const std::vector<SceneDescription>& scenes, std::string_view address, bool manager,
             const Installers::SceneEntry& row) {
    const SceneDescription* scene = Find(scenes, address);
    const std::string what = "[SceneRegistration] The scene list's row \"" + row.Scene.ToString() + "\" names the " +
                             (manager ? "manager" : "location") + " scene \"" + std::string(address) + "\"";
    if (scene == nullptr) throw Platform::Exception(what + ", which is not described");
    // As a manager, Gameplay or Map is accepted; otherwise only Location. A Loading scene fails
    // both ways, so the scene list can use it in neither place.
    if (manager ? !IsManager(scene->Kind) : scene->Kind != "Location") {
        throw Platform::Exception(what + ", which is a \"" + scene->Kind + "\" scene");
    }
}

// Anything but Gameplay becomes a map installer, so it must be called for manager scenes only, as
// ManagerInstallers does.
std::shared_ptr<Platform::Di::IInstaller> EcsInstallerOf(const SceneDescription& scene) {
    if (scene.Kind == "Gameplay") return std::make_shared<Installers::GameplayEcsInstaller>(scene.Name);
    return std::make_shared<Installers::MapEcsInstaller>(scene.Name);
}

std::shared_ptr<Platform::Di::IInstaller> ManagerTemplatesOf(const SceneDescription& scene,
                                                             const InterfaceAssets& interface) {
    // A location's guidance line and arrow, and its combat effects, are the gameplay scene's own.
    if (scene.Kind == "Gameplay") {
        // The records are built up in steps: the game's templates with guidance, then the combat
        // effects appended, then the world canvas templates wrapped around the whole.
        PrefabRecordArray records = ::Ui::Guidance::WithGuidanceTemplates(Views::GameTemplateRecords());
        for (PrefabRecord& record : Combat::CombatEffectTemplates::Records()) records.push_back(std::move(record));
        records = WorldCanvas::WithWorldCanvasTemplates(std::move(records), false);
        auto installer = std::make_shared<Installers::EcsPrefabsInstaller>(std::move(records));
        // Optional: without stashes the installer keeps the value it was constructed with.
        if (interface.Stashes) installer->Stashes = *interface.Stashes;
        return installer;
    }
    // The map's camera has a view of its own; the map's points stand on its world canvas.
    return std::make_shared<Installers::MapEcsPrefabsInstaller>(
        WorldCanvas::WithWorldCanvasTemplates(Maps::WithMapCamera(Views::GameTemplateRecords()), true));
}

// The settings assets a scene names, in its order.
void AddSettings(std::vector<std::shared_ptr<Platform::Di::IInstaller>>& installers, const SceneDescription& scene,
                 const SettingsAssetMaker& settings) {
    for (const std::string& id : scene.Settings) {
        // An empty maker gives null and so ends in the same exception as a maker that fails. It is
        // therefore only a problem when a scene names settings: with an empty list the loop never
        // runs.
        installers.push_back(settings ? settings(id) : nullptr);
        if (!installers.back()) {
            throw Platform::Exception("[SceneRegistration] The scene \"" + scene.Address +
                                      "\" names the settings asset \"" + id + "\", which could not be made");
        }
    }
}

// The installers of each location that this manager serves, in the order its description names them,
// then its settings assets.
LocationVisitInstaller::LocationInstallers LocationsOf(const std::vector<SceneDescription>& scenes,
                                                       const Installers::ScenesDatabaseAsset& list,
                                                       std::string_view manager, const LocationInstallerMaker& make,
                                                       const SettingsAssetMaker& settings) {
    // Everything is made here, at registration, not when a location is visited, so an installer
    // that cannot be made stops the registration.
    LocationVisitInstaller::LocationInstallers locations;
    for (const Installers::SceneEntry& row : list.List) {
        // Rows served by another manager are left to that manager's own call.
        if (row.Manager != manager) continue;
        const SceneDescription* location = Find(scenes, row.Scene.ToString());
        if (location == nullptr) {
            Require(scenes, row.Scene.ToString(), false, row); // throws: the row names no described scene
            continue;
        }
        PrefabRecordArray records;
        // Turns each pair into a template record: ["Door", "Props/Door"] becomes the name "Door"
        // with the single asset key "Props/Door".
        for (const auto& record : location->Prefabs) records.push_back({record[0], {record[1]}});
        auto& installers = locations[location->Address];
        installers.clear(); // a location listed twice gets its installers once
        for (const std::string& name : location->Installers) {
            // Each installer of the location is offered the same records. The maker itself is not
            // tested here because Register has already refused an empty one.
            installers.push_back(make(name, records));
            if (!installers.back()) {
                throw Platform::Exception("[SceneRegistration] The location \"" + location->Address +
                                          "\" names the installer \"" + name + "\", which could not be made");
            }
        }
        // Appended after the named installers, so a location without installers still gets an
        // entry with its settings.
        AddSettings(installers, *location, settings);
    }
    return locations;
}

// A manager scene's container: its ECS installer (the gameplay one followed by its interface
// installer), its interface asset, its settings assets, the managers' template list its views come
// from, then the installers of the visited location.
Bootstrap::SceneInstallers ManagerInstallers(const SceneDescription& scene, const std::vector<SceneDescription>& scenes,
                                             const Installers::ScenesDatabaseAsset& list,
                                             const LocationInstallerMaker& make, const InterfaceAssets& interface,
                                             const SettingsAssetMaker& settings) {
    Bootstrap::SceneInstallers installers;
    // The order of these pushes is the order of the installers in the list, so a new one has to be
    // placed with care.
    installers.installers.push_back(EcsInstallerOf(scene));
    if (scene.Kind == "Gameplay") {
        installers.installers.push_back(std::make_shared<Installers::UiInstaller>());
        // The developer overlay, which binds nothing unless the debug settings allow it.
        installers.installers.push_back(std::make_shared<Zelk::Debugging::DebuggingInstaller>());
    }
    // Not null, because Register supplies a default; each manager scene shares this same installer
    // object.
    installers.installers.push_back(interface.Ui);
    AddSettings(installers.installers, scene, settings);
    installers.installers.push_back(ManagerTemplatesOf(scene, interface));
    // Last, and holding the installers of each location this manager serves, from which a visit
    // can draw by address.
    installers.installers.push_back(std::make_shared<LocationVisitInstaller>(
        scene.Address, LocationsOf(scenes, list, scene.Address, make, settings)));
    return installers;
}

} // namespace

// The name is kept as text so that the checks after reading report the same file.
std::vector<SceneDescription> SceneRegistration::Load(const std::filesystem::path& file) {
    const std::string fileName = file.generic_string();
    return Checked(::Databases::ContentTable<SceneDescription>::Load(file, Schema()).Rows(), fileName);
}

// The same path as Load for text already in memory; fileName stands for the source in the error
// messages.
std::vector<SceneDescription> SceneRegistration::Parse(std::string_view text, std::string fileName) {
    auto rows = ::Databases::ContentTable<SceneDescription>::Parse(text, fileName, Schema()).Rows();
    return Checked(std::move(rows), fileName);
}

// Checks its inputs and the whole scene list before touching assets, so a bad list leaves the
// asset system unchanged. A later throw, such as an installer that cannot be made, can leave the
// templates and the scenes before it registered.
void SceneRegistration::Register(Platform::Engine::AssetSystem& assets, const std::vector<SceneDescription>& scenes,
                                 const Installers::ScenesDatabaseAsset& list, const LocationInstallerMaker& make,
                                 const LocationPopulator& populate, const Views::PlayerAnimation* playerAnimation,
                                 InterfaceAssets interfaceAssets, const SettingsAssetMaker& settings,
                                 Platform::Physics::PhysicsWorld* physics) {
    if (!make) throw Platform::Exception("[SceneRegistration] No maker of the locations' installers given");
    // An empty interface installer stands in, so ManagerInstallers can push it without a test.
    if (!interfaceAssets.Ui) interfaceAssets.Ui = std::make_shared<UiPrefabs>();
    // Both ends of each row must be described and of the right kind; LocationsOf counts on this
    // when it looks the locations up again.
    for (const Installers::SceneEntry& row : list.List) {
        Require(scenes, row.Scene.ToString(), false, row);
        Require(scenes, row.Manager, true, row);
    }
    // The weapon in hand is placed on the frames the models animate on.
    Platform::Engine::FrameLoop* loop = playerAnimation != nullptr ? playerAnimation->Loop : nullptr;
    // The loop is captured as a plain pointer, null when no player animation is given. If there is
    // one, it must live as long as views can be made from these templates.
    Views::RegisterGameTemplates(
        assets, playerAnimation,
        [loop](Platform::Engine::SceneObject& view) { Games::Weapons::AddWeaponHandling(view, loop); }, physics);
    Maps::RegisterMapCameraTemplate(assets);
    WorldCanvas::RegisterWorldCanvasTemplates(assets);
    for (const SceneDescription& scene : scenes) {
        Platform::Engine::SceneDescription description;
        // A location passes both branches and leaves its installers unset, since its manager holds
        // them.
        if (IsManager(scene.Kind)) {
            description.installers = ManagerInstallers(scene, scenes, list, make, interfaceAssets, settings);
        } else if (scene.Kind == "Loading") {
            description.installers = Bootstrap::SceneInstallers{}; // starts the project container, adds nothing
        }
        // Only locations are filled by the populator; other scenes get an empty one, which the
        // lambda tests before calling.
        LocationPopulator fill = scene.Kind == "Location" ? populate : LocationPopulator{};
        // Holds copies of the scene and the populator, so it can run after the caller's list is
        // gone. The named objects are created first, in the row's order, so the populator finds
        // them already in the scene.
        description.populate = [scene, fill = std::move(fill)](Platform::Engine::Scene& loaded) {
            for (const std::string& name : scene.Objects) loaded.CreateObject(name);
            if (fill) fill(scene, loaded);
        };
        assets.RegisterScene(scene.Address, std::move(description));
    }
}

} // namespace Ecs::Scenes
