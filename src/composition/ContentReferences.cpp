/*
 * Tests the loaded tables against each other and throws a DataException at the first reference
 * that leads nowhere. The constructor gathers lookup indexes once: scene addresses to row numbers,
 * and sets of the known location, item, creature and quest ids. Check then runs the const checks
 * in a fixed order, and they share these indexes and the file paths kept for messages. The object
 * refers to the content rather than copying it, so the content must outlive it and its tables must
 * not change in between, or the stored rows would point at the wrong entries.
 */
#include "composition/ContentReferences.h"

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/npc/NpcDatabase.h"
#include "character/CharacterDatabase.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeKeys.h"
#include "items/configuration/InventoryDatabase.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/raids/data/RaidDatabase.h"
#include "services/databases/ContentTable.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/scenes/LocationsDatabase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

namespace Ecs::Bootstrap::ContentChecks {

// File() reads _content, so that member has to stay declared ahead of the path strings: members
// are initialized in declaration order. The scene list and the location and item tables are used
// without a null test and must be loaded by now; the creature and quest tables may be absent.
References::References(const GameContent& content)
    : _content(content), _locations(File(LocationsFile)), _sceneList(File(SceneListFile)), _scenes(File(ScenesFile)),
      _characters(File("characters/" + std::string(Ecs::Umpire::CharacterDatabase::FileName))) {
    // try_emplace keeps the first row of a repeated address: if rows 2 and 5 share one, the index
    // answers 2.
    for (std::size_t i = 0; i < content.Scenes.size(); ++i) _sceneRow.try_emplace(content.Scenes[i].Address, i);
    for (std::size_t i = 0; i < content.SceneList->List.size(); ++i)
        _listRow.try_emplace(content.SceneList->List[i].Scene.ToString(), i);
    for (const auto& location : content.Project.Locations->Locations) _locationIds.insert(location.Id.ToString());
    for (const auto& item : content.Project.Inventory->Items()) _itemIds.insert(item.Id.Value());
    // Without a creature table the set stays empty, and RequireNpc then refuses every id.
    if (content.Project.Npcs != nullptr)
        for (const auto& npc : content.Project.Npcs->List()) _npcIds.insert(npc.Id.Value());
    if (content.Project.Quests != nullptr) {
        // A generic lambda, so it takes any list whose rows have an Id. The three quest lists end
        // up in one set, where a quest id is known whichever list holds it.
        const auto ids = [&](const auto& quests) {
            for (const auto& quest : quests) _questIds.insert(quest.Id.Value());
        };
        ids(content.Project.Quests->Quests);
        ids(content.Project.Quests->RadioQuests);
        ids(content.Project.Quests->IncidentQuests);
    }
}

// The first failing check throws and ends the run, so one call reports one fault. Order matters
// for the later checks: CheckSceneList has already proved that every listed scene and manager is
// described and of the right kind when CheckLocationFiles looks up managers.
void References::Check(std::string_view firstScene) const {
    CheckFirstScene(firstScene);
    CheckSceneList();
    CheckLocations();
    CheckPlayer();
    CheckItems();
    CheckProjectiles();
    CheckSettings();
    CheckLocationFiles();
    CheckStateMachines();
    CheckNamedLocations();
    CheckNamedItems();
    CheckDurations();
    CheckQuests();
    CheckIncidents();
    CheckRaids();
    CheckBlueprints();
    CheckBuildings();
    CheckLoot();
    CheckContainers();
    CheckPlans();
    CheckStashes();
    CheckArenaEntrances();
    CheckMaps();
    CheckOpenDialogues();
    CheckAbilityTrees();
}

// generic_string gives forward slashes on every platform, so messages read the same everywhere:
// the folder "content" and "items/items.json" give "content/items/items.json".
std::string References::File(std::string_view relative) const {
    return (_content.Folder / std::filesystem::path(relative)).generic_string();
}

// Returns null for an address no row has, otherwise a pointer into the content's own scene list,
// not a copy. The map is keyed by std::string with the default hash, hence the temporary string
// for the lookup.
const Scenes::SceneDescription* References::Scene(std::string_view address) const {
    auto found = _sceneRow.find(std::string(address));
    return found == _sceneRow.end() ? nullptr : &_content.Scenes[found->second];
}

// With manager set, the scene's kind must be "Gameplay" or "Map"; without it, only "Location"
// passes. The message is appended straight to where, so callers pass a finished prefix that names
// the file, row and field.
void References::RequireScene(const std::string& where, std::string_view address, bool manager) const {
    const Scenes::SceneDescription* scene = Scene(address);
    // Must come before the test of the kind, which dereferences the pointer.
    if (scene == nullptr)
        throw Platform::DataException(where + "names the scene " + Quoted(address) + ", which " + _scenes +
                                      " does not describe");
    if (manager ? !IsManagerKind(scene->Kind) : scene->Kind != "Location")
        throw Platform::DataException(where + "names the scene " + Quoted(address) + ", which " + _scenes +
                                      " describes as a " + Quoted(scene->Kind) + " scene, not " +
                                      (manager ? "a manager scene (\"Gameplay\" or \"Map\")" : "a \"Location\" scene"));
}

void References::RequireLocation(const std::string& where, std::string_view id) const {
    // The set compares with std::less<>, so the string_view is looked up without building a
    // string.
    if (_locationIds.contains(id)) return;
    throw Platform::DataException(where + "names the location " + Quoted(id) + ", which " + _locations +
                                  " does not list");
}

void References::RequireItem(const std::string& where, std::string_view id) const {
    if (_itemIds.contains(id)) return;
    throw Platform::DataException(where + "names the item " + Quoted(id) + ", which " + File(ItemsFile) +
                                  " does not list");
}

void References::RequireNpc(const std::string& where, std::string_view id) const {
    if (_npcIds.contains(id)) return;
    throw Platform::DataException(where + "names the creature " + Quoted(id) + ", which " +
                                  File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName)) + " does not list");
}

