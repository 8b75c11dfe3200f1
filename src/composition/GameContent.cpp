#include "composition/GameContent.h"

#include "services/localization/LocalizationDataFile.h"
#include "services/localization/ResourceLocalizationData.h"

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/npc/NpcDatabase.h"
#include "character/CharacterDatabase.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "creatures/CreatureSettings.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "economy/offers/keys/PlayTimeReward/PlayTimeRewardsDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "services/databases/ContentTable.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/pools/PrewarmObjectsDatabase.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/SceneNames.h"
#include "ui/guidance/keys/Tutorial/TutorialStepsData.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/camera/MapConfig.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace Ecs::Bootstrap {

namespace {

// The tables' places in the content folder.
constexpr std::string_view LocationsFile = "locations/locations.json";
constexpr std::string_view SceneListFile = "scenes/scene_list.json";
constexpr std::string_view ScenesFile = "scenes/scenes.json";
constexpr std::string_view SettingsAssetsFile = "scenes/settings_assets.json";
constexpr std::string_view LayersFile = "physics/layers.json";
constexpr std::string_view ItemsFile = "items/items.json";
constexpr std::string_view ClothFile = "items/cloth.json";
constexpr std::string_view WeaponsFile = "items/weapons.json";
constexpr std::string_view ProjectilesFile = "combat/projectiles.json";
constexpr std::string_view StartingInventoryFile = "startup/starting_inventory.json";
constexpr std::string_view ContainerSettingsFile = "startup/container_settings.json";

bool IsManagerKind(std::string_view kind) { return kind == "Gameplay" || kind == "Map"; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

class References {
public:
    explicit References(const GameContent& content)
        : _content(content), _locations(File(LocationsFile)), _sceneList(File(SceneListFile)),
          _scenes(File(ScenesFile)),
          _characters(File("characters/" + std::string(Ecs::Umpire::CharacterDatabase::FileName))) {
        for (std::size_t i = 0; i < content.Scenes.size(); ++i) _sceneRow.try_emplace(content.Scenes[i].Address, i);
        for (std::size_t i = 0; i < content.SceneList->List.size(); ++i)
            _listRow.try_emplace(content.SceneList->List[i].Scene.ToString(), i);
    }

    void Check(std::string_view firstScene) const {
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
    }

private:
    std::string File(std::string_view relative) const {
        return (_content.Folder / std::filesystem::path(relative)).generic_string();
    }

    const Scenes::SceneDescription* Scene(std::string_view address) const {
        auto found = _sceneRow.find(std::string(address));
        return found == _sceneRow.end() ? nullptr : &_content.Scenes[found->second];
    }

    // A field that names a scene of scenes.json of the wanted kind.
    void RequireScene(const std::string& where, std::string_view address, bool manager) const {
        const Scenes::SceneDescription* scene = Scene(address);
        if (scene == nullptr)
            throw Platform::DataException(where + "names the scene " + Quoted(address) + ", which " + _scenes +
                                          " does not describe");
        if (manager ? !IsManagerKind(scene->Kind) : scene->Kind != "Location")
            throw Platform::DataException(
                where + "names the scene " + Quoted(address) + ", which " + _scenes + " describes as a " +
                Quoted(scene->Kind) + " scene, not " +
                (manager ? "a manager scene (\"Gameplay\" or \"Map\")" : "a \"Location\" scene"));
    }

    void CheckLocations() const {
        const auto& locations = _content.Project.Locations->Locations;
        const std::string_view start = Saves::PlayerLoaderProcessor::NewPlayerLocation;
        bool hasStart = false;
        for (std::size_t i = 0; i < locations.size(); ++i) {
            const Plan::LocationData& location = locations[i];
            const std::string id = location.Id.ToString();
            const std::string where = ::Databases::Content::Where(_locations, i, Quoted(id), "Scene");
            const std::string scene = location.Scene.ToString();
            // A location without scenes of its own is never loaded.
            if (!scene.empty()) RequireScene(where, scene, false);
            if (id != start) continue;
            hasStart = true;
            if (!_listRow.contains(scene))
                throw Platform::DataException(where + "the scene " + Quoted(scene) + " has no row in " + _sceneList +
                                              ", so a new game could not load the location it starts in");
        }
        if (!hasStart)
            throw Platform::DataException(_locations + ": no row has the id " + Quoted(start) +
                                          ", the location a new game starts in");
    }

    void CheckSceneList() const {
        const auto& rows = _content.SceneList->List;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string id = Quoted(rows[i].Scene.ToString());
            RequireScene(::Databases::Content::Where(_sceneList, i, id, "Scene"), rows[i].Scene.ToString(), false);
            RequireScene(::Databases::Content::Where(_sceneList, i, id, "Manager"), rows[i].Manager, true);
        }
    }

    // A loadable scene has the files its kind is played from: the world map its markers, a location
    // with a plan its containers and its walkable mesh. Without them the map would show no places
    // and the location no loot or paths, with no word of why.
    void CheckLocationFiles() const {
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
                continue;
            }
            if (!_content.Plans.contains(scene)) continue;
            const std::filesystem::path folder = _content.Folder / "locations" / scene;
            for (const std::string& file : {scene + ".containers.json", scene + ".navcache.json"}) {
                if (!Platform::Engine::Files::IsFile(folder / file))
                    throw Platform::DataException(where + "the location has a plan, but its file " +
                                                  (folder / file).generic_string() + " is missing");
            }
        }
    }

    // A creature that runs a state machine has its file in the machines' folder: without it the
    // creature would stand without a mind, and the fault would show only once it spawned.
    void CheckStateMachines() const {
        if (_content.Project.Npcs == nullptr || _content.Project.FsmBlueprints == nullptr) return;
        const auto& npcs = _content.Project.Npcs->List();
        const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
        for (std::size_t row = 0; row < npcs.size(); ++row) {
            const Ecs::Npc::NpcEntry& npc = npcs[row];
            if (!npc.UseStateMachine || _content.Project.FsmBlueprints->Find(npc.StateMachineName) != nullptr) continue;
            throw Platform::DataException(
                file + ": field \"List[" + std::to_string(row) + "].StateMachineName\" (id " +
                Quoted(npc.Id.ToString()) + "): names the state machine " + Quoted(npc.StateMachineName) +
                ", whose file " +
                File(std::string(Ecs::Fsm::FsmBlueprintsDatabase::Folder) + "/" + npc.StateMachineName + ".json") +
                " is missing");
        }
    }

    // A location another table names is one the location table lists: a creature placed in an unknown
    // one never appears, and a tutorial or a preview of one is never reached.
    void CheckNamedLocations() const {
        std::set<std::string, std::less<>> known;
        for (const auto& location : _content.Project.Locations->Locations) known.insert(location.Id.ToString());
        const auto require = [&](const std::string& where, const std::string& id) {
            if (known.contains(id)) return;
            throw Platform::DataException(where + "names the location " + Quoted(id) + ", which " + _locations +
                                          " does not list");
        };
        if (_content.Project.Npcs != nullptr) {
            const auto& npcs = _content.Project.Npcs->Additional();
            const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
            for (std::size_t row = 0; row < npcs.size(); ++row) {
                const std::string location = npcs[row].StartLocation.ToString();
                if (!location.empty())
                    require(file + ": field \"Additional[" + std::to_string(row) + "].StartLocation\" (id " +
                                Quoted(npcs[row].Id.ToString()) + "): ",
                            location);
            }
        }
        if (_content.Project.TutorialSteps != nullptr) {
            const auto& locations = _content.Project.TutorialSteps->LocationsToCompleteTutorial;
            const std::string file =
                File("tutorial/" + std::string(Ecs::Duderos::Tutorial::TutorialStepsData::FileName));
            for (std::size_t i = 0; i < locations.size(); ++i)
                require(file + ": field \"LocationsToCompleteTutorial[" + std::to_string(i) + "]\": ",
                        locations[i].ToString());
        }
        if (_content.Project.LocationPreviews != nullptr) {
            const auto& previews = _content.Project.LocationPreviews->PreviewData;
            const std::string file =
                File("locations/" + std::string(::Map::Configs::LocationPreviewSettings::FileName));
            for (std::size_t row = 0; row < previews.size(); ++row) {
                const std::string id = previews[row].LocationId.ToString();
                require(::Databases::Content::Where(file, row, Quoted(id), "LocationId"), id);
            }
        }
    }

    // An item a reward or a bonus set names is one the item tables list: an unknown one is a reward
    // that never comes or a set that can never be worn whole.
    void CheckNamedItems() const {
        const ::Storekeeper::InventoryDatabase& inventory = *_content.Project.Inventory;
        std::set<std::string, std::less<>> items;
        for (const auto& item : inventory.Items()) items.insert(item.Id.Value());
        const auto require = [&](const std::string& where, const std::string& item) {
            if (items.contains(item)) return;
            throw Platform::DataException(where + "names the item " + Quoted(item) + ", which " + File(ItemsFile) +
                                          " does not list");
        };
        if (_content.Project.PlayTimeRewards != nullptr) {
            const auto& lists = _content.Project.PlayTimeRewards->PlayTimeRewards;
            const std::string file =
                File("rewards/" + std::string(Ui::PlayTimeReward::PlayTimeRewardsDatabase::FileName));
            for (std::size_t row = 0; row < lists.size(); ++row)
                for (std::size_t i = 0; i < lists[row].Rewards.size(); ++i)
                    require(::Databases::Content::Where(file, row, Quoted(lists[row].ListId),
                                                        "Rewards[" + std::to_string(i) + "].ItemId"),
                            lists[row].Rewards[i].ItemId.Value());
        }
        // What a product gives is a trade item of the store's own table: the store is built from it
        // when the project starts, and would stop the start there with no file or row to go by.
        if (_content.Project.Products != nullptr) {
            const auto& products = *_content.Project.Products;
            std::set<std::string, std::less<>> tradeItems;
            for (const auto& entry : products.TradeItemEntries) tradeItems.insert(entry.Id.Value());
            const std::string file =
                File("store/" + std::string(TradeImplementation::Assets::ProductsDatabaseAsset::FileName));
            for (std::size_t row = 0; row < products.ProductEntries.size(); ++row) {
                const auto& product = products.ProductEntries[row];
                for (std::size_t i = 0; i < product.Items.size(); ++i) {
                    const std::string& item = product.Items[i].Item.Value();
                    if (tradeItems.contains(item)) continue;
                    throw Platform::DataException(
                        ::Databases::Content::Where(file + ", ProductEntries", row, Quoted(product.Id.Value()),
                                                    "Items[" + std::to_string(i) + "].Item") +
                        "names the trade item " + Quoted(item) + ", which its \"TradeItemEntries\" do not list");
                }
            }
        }
        const auto& locations = _content.Project.Locations->Locations;
        for (std::size_t row = 0; row < locations.size(); ++row)
            for (std::size_t p = 0; p < locations[row].Presets.size(); ++p)
                for (std::size_t t = 0; t < locations[row].Presets[p].Tools.size(); ++t)
                    require(::Databases::Content::Where(_locations, row, Quoted(locations[row].Id.ToString()),
                                                        "Presets[" + std::to_string(p) + "].Tools[" +
                                                            std::to_string(t) + "].Id"),
                            locations[row].Presets[p].Tools[t].Id.Value());
        const auto& sets = *inventory._bonusSets;
        const std::string file = File("items/" + std::string(::Storekeeper::InventoryDatabase::BonusSetsFile));
        for (std::size_t row = 0; row < sets.size(); ++row)
            for (std::size_t i = 0; i < sets[row]->Items.size(); ++i)
                require(::Databases::Content::Where(file, row, Quoted(sets[row]->Id.Value()),
                                                    "Items[" + std::to_string(i) + "]"),
                        sets[row]->Items[i].Value());
    }

    // The lengths of time the game counts down or divides by. None may be negative: it would never
    // end or would run backwards. What must last to be felt (a booster, a consumable's effect, a
    // camera impulse) is above 0; elsewhere 0 is "at once".
    void CheckDurations() const {
        const auto check = [](const std::string& where, auto value, bool zeroAllowed) {
            if (value > 0 || (zeroAllowed && value == 0)) return; // NaN is neither
            throw Platform::DataException(
                where +
                (zeroAllowed ? "expected a duration of at least 0, found " : "expected a duration above 0, found ") +
                ::Databases::Content::NumberText(value));
        };
        const ::Storekeeper::InventoryDatabase& inventory = *_content.Project.Inventory;
        const auto where = [&](std::string_view file, std::size_t row, const std::string& id, std::string field) {
            return ::Databases::Content::Where(File("items/" + std::string(file)), row, Quoted(id), field);
        };
        using Items = ::Storekeeper::InventoryDatabase;
        const auto& boosters = *inventory._boosters;
        for (std::size_t row = 0; row < boosters.size(); ++row)
            check(where(Items::BoostersFile, row, boosters[row]->ParentId.Value(), "Duration"), boosters[row]->Duration,
                  false);
        const auto& consumables = *inventory._consumables;
        for (std::size_t row = 0; row < consumables.size(); ++row) {
            const auto& consumable = *consumables[row];
            const std::string& id = consumable.ParentId.Value();
            check(where(Items::ConsumablesFile, row, id, "Duration"), consumable.Duration, true);
            for (std::size_t i = 0; i < consumable.Effects.size(); ++i)
                check(where(Items::ConsumablesFile, row, id, "Effects[" + std::to_string(i) + "].Duration"),
                      consumable.Effects[i].Duration, false);
        }
        const auto& weapons = *inventory._weapons;
        for (std::size_t row = 0; row < weapons.size(); ++row) {
            const auto& weapon = *weapons[row];
            const std::string& id = weapon.ParentId.Value();
            check(where(Items::WeaponsFile, row, id, "AttackCooldown"), weapon.AttackCooldown, true);
            check(where(Items::WeaponsFile, row, id, "ReloadTime"), weapon.ReloadTime, true);
            check(where(Items::WeaponsFile, row, id, "Duration"), weapon.Duration, true);
        }
        if (_content.Project.Impulses != nullptr) {
            const auto& impulses = _content.Project.Impulses->Impulses;
            for (std::size_t row = 0; row < impulses.size(); ++row)
                check(where("impulses.json", row, impulses[row].Id.Value(), "Duration"), impulses[row].Impulse.Duration,
                      false);
        }
        const auto& locations = _content.Project.Locations->Locations;
        for (std::size_t row = 0; row < locations.size(); ++row)
            for (std::size_t p = 0; p < locations[row].Presets.size(); ++p)
                check(::Databases::Content::Where(_locations, row, Quoted(locations[row].Id.ToString()),
                                                  "Presets[" + std::to_string(p) + "].ResetDuration"),
                      locations[row].Presets[p].ResetDuration, true);
        if (_content.Project.Npcs != nullptr) {
            const auto& npcs = _content.Project.Npcs->List();
            const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
            for (std::size_t row = 0; row < npcs.size(); ++row) {
                for (std::size_t level = 0; level < npcs[row].Settings.size(); ++level) {
                    const auto& settings = *npcs[row].Settings[level];
                    const std::pair<std::string_view, float> times[] = {
                        {"AttackCooldown", settings.AttackCooldown},
                        {"VisionReactionTime", settings.VisionReactionTime},
                        {"VisionCooldown", settings.VisionCooldown},
                        {"HearingReactionTime", settings.HearingReactionTime},
                        {"HearingCooldown", settings.HearingCooldown},
                        {"IdleDuration", settings.IdleDuration}};
                    for (const auto& [name, value] : times)
                        check(file + ": field \"List[" + std::to_string(row) + "].Settings[" + std::to_string(level) +
                                  "]." + std::string(name) + "\" (id " + Quoted(npcs[row].Id.ToString()) + "): ",
                              value, true);
                }
            }
        }
        if (_content.Project.Actions != nullptr) {
            const std::string file = File("structures/" + std::string(Ecs::Structures::ActionsDatabase::FileName));
            const auto sets = [&](const std::vector<Ecs::Structures::StructureAction>& list, std::string_view name) {
                for (std::size_t row = 0; row < list.size(); ++row)
                    for (std::size_t i = 0; i < list[row].Actions.size(); ++i)
                        check(::Databases::Content::Where(file + ", " + std::string(name), row,
                                                          Quoted(list[row].Id.Value()),
                                                          "Actions[" + std::to_string(i) + "].Duration"),
                              list[row].Actions[i].Duration, true);
            };
            sets(_content.Project.Actions->Actions, "Actions");
            sets(_content.Project.Actions->GameActions, "GameActions");
        }
    }

    // Every settings asset a scene names is described.
    void CheckSettings() const {
        for (std::size_t i = 0; i < _content.Scenes.size(); ++i) {
            const Scenes::SceneDescription& scene = _content.Scenes[i];
            for (const std::string& id : scene.Settings) {
                if (_content.Settings == nullptr || !_content.Settings->Has(id))
                    throw Platform::DataException(
                        ::Databases::Content::Where(_scenes, i, Quoted(scene.Address), "Settings") +
                        "names the settings asset " + Quoted(id) + ", which " + File(SettingsAssetsFile) +
                        " does not describe");
            }
        }
    }

    void CheckFirstScene(std::string_view firstScene) const {
        auto found = _sceneRow.find(std::string(firstScene));
        if (found == _sceneRow.end())
            throw Platform::DataException(_scenes + ": no row has the address " + Quoted(firstScene) +
                                          ", the scene the start loads first");
        const Scenes::SceneDescription& scene = _content.Scenes[found->second];
        if (scene.Kind != "Loading")
            throw Platform::DataException(
                ::Databases::Content::Where(_scenes, found->second, Quoted(firstScene), "Kind") +
                "the start loads this scene first, so it must be a \"Loading\" scene, found " + Quoted(scene.Kind));
    }

    void CheckPlayer() const {
        const std::string_view player = Saves::PlayerLoaderProcessor::PlayerCharacter;
        if (_content.Project.Characters->Find(player) == nullptr)
            throw Platform::DataException(_characters + ": field \"Characters\": no character has the id " +
                                          Quoted(player) + ", whose sheet the player gets");
    }

    // Every item a starting set gives is an item kind, and every bag has the cells its container
    // settings give it.
    void CheckItems() const {
        const ::Storekeeper::InventoryDatabase& inventory = *_content.Project.Inventory;
        std::set<std::string, std::less<>> items;
        for (const auto& item : inventory.Items()) items.insert(item.Id.Value());
        const auto& sets = _content.Project.StartingInventory->All;
        const std::string startingInventory = File(StartingInventoryFile);
        for (std::size_t row = 0; row < sets.size(); ++row) {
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
        std::set<std::string, std::less<>> settings;
        for (const auto& cells : _content.Project.ContainerSettings->_containerSettings.ItemCells)
            settings.insert(cells.Id);
        const auto& cloth = *inventory._cloth;
        for (std::size_t row = 0; row < cloth.size(); ++row) {
            const auto type = cloth[row]->TypeId;
            const std::string& id = cloth[row]->ParentId.Value();
            if ((type == Shared::ECloth::Bag || type == Shared::ECloth::PetBag) && !settings.contains(id))
                throw Platform::DataException(::Databases::Content::Where(File(ClothFile), row, Quoted(id), "TypeId") +
                                              "a bag has its cells in " + File(ContainerSettingsFile) +
                                              ", which has no row of its id");
        }
    }

    // Every weapon shoots a projectile kind the projectile table has.
    void CheckProjectiles() const {
        const auto& weapons = *_content.Project.Inventory->_weapons;
        const Combat::ProjectileDatabase& projectiles = *_content.Project.Projectiles;
        for (std::size_t row = 0; row < weapons.size(); ++row) {
            const Combat::ProjectileId& projectile = weapons[row]->Projectile;
            if (projectiles.Find(projectile) != nullptr) continue;
            throw Platform::DataException(::Databases::Content::Where(File(WeaponsFile), row,
                                                                      Quoted(weapons[row]->ParentId.Value()),
                                                                      "Projectile") +
                                          "names the projectile " + Quoted(projectile.Value()) + ", which " +
                                          File(ProjectilesFile) + " does not list");
        }
    }

    const GameContent& _content;
    std::string _locations;
    std::string _sceneList;
    std::string _scenes;
    std::string _characters;
    std::unordered_map<std::string, std::size_t> _sceneRow;
    std::unordered_map<std::string, std::size_t> _listRow;
};

