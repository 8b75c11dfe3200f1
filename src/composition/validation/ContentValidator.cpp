/*
 * Looks for references in the content that lead nowhere and gathers them as ContentProblems
 * instead of stopping at the first. A Checker loads the tables and derives sets of ids from them,
 * reads the compiled scripts, works out which statistics can be raised, and only then runs the
 * checks, which look ids up in those sets. A table that fails to load is reported, and the checks
 * that rest on it are skipped or their look-ups answer yes, so one broken file does not bring a
 * flood of false problems. The problems list is shared by all steps and is moved out at the end.
 */
#include "composition/validation/ContentValidator.h"

#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/trees/TreeTable.h"
#include "composition/GameContent.h"
#include "composition/SceneRegistration.h"
#include "composition/validation/RaisedStatistics.h"
#include "composition/validation/ScriptFacts.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeKeys.h"
#include "items/configuration/InventoryDatabase.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerTable.h"
#include "progression/arena/ArenaDatabaseAsset.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/databases/ContentTable.h"
#include "services/localization/ResourceLocalizationData.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/map/scene/MapPlanContent.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/structures/plan/PlanContent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Ecs::Bootstrap::Validation {

namespace {

// The tables' places in the content folder.
constexpr std::string_view ItemsFile = "items/items.json";
// Most of these relative paths serve twice: PathOf turns them into the file to load, and the
// reports quote them as the problem's file.
constexpr std::string_view BlueprintsFile = "items/blueprints.json";
constexpr std::string_view ProductsFile = "store/products.json";
constexpr std::string_view StartingInventoryFile = "startup/starting_inventory.json";
constexpr std::string_view NpcsFile = "npc/npcs.json";
constexpr std::string_view QuestsFile = "quests/quests.json";
constexpr std::string_view LocationsFile = "locations/locations.json";
constexpr std::string_view StationsFile = "stations/stations.json";
constexpr std::string_view ScenesFile = "scenes/scenes.json";
constexpr std::string_view LayersFile = "physics/layers.json";
constexpr std::string_view DialoguesFile = "dialogues/dialogues.json";
// Only a name for the reports: the texts themselves are read through the resources reader, not
// from this path under the content folder.
constexpr std::string_view TextsFile = "localization/texts.json";
constexpr std::string_view ArenaFile = "arena/arena.json";
constexpr std::string_view IncidentsFile = "incidents/incidents.json";

std::string Quoted(std::string_view text) { return "\"" + ::Databases::Content::Shown(text) + "\""; }

// Indexed("Levels", 2) gives "Levels[2]"; callers join such parts with dots into a field path like
// "Levels[2].Ingredients[0].Item". Indices count from zero.
std::string Indexed(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// Marks a row or object that has no name by its zero-based place: 3 gives "#3".
std::string Index(std::size_t index) { return "#" + std::to_string(index); }

// The verbs whose first argument names a creature by its id.
bool NamesCreature(std::string_view verb) {
    // Both begin with "Npc", yet their argument is used as a part of a statistic's key. They have
    // to be ruled out before the prefix test, or that argument would be required to be a listed
    // creature.
    if (verb == "NpcDefeatStatistics" || verb == "NpcTalkStatistics") return false;
    // The last three verbs do not begin with "Npc", so the prefix test misses them and they are
    // named one by one. A new verb that begins with "Npc" is taken to name a creature without any
    // change here.
    return verb.starts_with("Npc") || verb == "IsNpcExist" || verb == "IsNpcState" || verb == "GetNpcHealthPercent";
}

// The verbs that hand a quest in, named by their first argument.
bool CompletesQuest(std::string_view verb) { return verb == "CompleteAndRewardQuest" || verb == "CompleteQuest"; }

// The statistic a script's verb call raises, when its first argument names it; empty for none.
std::string RaisedByCall(const ScriptCall& call) {
    // Without a text there is no key to build: an empty name would otherwise give "Npc..Defeat".
    if (call.FirstText.empty()) return {};
    if (call.Verb == "SetStatistic") return call.FirstText;
    // For example, a call with "Wolf" raises "Npc.Wolf.Defeat"; the talk verb below gives
    // "Npc.Wolf.Talk". SetStatistic, by contrast, carries the whole key as its argument.
    if (call.Verb == "NpcDefeatStatistics") return "Npc." + call.FirstText + ".Defeat";
    if (call.Verb == "NpcTalkStatistics") return "Npc." + call.FirstText + ".Talk";
    return {};
}

using Ids = std::set<std::string, std::less<>>;

// Holds everything one validation run loads and finds. The tables stay null, or their flags false,
// until Load and ReadScripts fill them, and the checks read that as "did not load". It is made for
// a single Run.
class Checker {
public:
    Checker(std::filesystem::path content, std::filesystem::path resources, const Ids& verbs)
        : _content(std::move(content)), _resources(std::move(resources)), _verbs(verbs) {}

    // The first three steps must keep their order: the scripts are needed for the raised
    // statistics, which also need the tables, and the checks read what all three left behind. The
    // checks don't depend on each other, but their order sets the order of the problems, and with
    // it which one the start names when it refuses.
    std::vector<ContentProblem> Run() {
        Load();
        ReadScripts();
        CollectRaisedStatistics();
        CheckStartingInventory();
        CheckBlueprints();
        CheckStations();
        CheckNpcs();
        CheckDailyRewards();
        CheckLootTables();
        CheckArena();
        CheckQuests();
        CheckLocations();
        CheckPlans();
        CheckMaps();
        CheckDialogues();
        CheckItemNames();
        // Moving the list out leaves the checker without its problems, so Run is good for one
        // call.
        return std::move(_problems);
    }

private:
    // TextKey keeps its default of false here. The places that report a lacking text set it on the
    // last entry straight after this call.
    void Report(std::string_view file, std::string row, std::string field, std::string message) {
        _problems.push_back({std::string(file), std::move(row), std::move(field), std::move(message)});
    }

    std::filesystem::path PathOf(std::string_view relative) const { return _content / std::filesystem::path(relative); }

    // Runs a loader; one that throws is a problem of its file, and its table stays absent.
    template <typename TLoad>
    auto Try(std::string_view file, TLoad&& load) -> std::optional<decltype(load())> {
        // An empty optional means that the loader threw. A loader that returns a null pointer
        // still gives a filled optional, so a caller has to test the pointer as well, or pass the
        // result through Shared.
        try {
            return load();
        } catch (const std::exception& failure) {
            // The file named in the failure's own text wins; the one passed in is used when the
            // text names none under the content folder.
            Report(FileOf(failure.what(), file), {}, {}, std::string("does not load: ") + failure.what());
            return std::nullopt;
        }
    }

    // The loaders name the file they stopped at first; one table's loader may read several files
    // (the item tables, a location's containers), so that file is the one reported.
    std::string FileOf(std::string_view message, std::string_view fallback) const {
        // With the content folder "data", the message "data/items/blueprints.json: row 4" gives
        // "items/blueprints.json". The comparison is with the generic form of the path, with
        // forward slashes, so a message that spells the path differently falls back.
        const std::string prefix = _content.generic_string() + "/";
        if (!message.starts_with(prefix)) return std::string(fallback);
        const std::string_view rest = message.substr(prefix.size());
        // The colon is searched for after the prefix is cut off, so the one of a drive letter, as
        // in "C:/data/", is not taken for the end of the file name.
        const std::size_t end = rest.find(':');
        // No colon means the end of the name is unknown, and a colon at the very start would give
        // an empty name; both fall back.
        if (end == std::string_view::npos || end == 0) return std::string(fallback);
        return std::string(rest.substr(0, end));
    }

    // Folds the two kinds of absence, a load that threw and a loader that returned null, into one
    // null pointer, so the checks need a single test.
    template <typename T>
    static std::shared_ptr<T> Shared(std::optional<std::shared_ptr<T>> loaded) {
        return loaded ? std::move(*loaded) : nullptr;
    }
    // The same for loaders that return a unique_ptr; ownership passes to the shared_ptr.
    template <typename T>
    static std::shared_ptr<T> Shared(std::optional<std::unique_ptr<T>> loaded) {
        return loaded ? std::shared_ptr<T>(std::move(*loaded)) : nullptr;
    }

    // Each table goes through a Try of its own, so a broken one is reported and the rest still
    // load. The id sets are filled only from tables that loaded; an empty set alone therefore
    // doesn't say whether the table was empty or absent, and the look-ups test the pointer or flag
    // first.
    void Load() {
        // The loader is given the whole "items" folder, so ItemsFile is just the name to report
        // when the failure names no file.
        _inventory = Shared(Try(ItemsFile, [&] { return ::Storekeeper::InventoryDatabase::Load(PathOf("items")); }));
        if (_inventory) {
            for (const auto& item : _inventory->Items()) _items.insert(item.Id.Value());
            // The list walked here is the inventory's own _blueprints; the set being filled is
            // this class's member of the same name, which holds only the ids.
            for (const auto& blueprint : *_inventory->_blueprints) _blueprints.insert(blueprint->Id.Value());
        }
        if (auto products =
                Try(ProductsFile,
                    [&] { return TradeImplementation::Assets::ProductsDatabaseAsset::Load(PathOf(ProductsFile)); });
            products && *products) {
            // Tells a table that lists no trade items from one that did not load. With the flag
            // set and an empty set, IsTradeItem still turns down unlisted ids; without the flag it
            // accepts all of them.
            _hasTradeItems = true;
            for (const auto& entry : (*products)->TradeItemEntries) _tradeItems.insert(entry.Id.Value());
            // The rows are copied into members because the loaded table goes away at the end of
            // this statement. If it did not load, the three lists stay empty and the reward and
            // loot checks have nothing to walk.
            _dailyRewards = (*products)->DailyRewards;
            _lootBoxes = (*products)->LootBoxEntries;
            _lootCrates = (*products)->LootCrateEntries;
        }
        // This loader returns a plain value, so it is wrapped in a shared_ptr to fit Shared; the
        // locations below are handled the same way.
        _starting = Shared(Try(StartingInventoryFile, [&] {
            return std::make_shared<Ecs::Umpire::Systems::StartingInventoryAsset>(
                Ecs::Umpire::Systems::StartingInventoryAsset::Load(PathOf(StartingInventoryFile)));
        }));
        _npcs = Shared(Try(NpcsFile, [&] { return Ecs::Npc::NpcDatabase::Load(PathOf(NpcsFile)); }));
        if (_npcs)
            for (const auto& npc : _npcs->List()) _npcIds.insert(npc.Id.Value());
        _quests = Shared(Try(QuestsFile, [&] { return Ecs::Quests::QuestsDatabase::Load(PathOf(QuestsFile)); }));
        // All three lists share one set of ids, so a quest's Next or Previous may point into
        // another list than its own.
        if (_quests) {
            for (const auto& quest : _quests->Quests) _questIds.insert(quest.Id.Value());
            for (const auto& quest : _quests->RadioQuests) _questIds.insert(quest.Id.Value());
            for (const auto& quest : _quests->IncidentQuests) _questIds.insert(quest.Id.Value());
        }
        _locations = Shared(Try(LocationsFile, [&] {
            return std::make_shared<Plan::LocationsDatabase>(Plan::LocationsDatabase::Load(PathOf(LocationsFile)));
        }));
        if (_locations)
            for (const auto& location : _locations->Locations) _locationIds.insert(location.Id.ToString());
        if (auto scenes = Try(ScenesFile, [&] { return Scenes::SceneRegistration::Load(PathOf(ScenesFile)); })) {
            _scenes = std::move(*scenes);
            // The scene list can be empty after a good load, so success is kept in a flag of its
            // own.
            _scenesLoaded = true;
        }
        // The path is passed on in its generic form, the same form that FileOf compares with.
        _arena = Shared(Try(ArenaFile, [&] {
            const std::filesystem::path file = PathOf(ArenaFile);
            return Ui::Arena::ArenaDatabaseAsset::Read(::Databases::Content::ReadFile(file), file.generic_string());
        }));
        // Kept as an optional rather than a pointer. CheckPlans can't load any plan without it and
        // then does nothing.
        _layers = Try(LayersFile, [&] { return Platform::Physics::LoadLayerTableFile(PathOf(LayersFile).string()); });
        _incidents =
            Shared(Try(IncidentsFile, [&] { return Ecs::Incidents::IncidentsDatabase::Load(PathOf(IncidentsFile)); }));
        // Run for its problems only: nothing from the trees is kept for the later checks.
        ReadTrees();
    }

    // The behaviour trees are read as the project container reads them, over a clock and a random
    // source of their own: a broken tree file is then a problem of its file, not a start that fails
    // once the container is built.
    void ReadTrees() {
        namespace Trees = Ecs::Npc::Ai::BehaviourTrees;
        // The folder also serves as the reported file when the failure names none of the files in
        // it.
        const std::string folder = Trees::TreeTable::Folder;
        try {
            const Trees::TreeFolder trees{PathOf(folder)};
            const Platform::Engine::EngineTime time;
            Platform::Engine::SeededRandom random;
            Ecs::Fsm::FsmDependencies scene;
            // Building the table is the whole test. It is dropped at the end of the block, before
            // the clock, the random source and the scene that were handed to it and are declared
            // above it.
            const Trees::TreeTable table({trees, time, random, scene});
        } catch (const std::exception& failure) {
            // The trees' reader names the file by its name alone: the one it names is reported.
            std::string file = folder;
            const auto listed = Platform::Engine::Files::ListFiles(PathOf(folder), ".json");
            // A folder that can't be listed counts as holding no files, so the report keeps the
            // folder as its file.
            for (const std::filesystem::path& path : listed ? *listed : std::vector<std::filesystem::path>{}) {
                // The first listed file whose name occurs anywhere in the message is the one
                // reported: a message that mentions "wolf.json" gives the folder followed by
                // "/wolf.json".
                if (std::string_view(failure.what()).find(path.filename().string()) == std::string_view::npos) continue;
                file = folder + "/" + path.filename().string();
                break;
            }
            Report(file, {}, {}, std::string("does not load: ") + failure.what());
        }
    }

    // The compiled scripts' facts, each with its file; the quests' checks read them too.
    void ReadScripts() {
        // The generic form of the path opens the error text below, followed by a colon, which is
        // the shape FileOf needs to cut "dialogues/dialogues.json" out of it.
        const std::string list = PathOf(DialoguesFile).generic_string();
        std::vector<std::string> names;
        // The names are read apart from the database and are matched with its scripts by position
        // further down. If they can't be read, the method ends with _dialogues null and
        // _scriptsRead false, which switches off the dialogue, hand-in and statistics checks.
        if (auto read = Try(DialoguesFile, [&] {
                Platform::Result<std::string> text = Platform::Engine::Files::ReadWhole(PathOf(DialoguesFile));
                if (!text) throw Platform::DataException(list + ": can't be read: " + text.Error());
                return Dialogs::DialogsDatabase::ReadScriptNames(text.Value(), list);
            }))
            names = std::move(*read);
        else
            return;
        // Unlike the tables above, this load also takes a reader over the resources folder,
        // besides the list in the content folder.
        _dialogues = Shared(Try(DialoguesFile, [&] {
            return Dialogs::DialogsDatabase::Load(PathOf(DialoguesFile), Platform::Engine::FolderResources(_resources));
        }));
        if (!_dialogues) return;
        Dialogs::TalmisDialogueCompiler compiler;
        // names[i] belongs to Dialogs[i]. The loop stops at the shorter of the two lists, so
        // neither index can run past its end.
        for (std::size_t i = 0; i < _dialogues->Dialogs.size() && i < names.size(); ++i) {
            // The report names the script's ".talmis" file, though what is loaded here is the
            // compiled bytes.
            const std::string file = "dialogues/" + names[i] + ".talmis";
            std::shared_ptr<Dialogs::CompiledTalmisScript> script;
            // A script that throws and one that comes back null are both reported and passed over,
            // and the remaining scripts are still read.
            try {
                script = compiler.Load(std::span<const std::uint8_t>(_dialogues->Dialogs[i].Data));
            } catch (const std::exception& failure) {
                Report(file, {}, {}, std::string("its compiled bytes do not load: ") + failure.what());
                continue;
            }
            if (!script) {
                Report(file, {}, {}, "its compiled bytes do not load");
                continue;
            }
            ScriptFacts facts = ScriptFacts::Of(*script);
            // A script without a scope never reaches _scripts, so its calls, nodes and texts are
            // not checked either, and its nodes don't gather under an empty scope name.
            if (facts.Scope.empty()) {
                Report(file, {}, {}, "does not begin with its scope, so the game leaves it out");
                continue;
            }
            // A talk with a creature runs the script whose scope is the creature's id.
            for (const ScriptCall& call : facts.Calls)
                if (CompletesQuest(call.Verb) && !call.FirstText.empty())
                    _completedBy[facts.Scope].insert(call.FirstText);
            // This must stay the last use of facts: the loop above still reads its scope and
            // calls, and here they are moved away.
            _scripts.push_back({file, std::move(facts)});
        }
        // Says that the list was gone through, not that each script was good: single scripts may
        // have been left out above.
        _scriptsRead = true;
    }

    // Only with every table the shapes range over loaded: a missing one is reported already, and
    // the keys over it would all read as never raised.
    void CollectRaisedStatistics() {
        // An early return leaves _raised empty, and CheckQuest then skips its test of statistic
        // keys.
        if (!_npcs || !_inventory || !_quests || !_scenesLoaded || !_scriptsRead) return;
        RaisedStatistics::Content names{_npcIds, {}, _items, _blueprints, _questIds};
        // A scene goes in by its address and, if it has one, by its name too. Both land in the
        // same set, so a name equal to the address adds nothing.
        for (const auto& scene : _scenes) {
            names.Scenes.insert(scene.Address);
            if (!scene.Name.empty()) names.Scenes.insert(scene.Name);
        }
        _raised.emplace(names);
        // Adds the exact keys that script calls raise to those that follow from the tables' ids.
        // Calls that raise nothing give an empty key and are left out.
        for (const auto& [file, facts] : _scripts)
            for (const ScriptCall& call : facts.Calls)
                if (std::string key = RaisedByCall(call); !key.empty()) _raised->AddKey(std::move(key));
    }

    // An incident's own window hands in the quests of the incident to the creature it names.
    bool IncidentHandsIn(const std::string& quest, const std::string& npc) const {
        // Without the incident table nothing can be ruled out, so the answer is yes and
        // CheckHandIn stays quiet.
        if (!_incidents) return true;
        for (const auto& incident : _incidents->Incidents) {
            // The creature and the quest must meet in the same incident: the quest in another
            // creature's incident doesn't count.
            if (incident.Npc.Value() != npc) continue;
            for (const auto& task : incident.Quests)
                if (task.Id.Value() == quest) return true;
        }
        return false;
    }

    // An item of the item tables; a table that did not load names none, and its problem is reported.
    bool IsItem(std::string_view id) const { return _inventory == nullptr || _items.contains(id); }
    // Accepts any id while the products are absent. Experience passes even when TradeItemEntries
    // has no entry for it.
    bool IsTradeItem(std::string_view id) const {
        return !_hasTradeItems || _tradeItems.contains(id) || id == Trade::TradeItemIdKeys::ExperienceId;
    }
    bool IsNpc(std::string_view id) const { return _npcs == nullptr || _npcIds.contains(id); }
    bool IsLocation(std::string_view id) const { return _locations == nullptr || _locationIds.contains(id); }

    // Reports and returns, as do the two methods after it, so the caller's loop goes on to the
    // next reference and a row with three bad items gives three problems. Nothing is reported
    // while the table to look in is absent.
    void RequireItem(std::string_view file, const std::string& row, std::string field, std::string_view item) {
        if (IsItem(item)) return;
        Report(file, row, std::move(field),
               "names the item " + Quoted(item) + ", which " + std::string(ItemsFile) + " does not list");
    }

    void RequireNpc(std::string_view file, const std::string& row, std::string field, std::string_view npc) {
        if (IsNpc(npc)) return;
        Report(file, row, std::move(field),
               "names the creature " + Quoted(npc) + ", which " + std::string(NpcsFile) + " does not list");
    }

    void RequireLocation(std::string_view file, const std::string& row, std::string field, std::string_view id) {
        if (IsLocation(id)) return;
        Report(file, row, std::move(field),
               "names the location " + Quoted(id) + ", which " + std::string(LocationsFile) + " does not list");
    }

    // The row is the set's id and the field leads to the ingredient, for example
    // "All[0].Ingredients[2].Item".
    void CheckStartingInventory() {
        if (!_starting) return;
        for (const auto& set : _starting->All)
            for (std::size_t c = 0; c < set.All.size(); ++c)
                for (std::size_t i = 0; i < set.All[c].Ingredients.size(); ++i)
                    RequireItem(StartingInventoryFile, set.Id,
                                Indexed("All", c) + "." + Indexed("Ingredients", i) + ".Item",
                                set.All[c].Ingredients[i].Item.Value());
    }

    // Covers what each level takes, gives and needs as tools. Tools are bare ids, so their field
    // path ends at "Tools[1]" without an ".Item".
    void CheckBlueprints() {
        if (!_inventory) return;
        for (const auto& blueprint : *_inventory->_blueprints) {
            const std::string& id = blueprint->Id.Value();
            for (std::size_t l = 0; l < blueprint->Levels.size(); ++l) {
                const auto& level = blueprint->Levels[l];
                const std::string at = Indexed("Levels", l) + ".";
                for (std::size_t i = 0; i < level.Ingredients.size(); ++i)
                    RequireItem(BlueprintsFile, id, at + Indexed("Ingredients", i) + ".Item",
                                level.Ingredients[i].Item.Value());
                for (std::size_t i = 0; i < level.Result.size(); ++i)
                    RequireItem(BlueprintsFile, id, at + Indexed("Result", i) + ".Item", level.Result[i].Item.Value());
                for (std::size_t i = 0; i < level.Tools.size(); ++i)
                    RequireItem(BlueprintsFile, id, at + Indexed("Tools", i), level.Tools[i].Value());
            }
        }
    }

    // The station table's loader refuses a blueprint it can't find at the first one; read here with
    // a look-up that always answers, each missing blueprint is reported on its own.
    void CheckStations() {
        // Without the item tables the rows are still read, so a table that does not load is reported.
        const auto find = [&](const ::Blueprints::BlueprintId& id) {
            // Answers with the listed blueprint when the id is known. Otherwise the loader gets a
            // blank one, never a null, and so reads on to the end of the table.
            if (_inventory)
                for (const auto& blueprint : *_inventory->_blueprints)
                    if (blueprint->Id == id) return blueprint;
            return std::make_shared<::Blueprints::Blueprint>();
        };
        const auto stations = Shared(
            Try(StationsFile, [&] { return ::Stations::StationsDatabaseAsset::Load(PathOf(StationsFile), find); }));
        // The load comes before this test on purpose: it reports its own failure. Going on without
        // the item tables would be wrong, since the look-up then gave a blank blueprint for each
        // row and all of them would be reported.
        if (!stations || !_inventory) return;
        for (const auto& station : stations->Stations) {
            for (std::size_t i = 0; i < station->Blueprints.size(); ++i) {
                const std::string& blueprint = station->Blueprints[i]->Id.Value();
                // A blank blueprint is recognised by its id, which is empty or not among the
                // listed ones.
                if (!blueprint.empty() && _blueprints.contains(blueprint)) continue;
                // The id that the table asked for is lost with the blank blueprint, so the message
                // can't quote it. The index in the field, such as "Blueprints[2]", is what leads
                // to it.
                Report(StationsFile, station->Id.Value(), Indexed("Blueprints", i),
                       "names a blueprint that " + std::string(BlueprintsFile) + " does not list");
            }
        }
    }

    void CheckNpcs() {
        if (!_npcs) return;
        for (const auto& loot : _npcs->Loot()) {
            const std::string& id = loot.Id.Value();
            // Loot for an unlisted creature is reported, and its items are still checked below.
            if (!_npcIds.contains(id))
                Report(NpcsFile, id, "Loot.Id", "the loot of a creature that the table's \"List\" does not hold");
            for (std::size_t l = 0; l < loot.Levels.size(); ++l)
                for (std::size_t i = 0; i < loot.Levels[l].Loot.size(); ++i)
                    RequireItem(NpcsFile, id, "Loot." + Indexed("Levels", l) + "." + Indexed("Loot", i) + ".ItemId",
                                loot.Levels[l].Loot[i].ItemId.Value());
        }
    }

    // The calendar's rows are its days 0 to n - 1, each once; a row gives coins or an item.
    void CheckDailyRewards() {
        // With three rows, the ids 0, 1, 1 get a report for the repeated 1, and the ids 1, 2, 3
        // get one for the 3. If every id is in range and none repeats, n rows must cover all n
        // days, so no search for gaps is needed.
        const std::size_t count = _dailyRewards.size();
        std::vector<bool> seen(count, false);
        for (std::size_t i = 0; i < count; ++i) {
            const Ui::Offers::Database::DailyReward& row = _dailyRewards[i];
            const std::string at = Indexed("DailyRewards", i);
            const std::string day = std::to_string(row.Id);
            // The range is tested before the id is used as an index into seen, since vector's
            // operator[] does no check of its own.
            if (row.Id < 0 || static_cast<std::size_t>(row.Id) >= count)
                Report(ProductsFile, at, "Id",
                       "is the day " + day + ", which is not from 0 to " + std::to_string(count - 1) +
                           " (the calendar's days count its rows)");
            else if (seen[static_cast<std::size_t>(row.Id)])
                Report(ProductsFile, at, "Id", "is the day " + day + ", which an earlier row is already");
            else
                seen[static_cast<std::size_t>(row.Id)] = true;
            // Coins are a payment and not an entry to look for in the item tables, so they pass
            // without a look-up.
            if (row.Item != Trade::ItemIdKeys::Coins) RequireItem(ProductsFile, at, "Item", row.Item.Value());
        }
    }

    // A loot box gives one of its items, each a trade item, and may cost keys, each a trade item; a
    // crate rolls one loot box of the table per reel.
    void CheckLootTables() {
        const auto requireTradeItem = [&](const std::string& row, std::string field, std::string_view id) {
            if (IsTradeItem(id)) return;
            Report(ProductsFile, row, std::move(field),
                   "names the trade item " + Quoted(id) + ", which TradeItemEntries does not list");
        };
        // Filled from all boxes before the first crate is looked at, so the order of the two lists
        // in the file makes no difference.
        Ids boxes;
        for (const Trade::LootBoxEntry& box : _lootBoxes) {
            const std::string& id = box.Id.Value();
            boxes.insert(id);
            // An empty Items list is a problem in itself, while an empty ConsumableItems is fine:
            // that box costs no keys.
            if (box.Items.empty()) Report(ProductsFile, id, "Items", "is empty: the loot box gives nothing to roll");
            for (std::size_t i = 0; i < box.Items.size(); ++i)
                requireTradeItem(id, Indexed("Items", i) + ".Item", box.Items[i].Item.Value());
            for (std::size_t i = 0; i < box.ConsumableItems.size(); ++i)
                requireTradeItem(id, Indexed("ConsumableItems", i) + ".Item", box.ConsumableItems[i].Item.Value());
        }
        for (const Trade::LootCrateEntry& crate : _lootCrates) {
            for (std::size_t i = 0; i < crate.Content.size(); ++i) {
                const std::string& box = crate.Content[i].Value();
                // Compared with the boxes of this same table only; a box is not a trade item for
                // this purpose.
                if (boxes.contains(box)) continue;
                Report(ProductsFile, crate.Id.Value(), Indexed("Content", i),
                       "names the loot box " + Quoted(box) + ", which LootBoxEntries does not list");
            }
        }
    }

    // The arena pays trade items and fights creatures of the NPC table.
    void CheckArena() {
        if (!_arena) return;
        // Shared by the levels and the batches; the row passed in, such as "Levels[1]" or
        // "Batches[3]", tells them apart in the report.
        const auto rewards = [this](const std::string& row, const std::vector<Ui::Arena::ArenaReward>& list) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (IsTradeItem(list[i].Item.Value())) continue;
                Report(ArenaFile, row, Indexed("Rewards", i) + ".Item",
                       "names the trade item " + Quoted(list[i].Item.Value()) + ", which " + std::string(ProductsFile) +
                           " does not list");
            }
        };
        for (std::size_t l = 0; l < _arena->Levels.size(); ++l)
            rewards(Indexed("Levels", l), _arena->Levels[l].Rewards);
        for (std::size_t b = 0; b < _arena->Batches.size(); ++b) {
            const Ui::Arena::ArenaBatch& batch = _arena->Batches[b];
            const std::string row = Indexed("Batches", b);
            rewards(row, batch.Rewards);
            // An enemy is reported under its batch's row with the full way down to it, for example
            // "Waves[1].Entrances[0].Enemies[2].Npc".
            for (std::size_t w = 0; w < batch.Waves.size(); ++w)
                for (std::size_t e = 0; e < batch.Waves[w].Entrances.size(); ++e)
                    for (std::size_t n = 0; n < batch.Waves[w].Entrances[e].Enemies.size(); ++n)
                        RequireNpc(ArenaFile, row,
                                   Indexed("Waves", w) + "." + Indexed("Entrances", e) + "." + Indexed("Enemies", n) +
                                       ".Npc",
                                   batch.Waves[w].Entrances[e].Enemies[n].Npc.Value());
        }
    }