// One pass over the table holds three rules: a trip with a price needs the energy item, a named
// scene must be a "Location" scene, and the row a new game starts in must exist and be loadable.
void References::CheckLocations() const {
    const auto& locations = _content.Project.Locations->Locations;
    const std::string_view start = Saves::PlayerLoaderProcessor::NewPlayerLocation;
    bool hasStart = false;
    // A trip is paid in energy, a trade item of the store's table.
    bool energy = _content.Project.Products == nullptr;
    // With no products table energy is already true and the price rule is switched off. With a
    // table, a single entry with the energy id is enough.
    if (!energy)
        for (const auto& entry : _content.Project.Products->TradeItemEntries)
            energy = energy || entry.Id.Value() == Trade::TradeItemIdKeys::EnergyId;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const Plan::LocationData& location = locations[i];
        const std::string id = location.Id.ToString();
        // A cost of 0 passes without the energy item; a cost of 5 throws when the item is missing.
        if (location.TravelCost > 0 && !energy)
            throw Platform::DataException(::Databases::Content::Where(_locations, i, Quoted(id), "TravelCost") +
                                          "a trip costs " + Quoted(Trade::TradeItemIdKeys::EnergyId) + ", which " +
                                          File(ProductsFile) + " does not list as a trade item");
        const std::string where = ::Databases::Content::Where(_locations, i, Quoted(id), "Scene");
        const std::string scene = location.Scene.ToString();
        // A location without scenes of its own is never loaded.
        if (!scene.empty()) RequireScene(where, scene, false);
        // Only the starting location goes on to the stricter test. Its scene has to be in the
        // scene list, so an empty scene, let through above, does not escape the lookup here.
        if (id != start) continue;
        hasStart = true;
        if (!_listRow.contains(scene))
            throw Platform::DataException(where + "the scene " + Quoted(scene) + " has no row in " + _sceneList +
                                          ", so a new game could not load the location it starts in");
    }
    // The starting row may stand anywhere in the table, so its absence is known only after the
    // whole loop.
    if (!hasStart)
        throw Platform::DataException(_locations + ": no row has the id " + Quoted(start) +
                                      ", the location a new game starts in");
}

// Both fields are reported under the row's scene, so a wrong manager is also found by the scene it
// belongs to.
void References::CheckSceneList() const {
    const auto& rows = _content.SceneList->List;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string id = Quoted(rows[i].Scene.ToString());
        RequireScene(::Databases::Content::Where(_sceneList, i, id, "Scene"), rows[i].Scene.ToString(), false);
        RequireScene(::Databases::Content::Where(_sceneList, i, id, "Manager"), rows[i].Manager, true);
    }
}

// The first row that lists the scene decides, and later rows with the same scene are not looked
// at. Only a manager of kind "Map" makes a listed scene something other than a location; a manager
// that is not described counts as a location's.
bool References::LoadsAsLocation(std::string_view scene) const {
    for (const auto& row : _content.SceneList->List) {
        if (row.Scene.ToString() != scene) continue;
        const Scenes::SceneDescription* manager = Scene(row.Manager);
        return manager == nullptr || manager->Kind != "Map";
    }
    // A scene the list does not name is not loaded as a location.
    return false;
}