// The text tables the build wrote from the texts file, read as the game reads them: the key table and
// the table of every language the language list offers. One that does not read would leave the
// screens without their texts, found only once a screen shows one.
void CheckTextTables(const Zelk::Localization::LocalizationData& languages, const std::filesystem::path& resources) {
    const Platform::Engine::FolderResources reader(resources);
    const auto refused = [&](std::string_view resource, const std::exception& error) {
        return Platform::DataException((resources / std::filesystem::path(resource)).generic_string() +
                                       ": the text table does not load: " + error.what());
    };
    std::unique_ptr<Zelk::Localization::ResourceLocalizationData> texts;
    try {
        texts = std::make_unique<Zelk::Localization::ResourceLocalizationData>(
            Zelk::Localization::ResourceLocalizationDataNeeds{reader});
    } catch (const std::exception& error) {
        throw refused(Zelk::Localization::ResourceLocalizationData::KeysResource, error);
    }
    for (const Zelk::Localization::Language language : languages.Languages()) {
        const Platform::Tasks::Task<> read = texts->OnLocalizationChanged(language);
        try {
            read.Result();
        } catch (const std::exception& error) {
            throw refused(Zelk::Localization::TextTableResource(language), error);
        }
    }
}

} // namespace

Structures::PlanKindsList GameContent::PlanKinds() {
    return {&Structures::SpawnPlanKinds::Instance(), &::Stations::StationPlanKinds::Instance()};
}

