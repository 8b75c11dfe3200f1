#include "composition/GameContent.h"

#include "services/localization/LocalizationDataFile.h"
#include "services/localization/ResourceLocalizationData.h"

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/trees/TreeTable.h"
#include "character/CharacterDatabase.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "creatures/CreatureSettings.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "economy/offers/keys/PlayTimeReward/PlayTimeRewardsDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeKeys.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "progression/dialogues/language/talmis/SyntaxTree.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"
#include "progression/quests/QuestsDatabase.h"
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

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <span>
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
constexpr std::string_view QuestsFile = "quests/quests.json";
constexpr std::string_view ProductsFile = "store/products.json";
constexpr std::string_view DialoguesFile = "dialogues/dialogues.json";

bool IsManagerKind(std::string_view kind) { return kind == "Gameplay" || kind == "Map"; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Indexed(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

class References {
public:
    explicit References(const GameContent& content)
        : _content(content), _locations(File(LocationsFile)), _sceneList(File(SceneListFile)),
          _scenes(File(ScenesFile)),
          _characters(File("characters/" + std::string(Ecs::Umpire::CharacterDatabase::FileName))) {
        for (std::size_t i = 0; i < content.Scenes.size(); ++i) _sceneRow.try_emplace(content.Scenes[i].Address, i);
        for (std::size_t i = 0; i < content.SceneList->List.size(); ++i)
            _listRow.try_emplace(content.SceneList->List[i].Scene.ToString(), i);
        for (const auto& location : content.Project.Locations->Locations) _locationIds.insert(location.Id.ToString());
        for (const auto& item : content.Project.Inventory->Items()) _itemIds.insert(item.Id.Value());
        if (content.Project.Npcs != nullptr)
            for (const auto& npc : content.Project.Npcs->List()) _npcIds.insert(npc.Id.Value());
        if (content.Project.Quests != nullptr) {
            const auto ids = [&](const auto& quests) {
                for (const auto& quest : quests) _questIds.insert(quest.Id.Value());
            };
            ids(content.Project.Quests->Quests);
            ids(content.Project.Quests->RadioQuests);
            ids(content.Project.Quests->IncidentQuests);
        }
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
        CheckQuests();
        CheckBlueprints();
        CheckLoot();
        CheckContainers();
        CheckPlans();
        CheckMaps();
        CheckOpenDialogues();
        CheckAbilityTrees();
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

    // A location another table names is one the location table lists.
    void RequireLocation(const std::string& where, std::string_view id) const {
        if (_locationIds.contains(id)) return;
        throw Platform::DataException(where + "names the location " + Quoted(id) + ", which " + _locations +
                                      " does not list");
    }

    void RequireItem(const std::string& where, std::string_view id) const {
        if (_itemIds.contains(id)) return;
        throw Platform::DataException(where + "names the item " + Quoted(id) + ", which " + File(ItemsFile) +
                                      " does not list");
    }

    // A creature another table names is one the creature table lists: it would never appear.
    void RequireNpc(const std::string& where, std::string_view id) const {
        if (_npcIds.contains(id)) return;
        throw Platform::DataException(where + "names the creature " + Quoted(id) + ", which " +
                                      File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName)) + " does not list");
    }

    // None may be negative: it would never end or would run backwards. Where 0 is allowed it is "at once".
    static void RequireDuration(const std::string& where, auto value, bool zeroAllowed) {
        if (value > 0 || (zeroAllowed && value == 0)) return; // NaN is neither
        throw Platform::DataException(
            where +
            (zeroAllowed ? "expected a duration of at least 0, found " : "expected a duration above 0, found ") +
            ::Databases::Content::NumberText(value));
    }

    void CheckLocations() const {
        const auto& locations = _content.Project.Locations->Locations;
        const std::string_view start = Saves::PlayerLoaderProcessor::NewPlayerLocation;
        bool hasStart = false;
        // A trip is paid in energy, a trade item of the store's table.
        bool energy = _content.Project.Products == nullptr;
        if (!energy)
            for (const auto& entry : _content.Project.Products->TradeItemEntries)
                energy = energy || entry.Id.Value() == Trade::TradeItemIdKeys::EnergyId;
        for (std::size_t i = 0; i < locations.size(); ++i) {
            const Plan::LocationData& location = locations[i];
            const std::string id = location.Id.ToString();
            if (location.TravelCost > 0 && !energy)
                throw Platform::DataException(::Databases::Content::Where(_locations, i, Quoted(id), "TravelCost") +
                                              "a trip costs " + Quoted(Trade::TradeItemIdKeys::EnergyId) + ", which " +
                                              File(ProductsFile) + " does not list as a trade item");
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
        const auto require = [&](const std::string& where, const std::string& id) { RequireLocation(where, id); };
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
        const auto require = [&](const std::string& where, const std::string& item) { RequireItem(where, item); };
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
            RequireDuration(where, value, zeroAllowed);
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
        // A dialogue opened after a wait: 0 opens it at once.
        if (_content.Project.Dialogues != nullptr) {
            const auto& entries = _content.Project.Dialogues->OpenDialogList;
            const std::string file = File(DialoguesFile) + ", OpenDialogList";
            for (std::size_t row = 0; row < entries.size(); ++row)
                check(::Databases::Content::Where(file, row, Quoted(entries[row].Name), "Delay"), entries[row].Delay,
                      true);
        }
    }

    // What a quest gives, asks to be carried or handed over, points its arrow at or keeps closed: an
    // unknown item is a reward that never comes or a step that can never be done, an unknown location
    // an arrow to nowhere.
    void CheckQuests() const {
        if (_content.Project.Quests == nullptr) return;
        std::set<std::string, std::less<>> tradeItems{std::string(Trade::TradeItemIdKeys::ExperienceId)};
        if (_content.Project.Products != nullptr)
            for (const auto& entry : _content.Project.Products->TradeItemEntries) tradeItems.insert(entry.Id.Value());
        const auto table = [&](const auto& quests, std::string_view name) {
            const std::string file = File(QuestsFile) + ", " + std::string(name);
            for (std::size_t row = 0; row < quests.size(); ++row) {
                const Ecs::Quests::Quest& quest = quests[row];
                const auto where = [&](const std::string& field) {
                    return ::Databases::Content::Where(file, row, Quoted(quest.Id.Value()), field);
                };
                for (std::size_t i = 0; i < quest.Rewards.size(); ++i) {
                    const std::string& item = quest.Rewards[i].Item.Value();
                    if (_itemIds.contains(item) || tradeItems.contains(item)) continue;
                    throw Platform::DataException(where(Indexed("Rewards", i) + ".Item") + "names the reward " +
                                                  Quoted(item) + ", which neither " + File(ItemsFile) + " nor " +
                                                  File(ProductsFile) + " lists");
                }
                const auto conditions = [&](const std::vector<Ecs::Quests::QuestCondition>& list,
                                            std::string_view field) {
                    for (std::size_t i = 0; i < list.size(); ++i) {
                        const Ecs::Quests::QuestCondition& condition = list[i];
                        const std::string at = Indexed(field, i);
                        if (condition.Type == Ecs::Quests::EQuestCondition::Inventory ||
                            condition.Type == Ecs::Quests::EQuestCondition::ConsumeFromInventory)
                            RequireItem(where(at + ".Key"), condition.Key);
                        if (condition.HasArrow && !condition.ArrowLocation.ToString().empty())
                            RequireLocation(where(at + ".ArrowLocation"), condition.ArrowLocation.ToString());
                    }
                };
                conditions(quest.Conditions, "Conditions");
                conditions(quest.RequiredConditions, "RequiredConditions");
                for (std::size_t i = 0; i < quest.BlockedLocations.size(); ++i)
                    RequireLocation(where(Indexed("BlockedLocations", i)), quest.BlockedLocations[i].ToString());
                if (!quest.Claimer.empty()) RequireNpc(where("Claimer"), quest.Claimer);
                // A follow-up that is not there is never offered, and the chain stops.
                const auto requireQuest = [&](const std::string& at, const std::string& id) {
                    if (_questIds.contains(id)) return;
                    throw Platform::DataException(where(at) + "names the quest " + Quoted(id) + ", which " +
                                                  File(QuestsFile) + " does not hold");
                };
                for (std::size_t i = 0; i < quest.Next.size(); ++i)
                    requireQuest(Indexed("Next", i), quest.Next[i].Value());
                if (!quest.Previous.Value().empty()) requireQuest("Previous", quest.Previous.Value());
            }
        };
        table(_content.Project.Quests->Quests, "Quests");
        table(_content.Project.Quests->RadioQuests, "RadioQuests");
        table(_content.Project.Quests->IncidentQuests, "IncidentQuests");
    }

    // What a blueprint takes, makes and is made with.
    void CheckBlueprints() const {
        const auto& blueprints = *_content.Project.Inventory->_blueprints;
        const std::string file = File("items/" + std::string(::Storekeeper::InventoryDatabase::BlueprintsFile));
        for (std::size_t row = 0; row < blueprints.size(); ++row) {
            const auto& blueprint = *blueprints[row];
            for (std::size_t l = 0; l < blueprint.Levels.size(); ++l) {
                const auto& level = blueprint.Levels[l];
                const auto where = [&](const std::string& field) {
                    return ::Databases::Content::Where(file, row, Quoted(blueprint.Id.Value()),
                                                       Indexed("Levels", l) + "." + field);
                };
                for (std::size_t i = 0; i < level.Ingredients.size(); ++i)
                    RequireItem(where(Indexed("Ingredients", i) + ".Item"), level.Ingredients[i].Item.Value());
                for (std::size_t i = 0; i < level.Result.size(); ++i)
                    RequireItem(where(Indexed("Result", i) + ".Item"), level.Result[i].Item.Value());
                for (std::size_t i = 0; i < level.Tools.size(); ++i)
                    RequireItem(where(Indexed("Tools", i)), level.Tools[i].Value());
            }
        }
    }

    // What a creature drops, of a creature the table's "List" holds: another's loot would never drop.
    void CheckLoot() const {
        if (_content.Project.Npcs == nullptr) return;
        const auto& loot = _content.Project.Npcs->Loot();
        const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
        for (std::size_t row = 0; row < loot.size(); ++row) {
            if (!_npcIds.contains(loot[row].Id.Value()))
                throw Platform::DataException(file + ": field \"" + Indexed("Loot", row) + ".Id\" (id " +
                                              Quoted(loot[row].Id.Value()) +
                                              "): the loot of a creature that the table's \"List\" does not hold");
            for (std::size_t l = 0; l < loot[row].Levels.size(); ++l)
                for (std::size_t i = 0; i < loot[row].Levels[l].Loot.size(); ++i)
                    RequireItem(file + ": field \"" + Indexed("Loot", row) + "." + Indexed("Levels", l) + "." +
                                    Indexed("Loot", i) + ".ItemId\" (id " + Quoted(loot[row].Id.Value()) + "): ",
                                loot[row].Levels[l].Loot[i].ItemId.Value());
        }
    }

    // What each location's shelves and boxes may hold.
    void CheckContainers() const {
        const Plan::LocationsDatabase& locations = *_content.Project.Locations;
        for (const auto& database : locations._databases) {
            if (database == nullptr) continue;
            const Plan::LocationData* location = locations.GetLocation(database->Id);
            const std::string scene = location != nullptr ? location->Scene.ToString() : std::string();
            const std::string file = File("locations/" + scene + "/" + scene + ".containers.json");
            for (std::size_t p = 0; p < database->Presets.size(); ++p) {
                const auto& containers = database->Presets[p].Containers;
                for (std::size_t c = 0; c < containers.size(); ++c)
                    for (std::size_t i = 0; i < containers[c].Items.size(); ++i)
                        RequireItem(file + ": field \"" + Indexed("Presets", p) + "." + Indexed("Containers", c) + "." +
                                        Indexed("Items", i) + ".Id\" (id " + Quoted(containers[c].Id) + "): ",
                                    containers[c].Items[i].Id.Value());
                const auto& groups = database->Presets[p].Creatures;
                for (std::size_t g = 0; g < groups.size(); ++g)
                    for (std::size_t i = 0; i < groups[g].List.size(); ++i)
                        RequireNpc(file + ": field \"" + Indexed("Presets", p) + "." + Indexed("Creatures", g) + "." +
                                       Indexed("List", i) + ".Id\" (id " + Quoted(groups[g].Id) + "): ",
                                   groups[g].List[i].Id.Value());
            }
        }
    }

    // Every exit of a location's plan leads to a listed location, and every creature a spawn point,
    // a creature child or a spawner names is one the creature table lists. Rows are named as the
    // plan's reader names them; the reader has checked the settings' shapes already.
    void CheckPlans() const {
        for (const auto& [scene, plan] : _content.Plans) {
            const std::string file = Structures::PlanPath(_content.Folder, scene).generic_string();
            for (std::size_t i = 0; i < plan.OutdoorObjects.size(); ++i)
                CheckPlanObject(file, plan.OutdoorObjects[i], "Outdoor" + Indexed(".Objects", i));
            for (std::size_t b = 0; b < plan.Buildings.size(); ++b) {
                const std::string building = Indexed("Buildings", b);
                for (std::size_t i = 0; i < plan.Buildings[b].Objects.size(); ++i)
                    CheckPlanObject(file, plan.Buildings[b].Objects[i], building + Indexed(".Objects", i));
                const auto& floors = plan.Buildings[b].Floors;
                for (std::size_t f = 0; f < floors.size(); ++f)
                    for (std::size_t i = 0; i < floors[f].Objects.size(); ++i)
                        CheckPlanObject(file, floors[f].Objects[i],
                                        building + Indexed(".Floors", f) + Indexed(".Objects", i));
            }
        }
    }

    void CheckPlanObject(const std::string& file, const Structures::PlanObjectContent& object,
                         const std::string& row) const {
        const auto where = [&](const std::string& field) {
            return file + ": row " + row + " (" + Quoted(object.Name) + "), field " + Quoted(field) + ": ";
        };
        if (!object.Destination.empty()) RequireLocation(where("Destination"), object.Destination);
        const auto text = [](const nlohmann::json& settings, std::string_view key) -> const nlohmann::json* {
            const auto found = settings.find(key);
            return found != settings.end() && found->is_string() && !found->get_ref<const std::string&>().empty()
                       ? &*found
                       : nullptr;
        };
        if (!object.Settings.empty()) {
            const nlohmann::json settings = nlohmann::json::parse(object.Settings, nullptr, false);
            if (settings.is_object())
                if (const nlohmann::json* npc = text(settings, "Npc"))
                    RequireNpc(where("Settings.Npc"), npc->get<std::string>());
        }
        for (std::size_t slot = 0; slot < object.ChildSettings.size(); ++slot) {
            if (object.ChildSettings[slot].empty()) continue;
            const nlohmann::json child = nlohmann::json::parse(object.ChildSettings[slot], nullptr, false);
            const nlohmann::json* kind = child.is_object() ? text(child, "Kind") : nullptr;
            if (kind == nullptr) continue;
            const std::string field = Indexed("Children", slot);
            if (*kind == "Npc")
                if (const nlohmann::json* npc = text(child, "Id"))
                    RequireNpc(where(field + ".Id"), npc->get<std::string>());
            const auto list = child.find("NpcList");
            if (*kind == "SpawnNpcFromStructure" && list != child.end() && list->is_array())
                for (std::size_t i = 0; i < list->size(); ++i)
                    RequireNpc(where(field + "." + Indexed("NpcList", i)), (*list)[i].get<std::string>());
        }
        for (std::size_t i = 0; i < object.Objects.size(); ++i)
            CheckPlanObject(file, object.Objects[i], row + Indexed(".Objects", i));
    }

    // Every dialogue the game opens by name is a scope of the compiled scripts and, where it names
    // one, a node of it; without a node it starts at the scope's first. The scripts of one scope add
    // up, as the game merges them. Without the build's scripts (no resources) there is nothing to check.
    void CheckOpenDialogues() const {
        namespace Talmis = Orvantis::Languages::Talmis;
        if (_content.Project.Dialogues == nullptr || _content.Project.Dialogues->Dialogs.empty()) return;
        const Dialogs::DialogsDatabase& dialogues = *_content.Project.Dialogues;
        const std::string file = File(DialoguesFile);
        std::map<std::string, std::set<std::string, std::less<>>, std::less<>> nodes;
        Dialogs::TalmisDialogueCompiler compiler;
        for (std::size_t i = 0; i < dialogues.Dialogs.size(); ++i) {
            const std::string where = file + ": field " + Quoted(Indexed("Scripts", i)) + ": ";
            std::shared_ptr<Dialogs::CompiledTalmisScript> script;
            try {
                script = compiler.Load(std::span<const std::uint8_t>(dialogues.Dialogs[i].Data));
            } catch (const std::exception& error) {
                throw Platform::DataException(where + "the compiled script does not load: " + error.what());
            }
            if (script == nullptr) throw Platform::DataException(where + "the compiled script does not load");
            const auto& statements = script->Statements;
            const auto* scope = !statements.empty() && statements.front() &&
                                        statements.front()->Kind() == Talmis::Statement::EKind::Scope
                                    ? static_cast<const Talmis::Statement::Scope*>(statements.front().get())
                                    : nullptr;
            if (scope == nullptr || scope->Name == nullptr)
                throw Platform::DataException(where + "the script does not begin with its scope");
            auto& names = nodes[scope->Name->Value];
            for (const Talmis::StatementPtr& statement : statements) {
                if (!statement || statement->Kind() != Talmis::Statement::EKind::Node) continue;
                const auto& node = static_cast<const Talmis::Statement::Node&>(*statement);
                if (node.Name != nullptr) names.insert(node.Name->Value);
            }
        }
        const auto& entries = dialogues.OpenDialogList;
        for (std::size_t row = 0; row < entries.size(); ++row) {
            const Dialogs::OpenDialogEntry& entry = entries[row];
            const auto where = [&](std::string_view field) {
                return ::Databases::Content::Where(file + ", OpenDialogList", row, Quoted(entry.Name), field);
            };
            const auto scope = nodes.find(entry.Script);
            if (scope == nodes.end())
                throw Platform::DataException(where("Script") + "names the script " + Quoted(entry.Script) +
                                              ", which no compiled script has as its scope");
            if (entry.Node.empty() ? scope->second.empty() : !scope->second.contains(entry.Node))
                throw Platform::DataException(where("Node") + "names the node " + Quoted(entry.Node) +
                                              ", which the script " + Quoted(entry.Script) + " does not have");
        }
    }

    // The places the world map shows.
    void CheckMaps() const {
        for (const auto& [scene, map] : _content.MapPlans) {
            const std::string file =
                Maps::MapPlanContent::Path(_content.Folder, scene).generic_string() + ", Locations";
            for (std::size_t row = 0; row < map.Locations.size(); ++row) {
                const std::string id = map.Locations[row].Id.ToString();
                RequireLocation(::Databases::Content::Where(file, row, Quoted(id), "Id"), id);
            }
        }
    }

    // Every ability state names a tree the trees folder ships; the trees themselves are read when the
    // project container is built, over the engine's time.
    void CheckAbilityTrees() const {
        if (_content.Project.FsmBlueprints == nullptr) return;
        for (const Ecs::Fsm::FsmBlueprintRef& blueprint : _content.Project.FsmBlueprints->All()) {
            for (const auto& state : blueprint->States) {
                const auto* ability = dynamic_cast<const Ecs::Fsm::UseAbilityStateSettings*>(state.get());
                if (ability == nullptr) continue;
                const std::string tree =
                    File(std::string(Ecs::Npc::Ai::BehaviourTrees::TreeTable::Folder) + "/" + ability->Tree + ".json");
                if (!ability->Tree.empty() && std::filesystem::is_regular_file(tree)) continue;
                throw Platform::DataException(
                    File(std::string(Ecs::Fsm::FsmBlueprintsDatabase::Folder) + "/" + blueprint->Name + ".json") +
                    ": state " + std::to_string(state->Id) + " (" + Quoted(state->Name) + ") names the ability tree " +
                    Quoted(ability->Tree) + ", whose file " + tree + " is missing");
            }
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
    std::set<std::string, std::less<>> _locationIds;
    std::set<std::string, std::less<>> _itemIds;
    std::set<std::string, std::less<>> _npcIds;
    std::set<std::string, std::less<>> _questIds;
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
    return content;
}

void GameContent::CheckReferences(std::string_view firstScene) const { References(*this).Check(firstScene); }

} // namespace Ecs::Bootstrap