// The manager's kind picks the rule for each row: under a "Map" manager the scene must have an
// entry in MapPlans, under another one the files beside its plan must exist on disk.
void References::CheckLocationFiles() const {
    const auto& rows = _content.SceneList->List;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Scenes::SceneDescription* manager = Scene(rows[i].Manager);
        const std::string scene = rows[i].Scene.ToString();
        const std::string where = ::Databases::Content::Where(_sceneList, i, Quoted(scene), "Scene");
        if (manager != nullptr && manager->Kind == "Map") {
            if (!_content.MapPlans.contains(scene))
                throw Platform::DataException(where + "the world map's file " +
                                              Maps::MapPlanContent::Path(_content.Folder, scene).generic_string() +
                                              " is missing");
            // A world map is done here and is not asked for containers or a walkable mesh.
            continue;
        }
        // A location without a plan needs neither file.
        if (!_content.Plans.contains(scene)) continue;
        const std::filesystem::path folder = _content.Folder / "locations" / scene;
        // A scene "Forest" needs locations/Forest/Forest.containers.json and
        // locations/Forest/Forest.navcache.json. Only their presence is tested; neither is opened.
        for (const std::string& file : {scene + ".containers.json", scene + ".navcache.json"}) {
            if (!Platform::Engine::Files::IsFile(folder / file))
                throw Platform::DataException(where + "the location has a plan, but its file " +
                                              (folder / file).generic_string() + " is missing");
        }
    }
}

void References::CheckStateMachines() const {
    // Needs both tables: without creatures there is nothing to test, and without blueprints
    // nothing to test against.
    if (_content.Project.Npcs == nullptr || _content.Project.FsmBlueprints == nullptr) return;
    const auto& npcs = _content.Project.Npcs->List();
    const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
    for (std::size_t row = 0; row < npcs.size(); ++row) {
        const Ecs::Npc::NpcEntry& npc = npcs[row];
        // A StateMachineName is ignored while UseStateMachine is off. The row number goes into the
        // message, so the fourth creature is reported as List[3].
        if (!npc.UseStateMachine || _content.Project.FsmBlueprints->Find(npc.StateMachineName) != nullptr) continue;
        throw Platform::DataException(
            file + ": field \"List[" + std::to_string(row) + "].StateMachineName\" (id " + Quoted(npc.Id.ToString()) +
            "): names the state machine " + Quoted(npc.StateMachineName) + ", whose file " +
            File(std::string(Ecs::Fsm::FsmBlueprintsDatabase::Folder) + "/" + npc.StateMachineName + ".json") +
            " is missing");
    }
}

void References::CheckSettings() const {
    for (std::size_t i = 0; i < _content.Scenes.size(); ++i) {
        const Scenes::SceneDescription& scene = _content.Scenes[i];
        for (const std::string& id : scene.Settings) {
            // The settings table may be null as long as no scene names a settings asset. The null
            // test stands first so that Has is not called through a null pointer.
            if (_content.Settings == nullptr || !_content.Settings->Has(id))
                throw Platform::DataException(
                    ::Databases::Content::Where(_scenes, i, Quoted(scene.Address), "Settings") +
                    "names the settings asset " + Quoted(id) + ", which " + File(SettingsAssetsFile) +
                    " does not describe");
        }
    }
}

// Looks in the row index directly instead of through Scene(), because the message about a wrong
// kind needs the row number. RequireScene would not serve either: it accepts only location and
// manager kinds.
void References::CheckFirstScene(std::string_view firstScene) const {
    auto found = _sceneRow.find(std::string(firstScene));
    if (found == _sceneRow.end())
        throw Platform::DataException(_scenes + ": no row has the address " + Quoted(firstScene) +
                                      ", the scene the start loads first");
    const Scenes::SceneDescription& scene = _content.Scenes[found->second];
    if (scene.Kind != "Loading")
        throw Platform::DataException(::Databases::Content::Where(_scenes, found->second, Quoted(firstScene), "Kind") +
                                      "the start loads this scene first, so it must be a \"Loading\" scene, found " +
                                      Quoted(scene.Kind));
}

// The character table is dereferenced, so it must be loaded. A missing character has no row to
// point at, and the message names the whole "Characters" field.
void References::CheckPlayer() const {
    const std::string_view player = Saves::PlayerLoaderProcessor::PlayerCharacter;
    if (_content.Project.Characters->Find(player) == nullptr)
        throw Platform::DataException(_characters + ": field \"Characters\": no character has the id " +
                                      Quoted(player) + ", whose sheet the player gets");
}