std::map<std::string, Structures::PlanContent, std::less<>>
GameContent::LoadPlans(const std::filesystem::path& folder, const std::vector<Scenes::SceneDescription>& scenes,
                       const Platform::Physics::LayerTable& layers, const Plan::LocationsDatabase& locations) {
    std::map<std::string, Structures::PlanContent, std::less<>> plans;
    for (const Scenes::SceneDescription& scene : scenes) {
        if (scene.Kind != "Location") continue;
        // Only a plain folder name is looked up: an address never leads out of the content folder.
        if (scene.Address.empty() || scene.Address.find_first_of("/\\:") != std::string::npos || scene.Address == "." ||
            scene.Address == "..") {
            continue;
        }
        const std::filesystem::path path = Structures::PlanPath(folder, scene.Address);
        if (!Platform::Engine::Files::Exists(path)) continue;
        // The spawn structures and the stations sit above the plan's own kinds, so the plan is read with them.
        Structures::PlanContent plan = Structures::PlanContent::Load(path, layers, PlanKinds());
        plan.LoadPresets(folder, scene.Address, locations);
        plans.emplace(scene.Address, std::move(plan));
    }
    return plans;
}

Scenes::NamedAssets GameContent::SettingsAssetsOf(const ProjectContent& project) {
    return {
        {"ItemIcons", Scenes::Named(project.ItemIcons)},
        {"Locations", Scenes::Named(project.Locations)},
        {"Inventory", Scenes::Named(project.Inventory)},
        {"AssetReferences", Scenes::Named(project.AssetReferences)},
        {"PrewarmObjects", Scenes::Named(project.PrewarmObjects)},
        {"Dialogues", Scenes::Named(project.Dialogues)},
        {"UpdateGameVersionInfo", Scenes::Named(project.UpdateGameVersionInfo)},
        {"MapLocationButtonStyles", Scenes::Named(project.MapLocationButtonStyles)},
        {"MapConfig", Scenes::Named(project.MapConfig)},
        {"LootSpawnConfig", Scenes::Named(project.LootSpawn)},
        {"Radar", Scenes::Named(project.Radar)},
        {"ScaleAnimation", Scenes::Named(project.ScaleAnimation)},
        {"Actions", Scenes::Named(project.Actions)},
        {"Animations", Scenes::Named(project.Animations)},
    };
}