    // A quest taken back to a creature is handed in by a dialogue of that creature, or by the
    // window of an incident of that creature whose quest it is; otherwise it stays ready for ever.
    void CheckHandIn(const Ecs::Quests::Quest& quest, const std::string& at) {
        const std::string& id = quest.Id.Value();
        // Stays quiet where the answer would mean nothing: without the creatures or the scripts
        // there is nothing to compare with, and a claimer that isn't listed has been reported by
        // RequireNpc just before.
        if (!_npcs || !_npcIds.contains(quest.Claimer) || !_scriptsRead) return;
        // The map is keyed by a script's scope, which for a talk is the creature's id, so the
        // claimer can be looked up directly.
        const auto completed = _completedBy.find(quest.Claimer);
        if (completed != _completedBy.end() && completed->second.contains(id)) return;
        if (IncidentHandsIn(id, quest.Claimer)) return;
        Report(QuestsFile, id, at + "Claimer",
               "the quest " + Quoted(id) + " is handed in to " + Quoted(quest.Claimer) + ", but no dialogue of " +
                   Quoted(quest.Claimer) + " completes it (CompleteAndRewardQuest or CompleteQuest with " + Quoted(id) +
                   ")");
    }

    void CheckQuestRows(const std::vector<Ecs::Quests::Quest>& quests, std::string_view table) {
        for (const auto& quest : quests) CheckQuest(quest, table);
    }