// Two separate checks: first the items of the starting sets, then the cells of the bags. The
// inventory, starting inventory and container settings tables must all be loaded.
void References::CheckItems() const {
    const ::Storekeeper::InventoryDatabase& inventory = *_content.Project.Inventory;
    std::set<std::string, std::less<>> items;
    for (const auto& item : inventory.Items()) items.insert(item.Id.Value());
    const auto& sets = _content.Project.StartingInventory->All;
    const std::string startingInventory = File(StartingInventoryFile);
    for (std::size_t row = 0; row < sets.size(); ++row) {
        // Sets nest two levels deep, and the message spells out the path: the first ingredient of
        // the second group is All[1].Ingredients[0].Item.
        for (std::size_t c = 0; c < sets[row].All.size(); ++c) {
            const auto& ingredients = sets[row].All[c].Ingredients;
            for (std::size_t i = 0; i < ingredients.size(); ++i) {
                const std::string& item = ingredients[i].Item.Value();
                if (items.contains(item)) continue;
                throw Platform::DataException(
                    ::Databases::Content::Where(startingInventory, row, Quoted(sets[row].Id),
                                                "All[" + std::to_string(c) + "].Ingredients[" + std::to_string(i) +
                                                    "].Item") +
                    "names the item " + Quoted(item) + ", which " + File(ItemsFile) + " does not list");
            }
        }
    }
    // Collects the ids that have a row of cells; a bag is matched to its row by its own item id.
    std::set<std::string, std::less<>> settings;
    for (const auto& cells : _content.Project.ContainerSettings->_containerSettings.ItemCells)
        settings.insert(cells.Id);
    const auto& cloth = *inventory._cloth;
    for (std::size_t row = 0; row < cloth.size(); ++row) {
        const auto type = cloth[row]->TypeId;
        const std::string& id = cloth[row]->ParentId.Value();
        // Only Bag and PetBag need a row of cells; clothes of other types pass without one.
        if ((type == Shared::ECloth::Bag || type == Shared::ECloth::PetBag) && !settings.contains(id))
            throw Platform::DataException(::Databases::Content::Where(File(ClothFile), row, Quoted(id), "TypeId") +
                                          "a bag has its cells in " + File(ContainerSettingsFile) +
                                          ", which has no row of its id");
    }
}

// Every weapon is looked up and none is exempt, so an empty projectile id passes only if the
// projectile table finds it.
void References::CheckProjectiles() const {
    const auto& weapons = *_content.Project.Inventory->_weapons;
    const Combat::ProjectileDatabase& projectiles = *_content.Project.Projectiles;
    for (std::size_t row = 0; row < weapons.size(); ++row) {
        const Combat::ProjectileId& projectile = weapons[row]->Projectile;
        if (projectiles.Find(projectile) != nullptr) continue;
        throw Platform::DataException(
            ::Databases::Content::Where(File(WeaponsFile), row, Quoted(weapons[row]->ParentId.Value()), "Projectile") +
            "names the projectile " + Quoted(projectile.Value()) + ", which " + File(ProjectilesFile) +
            " does not list");
    }
}

// The raid table is optional, and without it the check passes. For each entry it follows a chain:
// location id, location row, scene address, scene description, installer list. A break at any link
// throws.
void References::CheckRaids() const {
    const auto* database = _content.Project.Raids.get();
    if (database == nullptr) return;
    // The list's name is added to the path so that the row number in a message is read as a place
    // in Raids.
    const std::string file = File("locations/" + std::string(Ecs::Raids::RaidDatabase::FileName)) + ", Raids";
    for (std::size_t row = 0; row < database->Raids.size(); ++row) {
        const Ecs::Raids::Raid& raid = database->Raids[row];
        for (std::size_t i = 0; i < raid.Entries.size(); ++i) {
            const std::string id = raid.Entries[i].Location.ToString();
            const std::string where =
                ::Databases::Content::Where(file, row, Quoted(raid.Id.Value()), Indexed("Entries", i) + ".Location");
            // Comes before the scene lookup, so an unknown id is reported as an unlisted location
            // and not as a location with the wrong scene.
            RequireLocation(where, id);
            const Plan::LocationData* location = _content.Project.Locations->GetLocation(raid.Entries[i].Location);
            // A null location turns into an empty scene address, so the lookup below needs no
            // branch of its own.
            const std::string scene = location != nullptr ? location->Scene.ToString() : std::string();
            const Scenes::SceneDescription* described = Scene(scene);
            // A location without the raid's systems would load with no enemies, alarms or chest.
            const bool raidScene =
                described != nullptr && std::find(described->Installers.begin(), described->Installers.end(),
                                                  RaidSceneInstaller) != described->Installers.end();
            // Also reached when the scene is not described at all: described is then null, and the
            // test above is false without touching the installers.
            if (!raidScene)
                throw Platform::DataException(where + "names the location " + Quoted(id) + ", whose scene " +
                                              Quoted(scene) + " " + _scenes + " does not describe with the " +
                                              Quoted(RaidSceneInstaller) + " installer of a raid location");
        }
    }
}

} // namespace Ecs::Bootstrap::ContentChecks