GameContent GameContent::Load(const std::filesystem::path& folder, std::string_view firstScene,
                              const std::filesystem::path& resources) {
    // Said first: every table of a folder that is not there would be "no such table file".
    if (!Platform::Engine::Files::Exists(folder) || Platform::Engine::Files::IsFile(folder))
        throw Platform::DataException("the content folder " + folder.generic_string() + " is not there or no folder");
    GameContent content;
    content.Folder = folder;
    content.Project = ProjectContent::Load(folder, resources);
    content.SceneList = std::make_shared<Installers::ScenesDatabaseAsset>(
        Installers::ScenesDatabaseAsset::Load(folder / std::filesystem::path(SceneListFile)));
    content.Scenes = Scenes::SceneRegistration::Load(folder / std::filesystem::path(ScenesFile));
    const std::filesystem::path settings = folder / std::filesystem::path(SettingsAssetsFile);
    content.Settings = std::make_shared<Scenes::SettingsAssets>(
        Scenes::SettingsAssets::Load(settings), SettingsAssetsOf(content.Project), Scenes::GameInterfaceTemplates(),
        settings.generic_string());
    content.Layers =
        Platform::Physics::LoadLayerTableFile((folder / std::filesystem::path(LayersFile)).generic_string());
    content.Animations = std::make_shared<const Platform::Anim::AnimationTable>(
        Platform::Anim::AnimationTable::LoadFile((folder / "animation" / "clips.json").generic_string()));
    content.Localization = std::make_shared<Zelk::Localization::LocalizationData>(
        Zelk::Localization::LoadLocalizationData(folder / "localization" / "localization.json"));
    content.Plans = LoadPlans(folder, content.Scenes, content.Layers, *content.Project.Locations);
    content.MapPlans = Scenes::LoadMapPlans(folder, content.Scenes);
    content.CheckReferences(firstScene);
    if (!resources.empty()) CheckTextTables(*content.Localization, resources);
    // A marker of a location the table lacks would be left off the map.
    for (const auto& [scene, plan] : content.MapPlans) {
        const std::vector<Plan::LocationId> unknown = plan.Unknown(*content.Project.Locations);
        if (!unknown.empty()) {
            throw Platform::DataException(Maps::MapPlanContent::Path(folder, scene).generic_string() +
                                          ": no location \"" + unknown.front().ToString() + "\" in " +
                                          std::string(LocationsFile));
        }
    }
    return content;
}

void GameContent::CheckReferences(std::string_view firstScene) const { References(*this).Check(firstScene); }

} // namespace Ecs::Bootstrap