    // Checks one quest of any of the three lists. The list's name opens each field path, so
    // "Quests.Conditions[0].Key" and "RadioQuests.Conditions[0].Key" stay apart. It relies on
    // _questIds being filled, which CheckQuests ensures by returning early without the quest
    // table.
    void CheckQuest(const Ecs::Quests::Quest& quest, std::string_view table) {
        const std::string& id = quest.Id.Value();
        const std::string at = std::string(table) + ".";
        for (std::size_t i = 0; i < quest.Rewards.size(); ++i) {
            const std::string& item = quest.Rewards[i].Item.Value();
            // A reward may come from either table. If one of them did not load, its look-up
            // answers yes and the reward passes.
            if (IsItem(item) || IsTradeItem(item)) continue;
            Report(QuestsFile, id, at + Indexed("Rewards", i) + ".Item",
                   "names the reward " + Quoted(item) + ", which neither " + std::string(ItemsFile) + " nor " +
                       std::string(ProductsFile) + " lists");
        }
        // One body for both lists of conditions, so a rule added here holds for Conditions and
        // RequiredConditions alike.
        const auto conditions = [&](const std::vector<Ecs::Quests::QuestCondition>& list, std::string_view name) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& condition = list[i];
                const std::string field = at + Indexed(name, i);
                // Key means different things for different condition types. Only for these two is
                // it looked up as an item id.
                if (condition.Type == Ecs::Quests::EQuestCondition::Inventory ||
                    condition.Type == Ecs::Quests::EQuestCondition::ConsumeFromInventory)
                    RequireItem(QuestsFile, id, field + ".Key", condition.Key);
                // The tracked quest's line shows the condition under its own key, or its key's.
                if (!condition.IsHidden)
                    RequireText(QuestsFile, id, field + (condition.Localization.empty() ? ".Key" : ".Localization"),
                                condition.Localization.empty() ? condition.Key : condition.Localization,
                                "the condition's caption");
                // An arrow without a location passes, and a location on a condition without an
                // arrow is not looked at.
                if (condition.HasArrow && !condition.ArrowLocation.ToString().empty())
                    RequireLocation(QuestsFile, id, field + ".ArrowLocation", condition.ArrowLocation.ToString());
                // For this type Key is the name of a statistic. The test needs _raised, which is
                // empty when a table or the scripts did not load.
                if (condition.Type == Ecs::Quests::EQuestCondition::Statistics && _raised &&
                    !_raised->IsRaised(condition.Key))
                    Report(QuestsFile, id, field + ".Key",
                           "the quest " + Quoted(id) + " counts the statistic " + Quoted(condition.Key) +
                               ", which nothing in the game raises, so the condition never moves");
            }
        };
        conditions(quest.Conditions, "Conditions");
        conditions(quest.RequiredConditions, "RequiredConditions");
        // A quest without a claimer isn't taken back to anyone, so it needs neither the label nor
        // a hand-in.
        if (!quest.Claimer.empty()) {
            RequireNpc(QuestsFile, id, at + "Claimer", quest.Claimer);
            // The claimer "Smith" needs the key "Ui.Tasks.ReturnTo.Npc.Smith".
            RequireText(QuestsFile, id, at + "Claimer", "Ui.Tasks.ReturnTo.Npc." + quest.Claimer,
                        "the label that sends the player back to the claimer");
            CheckHandIn(quest, at);
        }
        for (std::size_t i = 0; i < quest.Next.size(); ++i) {
            if (_questIds.contains(quest.Next[i].Value())) continue;
            Report(QuestsFile, id, at + Indexed("Next", i),
                   "names the quest " + Quoted(quest.Next[i].Value()) + ", which the table does not hold");
        }
        // An empty Previous marks a quest that follows no other and is let through; an empty entry
        // in Next above is not.
        if (!quest.Previous.Value().empty() && !_questIds.contains(quest.Previous.Value()))
            Report(QuestsFile, id, at + "Previous",
                   "names the quest " + Quoted(quest.Previous.Value()) + ", which the table does not hold");
        for (std::size_t i = 0; i < quest.BlockedLocations.size(); ++i)
            RequireLocation(QuestsFile, id, at + Indexed("BlockedLocations", i), quest.BlockedLocations[i].ToString());
        // The key is made from the quest's id: "FirstHunt" needs "FirstHunt.Name".
        RequireText(QuestsFile, id, at + "Id", id + ".Name", "the quest's name");
    }

    void CheckQuests() {
        if (!_quests) return;
        CheckQuestRows(_quests->Quests, "Quests");
        for (const auto& quest : _quests->RadioQuests) CheckQuest(quest, "RadioQuests");
        CheckQuestRows(_quests->IncidentQuests, "IncidentQuests");
    }

    // The shelves and creatures each location's containers file names, and the travel currency.
    void CheckLocations() {
        if (!_locations) return;
        // The travel currency has to be listed only if at least one location asks for it; with all
        // costs at zero or below, this part reports nothing.
        bool travels = false;
        for (std::size_t i = 0; i < _locations->Locations.size(); ++i)
            if (_locations->Locations[i].TravelCost > 0) travels = true;
        // The currency is looked up once, and each location that costs something then gets a
        // problem of its own.
        if (travels && _hasTradeItems && !_tradeItems.contains(Trade::TradeItemIdKeys::EnergyId)) {
            for (const auto& location : _locations->Locations) {
                if (location.TravelCost <= 0) continue;
                Report(LocationsFile, location.Id.ToString(), "TravelCost",
                       "a travel costs " + Quoted(Trade::TradeItemIdKeys::EnergyId) + ", which " +
                           std::string(ProductsFile) + " does not list as a trade item");
            }
        }
        // A location's own scene is one the scene table describes as a location's.
        if (_scenesLoaded) {
            for (const auto& location : _locations->Locations) {
                const std::string scene = location.Scene.ToString();
                if (scene.empty()) continue;
                // Address and kind must match in one and the same row: a scene that is listed
                // under another kind is reported too.
                const auto described = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& row) {
                    return row.Address == scene && row.Kind == "Location";
                });
                if (described == _scenes.end())
                    Report(LocationsFile, location.Id.ToString(), "Scene",
                           "names the scene " + Quoted(scene) + ", which " + std::string(ScenesFile) +
                               " does not describe as a location's");
            }
        }
        for (const auto& database : _locations->_databases) {
            if (!database) continue;
            const std::string location = database->Id.ToString();
            // The scene comes from the location's row, found by id. The look-up can give null, so
            // it is tested before the scene is read.
            const Plan::LocationData* row = _locations->GetLocation(database->Id);
            const std::string scene = row != nullptr ? row->Scene.ToString() : std::string();
            // The file is named after the scene and not the location's id: the scene "Forest"
            // gives "locations/Forest/Forest.containers.json".
            const std::string file = "locations/" + scene + "/" + scene + ".containers.json";
            for (std::size_t p = 0; p < database->Presets.size(); ++p) {
                const auto& preset = database->Presets[p];
                const std::string at = Indexed("Presets", p) + ".";
                for (std::size_t c = 0; c < preset.Containers.size(); ++c) {
                    const auto& container = preset.Containers[c];
                    for (std::size_t i = 0; i < container.Items.size(); ++i)
                        RequireItem(file, container.Id,
                                    at + Indexed("Containers", c) + "." + Indexed("Items", i) + ".Id",
                                    container.Items[i].Id.Value());
                }
                // Creatures come in groups; the group's id becomes the row, and the field leads on
                // to the single creature, as in "Presets[0].Creatures[1].List[0].Id".
                for (std::size_t g = 0; g < preset.Creatures.size(); ++g) {
                    const auto& group = preset.Creatures[g];
                    for (std::size_t i = 0; i < group.List.size(); ++i)
                        RequireNpc(file, group.Id, at + Indexed("Creatures", g) + "." + Indexed("List", i) + ".Id",
                                   group.List[i].Id.Value());
                }
            }
        }
    }

    // The exits' destinations and the creatures of spawn points, in every location plan.
    void CheckPlanObject(const std::string& file, const Structures::PlanObjectContent& object, const std::string& at) {
        // An object without a name is reported by the place its caller passed in, such as
        // "Outdoor.#3". Objects inside it build on that row, so the first one below a nameless
        // parent becomes "Outdoor.#3.#0" and the first one below "Gate" becomes "Gate.#0".
        const std::string row = object.Name.empty() ? at : object.Name;
        if (!object.Destination.empty()) RequireLocation(file, row, "Destination", object.Destination);
        if (!object.Settings.empty()) {
            // With exceptions turned off, parse gives a discarded value for unreadable text. That
            // is not an object, so the tests below pass over it without a throw.
            const nlohmann::json settings = nlohmann::json::parse(object.Settings, nullptr, false);
            // The order of these tests matters: operator[] on a const json needs the key to be
            // there, and get_ref throws when the value is not a string.
            if (settings.is_object() && settings.contains("Npc") && settings["Npc"].is_string() &&
                !settings["Npc"].get_ref<const std::string&>().empty())
                RequireNpc(file, row, "Settings.Npc", settings["Npc"].get<std::string>());
        }
        for (std::size_t slot = 0; slot < object.ChildSettings.size(); ++slot) {
            const nlohmann::json child = nlohmann::json::parse(object.ChildSettings[slot], nullptr, false);
            // Slots that hold something other than an object are passed over, but slot still
            // counts them, so "Children[2]" is the true place in the list.
            if (!child.is_object()) continue;
            const std::string field = Indexed("Children", slot);
            const auto kind = child.find("Kind");
            // Without a Kind there is no telling which fields name a creature.
            if (kind == child.end() || !kind->is_string()) continue;
            // An empty Id is not exempt here, unlike the empty Npc of the settings above.
            if (*kind == "Npc" && child.contains("Id") && child["Id"].is_string())
                RequireNpc(file, row, field + ".Id", child["Id"].get<std::string>());
            // Entries that aren't strings are passed over, while the index keeps counting, so the
            // reported place is the one in the file.
            if (*kind == "SpawnNpcFromStructure" && child.contains("NpcList") && child["NpcList"].is_array())
                for (std::size_t i = 0; i < child["NpcList"].size(); ++i)
                    if (child["NpcList"][i].is_string())
                        RequireNpc(file, row, field + "." + Indexed("NpcList", i),
                                   child["NpcList"][i].get<std::string>());
        }
        // Objects can hold objects, so the method calls itself for each, to whatever depth the
        // plan nests them.
        for (std::size_t i = 0; i < object.Objects.size(); ++i)
            CheckPlanObject(file, object.Objects[i], row + "." + Index(i));
    }

    // The address becomes a part of a path below the content folder. Empty names, ".", "..", and
    // names with a slash, a backslash or a colon are turned down, since they would lead to another
    // place than a folder of that name.
    static bool PlainFolderName(const std::string& address) {
        return !address.empty() && address.find_first_of("/\\:") == std::string::npos && address != "." &&
               address != "..";
    }

    void CheckPlans() {
        // Plans are loaded against the physics layers, so without that table no plan can be read;
        // its own failure is in the list already.
        if (!_layers) return;
        for (const auto& scene : _scenes) {
            if (scene.Kind != "Location" || !PlainFolderName(scene.Address)) continue;
            const std::filesystem::path path = Structures::PlanPath(_content, scene.Address);
            // A location need not have a plan: where the file isn't there, nothing is reported.
            if (!Platform::Engine::Files::Exists(path)) continue;
            const std::string file = "locations/" + scene.Address + "/" + scene.Address + ".plan.json";
            // A plan that does not load becomes a problem of its file, and the loop goes on with
            // the next scene.
            const auto plan =
                Try(file, [&] { return Structures::PlanContent::Load(path, *_layers, GameContent::PlanKinds()); });
            if (!plan) continue;
            // Objects are placed by the part of the plan they stand in: "Outdoor.#4" outside,
            // "Mill.#0" directly in a building, and "Mill.Attic.#0" on one of its floors.
            for (std::size_t i = 0; i < plan->OutdoorObjects.size(); ++i)
                CheckPlanObject(file, plan->OutdoorObjects[i], "Outdoor." + Index(i));
            for (const auto& building : plan->Buildings) {
                for (std::size_t i = 0; i < building.Objects.size(); ++i)
                    CheckPlanObject(file, building.Objects[i], building.Name + "." + Index(i));
                for (const auto& floor : building.Floors)
                    for (std::size_t i = 0; i < floor.Objects.size(); ++i)
                        CheckPlanObject(file, floor.Objects[i], building.Name + "." + floor.Name + "." + Index(i));
            }
        }
    }

    // The world map's points and the names the map shows for them.
    void CheckMaps() {
        // Walks the same location scenes as CheckPlans but needs no layers, so the maps are
        // checked even when the layer table did not load.
        for (const auto& scene : _scenes) {
            if (scene.Kind != "Location" || !PlainFolderName(scene.Address)) continue;
            const std::filesystem::path path = Maps::MapPlanContent::Path(_content, scene.Address);
            if (!Platform::Engine::Files::Exists(path)) continue;
            const std::string file = "locations/" + scene.Address + "/" + scene.Address + ".map.json";
            const auto map = Try(file, [&] { return Maps::MapPlanContent::Load(path); });
            if (!map) continue;
            for (std::size_t i = 0; i < map->Locations.size(); ++i) {
                const std::string id = map->Locations[i].Id.ToString();
                const std::string field = Indexed("Locations", i) + ".Id";
                // Each point needs three things: a listed location and two texts. For the id
                // "Forest" the texts are "Map.Forest" and "Map.Forest.Description".
                RequireLocation(file, id, field, id);
                RequireText(file, id, field, "Map." + id, "the location's name on the map");
                RequireText(file, id, field, "Map." + id + ".Description", "the location's description on the map");
            }
        }
    }

    void CheckDialogues() {
        if (!_dialogues) return;
        // The nodes of each scope: the scripts of one scope add up, as the game merges them.
        std::map<std::string, Ids, std::less<>> nodes;
        // This loop has to finish before the open list is read below, because an entry may name a
        // node that a later script of the same scope adds.
        for (const auto& [file, facts] : _scripts) {
            nodes[facts.Scope].insert(facts.Nodes.begin(), facts.Nodes.end());
            for (const ScriptCall& call : facts.Calls) {
                // An unbound verb is reported for each call to it, under the node that makes the
                // call; its argument is not looked at then.
                if (!_verbs.contains(call.Verb))
                    Report(file, call.Node, call.Verb,
                           "calls the verb " + Quoted(call.Verb) +
                               ", which the gameplay scenes' library does not bind");
                else if (NamesCreature(call.Verb) && !call.FirstText.empty())
                    RequireNpc(file, call.Node, call.Verb, call.FirstText);
            }
            for (const ScriptText& text : facts.Texts) RequireText(file, text.Node, "Text", text.Key, "a line's text");
        }
        for (std::size_t row = 0; row < _dialogues->OpenDialogList.size(); ++row) {
            const Dialogs::OpenDialogEntry& entry = _dialogues->OpenDialogList[row];
            // A nameless entry is reported by its place in the list, as "#2".
            const std::string id = entry.Name.empty() ? Index(row) : entry.Name;
            const auto scope = nodes.find(entry.Script);
            // The node is looked up only within a scope that was found, so an entry with an
            // unknown script gives one problem and not two.
            if (scope == nodes.end()) {
                Report(DialoguesFile, id, "Script",
                       "names the script " + Quoted(entry.Script) + ", which no compiled script has as its scope");
            } else if (!scope->second.contains(entry.Node)) {
                Report(DialoguesFile, id, "Node",
                       "names the node " + Quoted(entry.Node) + ", which the script " + Quoted(entry.Script) +
                           " does not have");
            }
        }
    }

    // Each item's name on the screens; the item's own key or its kind's, which the aliases map it to.
    void CheckItemNames() {
        if (!_inventory) return;
        for (const auto& item : _inventory->Items()) {
            const std::string& id = item.Id.Value();
            // An item "IronAxe" of the kind "Axe" passes with either "IronAxe.Name" or "Axe.Name".
            // When both are lacking, the report names the kind's key.
            if (HasText(id + ".Name")) continue;
            RequireText(ItemsFile, id, "TypeId", item.TypeId.Value() + ".Name", "the item's name");
        }
    }

    // Loads the key table at the first question and returns null if that failed. Callers go
    // through HasText, which reads null as "every key is there".
    const Zelk::Localization::ResourceLocalizationData* Texts() {
        if (!_textsTried) {
            // Set before the load is tried, so a failure is reported once and not tried again for
            // each later key.
            _textsTried = true;
            try {
                _texts = std::make_unique<Zelk::Localization::ResourceLocalizationData>(
                    Zelk::Localization::ResourceLocalizationDataNeeds{_resourcesReader});
            } catch (const std::exception& failure) {
                Report(TextsFile, {}, {}, std::string("its key table does not load: ") + failure.what());
                // Marks the failed key table as a text problem too, so it is logged and the start
                // goes on.
                _problems.back().TextKey = true;
            }
        }
        return _texts.get();
    }

    bool HasText(const std::string& key) {
        const auto* texts = Texts();
        return texts == nullptr || texts->Has(key);
    }

    // The key is what the screens would look up, and what is the phrase that opens the message,
    // such as "the quest's name".
    void RequireText(std::string_view file, const std::string& row, std::string field, const std::string& key,
                     std::string_view what) {
        if (HasText(key)) return;
        Report(file, row, std::move(field),
               std::string(what) + " has the key " + Quoted(key) + ", which " + std::string(TextsFile) +
                   " does not list");
        // Marks the entry that Report has just added, so no other report may come between the two
        // lines.
        _problems.back().TextKey = true;
    }

    std::filesystem::path _content;
    std::filesystem::path _resources;
    // Only a reference: the set belongs to the ContentValidator and must outlive the checker.
    const Ids& _verbs;
    // Built from _resources and therefore declared after it, as members are initialised in the
    // order of their declaration.
    Platform::Engine::FolderResources _resourcesReader{_resources};
    std::vector<ContentProblem> _problems;

    std::shared_ptr<::Storekeeper::InventoryDatabase> _inventory;
    // The sets of ids use the transparent comparison of std::less<>, so they can be searched with
    // a string_view without building a string.
    Ids _items;
    Ids _blueprints;
    bool _hasTradeItems = false;
    Ids _tradeItems;
    std::vector<Ui::Offers::Database::DailyReward> _dailyRewards;
    std::vector<Trade::LootBoxEntry> _lootBoxes;
    std::vector<Trade::LootCrateEntry> _lootCrates;
    std::shared_ptr<Ecs::Umpire::Systems::StartingInventoryAsset> _starting;
    std::shared_ptr<Ecs::Npc::NpcDatabase> _npcs;
    std::shared_ptr<Ui::Arena::ArenaDatabaseAsset> _arena;
    Ids _npcIds;
    std::shared_ptr<Ecs::Quests::QuestsDatabase> _quests;
    Ids _questIds;
    std::shared_ptr<Plan::LocationsDatabase> _locations;
    Ids _locationIds;
    std::vector<Scenes::SceneDescription> _scenes;
    bool _scenesLoaded = false;
    std::optional<Platform::Physics::LayerTable> _layers;
    std::shared_ptr<Ecs::Incidents::IncidentsDatabase> _incidents;
    // The loops over _scripts unpack it as [file, facts], which ties them to these two members in
    // this order; a third member would break them.
    struct Script {
        std::string File;
        ScriptFacts Facts;
    };
    std::shared_ptr<Dialogs::DialogsDatabase> _dialogues;
    std::vector<Script> _scripts;
    bool _scriptsRead = false;
    // The quests each scope's scripts hand in.
    std::map<std::string, Ids, std::less<>> _completedBy;
    // Stays empty unless all the tables behind it loaded, which differs from being filled with few
    // keys.
    std::optional<RaisedStatistics> _raised;
    bool _textsTried = false;
    std::unique_ptr<Zelk::Localization::ResourceLocalizationData> _texts;
};

} // namespace

// Builds, for example: items/blueprints.json: row "IronAxe": field "Levels[0].Tools[1]": and then
// the message. A file that does not load has neither row nor field, so its message follows the
// file directly.
std::string ContentProblem::ToString() const {
    std::string text = File;
    if (!Row.empty()) text += ": row " + Quoted(Row);
    if (!Field.empty()) text += ": field " + Quoted(Field);
    return text + ": " + Message;
}

ContentValidator::ContentValidator(std::set<std::string, std::less<>> verbs) : _verbs(std::move(verbs)) {}

// Each call makes a Checker of its own, so nothing is carried from one check to the next. That
// checker refers to _verbs, which lives in this object and so lasts for the whole run.
std::vector<ContentProblem> ContentValidator::Check(const std::filesystem::path& content,
                                                    const std::filesystem::path& resources) const {
    return Checker(content, resources, _verbs).Run();
}

} // namespace Ecs::Bootstrap::Validation
