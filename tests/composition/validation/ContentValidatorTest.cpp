// The content check: each kind of broken reference is reported with its file, row and field, a
// table that does not load is a problem of its own file without stopping the others, and the
// verbs the check knows are those the gameplay scenes' library holds.

#include "composition/validation/ContentValidator.h"
#include "composition/validation/ContentCheck.h"
#include "composition/validation/GameplayVerbs.h"

#include "platform/core/Exception.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Talmis = Orvantis::Languages::Talmis;
using Ecs::Bootstrap::Validation::CheckContentAtStart;
using Ecs::Bootstrap::Validation::ContentProblem;
using Ecs::Bootstrap::Validation::ContentValidator;
using Ecs::Bootstrap::Validation::GameplayVerbs;
using Json = nlohmann::json;

// Meant to follow a label such as "added:". Each problem goes on an indented line of its own, and
// an empty list gives " none", so a failure message reads "added: none" instead of breaking off.
std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) text += "\n  " + problem.ToString();
    return text.empty() ? " none" : text;
}

// A copy of the shipped content and of the resources the build made from it, to break one thing
// in. What the copy reports beyond what the shipped set reports is what the break caused, so the
// cases hold whatever the shipped set's own state.
class ContentCopy {
public:
    // Each instance copies both trees into its own temporary folder, so one case's damage cannot
    // reach another case or the shipped files. The folder member is constructed before this body
    // runs, which is why Content() and Resources() can be used here.
    ContentCopy() {
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, Content(), std::filesystem::copy_options::recursive);
        std::filesystem::copy(VARNHOLT_RESOURCES_DIR, Resources(), std::filesystem::copy_options::recursive);
    }

    std::filesystem::path Content() const { return _folder.Path() / "content"; }
    std::filesystem::path Resources() const { return _folder.Path() / "resources"; }

    // Parsing throws when the file is missing or malformed, so a mistyped path in a case fails
    // loudly instead of editing nothing.
    Json Read(const std::string& relative) const {
        std::ifstream in(Content() / relative, std::ios::binary);
        return Json::parse(in);
    }
    // Takes raw text and not Json, so that a test can also write a document that does not parse.
    // The previous content is replaced.
    void Write(const std::string& relative, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and a Check that follows reads the whole text.
        std::ofstream(Content() / relative, std::ios::binary | std::ios::trunc) << text;
    }
    // Reads, changes and rewrites the whole document, so successive edits of one file add up. If
    // the edit throws, for example because at() finds no such element, the file is left as it was.
    void Edit(const std::string& relative, const std::function<void(Json&)>& edit) const {
        Json document = Read(relative);
        edit(document);
        Write(relative, document.dump(1));
    }

    // A text key the screens may show, as the build's key table holds it.
    void AddText(const std::string& key) const {
        // Opened for appending, so the shipped keys stay in the table and the new pair follows
        // them.
        std::ofstream out(Resources() / "Localization" / "keys", std::ios::binary | std::ios::app);
        // The counter gives each added key an id of its own: the first is fixture_1, the second
        // fixture_2.
        const std::string id = "fixture_" + std::to_string(++_texts);
        // The extra byte is the string's terminating zero, which separates the entries. Key A.B
        // with id fixture_1 is written as A.B, a zero, fixture_1 and another zero.
        out.write(key.c_str(), static_cast<std::streamsize>(key.size() + 1));
        out.write(id.c_str(), static_cast<std::streamsize>(id.size() + 1));
    }

    // A script compiled the way the build compiles the shipped ones, listed in the dialogue table.
    void AddScript(const std::string& name, const std::string& text) const {
        Talmis::TalmisTokenizer tokenizer;
        // The syntax check is given both the text and its tokens and hands back the tokens to
        // compile, which are moved out below once the check has passed.
        auto checked = tokenizer.SyntaxCheck(text, tokenizer.Parse(text).Tokens);
        // ASSERT leaves this function but not its caller. A script with a syntax error marks the
        // test as failed and is neither written nor listed, while the case itself goes on.
        ASSERT_TRUE(checked.Ok());
        Talmis::Tokens tokens = std::move(checked.Tokens);
        // Line breaks are dropped after the syntax check and before compiling: the check works on
        // the tokens with them, the compiler on the tokens without them.
        tokens.RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });
        Talmis::Compiler::TalmisCompiler compiler;
        const std::vector<std::uint8_t> bytes = compiler.Compile(tokens);
        // One name serves three places: Fixture is written as Dialogues/Fixture.bytes in the
        // resources, listed as Fixture in the table, and reported by the check as
        // dialogues/Fixture.talmis. No .talmis source is written into the copy.
        std::ofstream(Resources() / "Dialogues" / (name + ".bytes"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Edit("dialogues/dialogues.json", [&](Json& list) { list["Scripts"].push_back(name); });
    }

    // The first file under the locations folder whose name ends so.
    std::string LocationFile(const std::string& ending) const {
        // The order of a directory walk is not specified, so a case that uses this must work with
        // whichever file of that kind comes first. Such cases leave the row or field open where it
        // depends on the shipped file.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Content() / "locations")) {
            const std::string name = entry.path().filename().string();
            // A name that consists of the ending alone does not count. The result is relative to
            // the content folder with forward slashes, the form in which problems name their file.
            if (name.size() > ending.size() && name.ends_with(ending))
                return std::filesystem::relative(entry.path(), Content()).generic_string();
        }
        return {};
    }

    // Builds a new validator and reads from disk on each call, so it sees all edits made to the
    // copy so far.
    std::vector<ContentProblem> Check() const {
        return ContentValidator(GameplayVerbs()).Check(Content(), Resources());
    }

private:
    Support::Engine::TempFolder _folder;
    // Mutable because the helpers are const: they change files on disk and not the object, apart
    // from this counter. That lets the cases take the copy by const reference.
    mutable int _texts = 0;
};

std::vector<ContentProblem> Shipped() {
    return ContentValidator(GameplayVerbs()).Check(VARNHOLT_CONTENT_DIR, VARNHOLT_RESOURCES_DIR);
}

// Keeps what is in the first list and not in the second, comparing whole problems and preserving
// their order. A new problem reported twice stays in twice, so a check for exactly one also
// catches double reporting.
std::vector<ContentProblem> Added(const std::vector<ContentProblem>& found, const std::vector<ContentProblem>& before) {
    std::vector<ContentProblem> added;
    for (const ContentProblem& problem : found)
        if (std::find(before.begin(), before.end(), problem) == before.end()) added.push_back(problem);
    return added;
}

// An item id that is certain to exist, for the parts of a fixture that must be valid. It throws if
// the item table is empty.
std::string FirstItem(const ContentCopy& copy) { return copy.Read("items/items.json").at(0).at("Id"); }

// The smallest quest used here, with no rewards and no conditions, so that a case adds just the
// part it wants to break. Its texts are not added here; AddQuest does that.
Json Quest(const std::string& id) {
    Json quest = Json::parse(R"({"Type": "Regular", "Difficulty": "Easy", "Rewards": [], "Conditions": []})");
    quest["Id"] = id;
    return quest;
}

// A quest with the texts its tracked line shows: its name, its conditions' captions and the label
// back to its claimer.
void AddQuest(const ContentCopy& copy, const Json& quest) {
    // The texts are supplied so that a missing text does not turn up beside the problem a case is
    // about. Quest.Fixture claimed by Dider adds Quest.Fixture.Name and
    // Ui.Tasks.ReturnTo.Npc.Dider.
    copy.AddText(quest.at("Id").get<std::string>() + ".Name");
    // A condition's caption is its Localization when it has one, otherwise its Key. The fallback
    // is evaluated either way, so each condition needs a Key even when it names its own caption.
    for (const Json& condition : quest.at("Conditions"))
        copy.AddText(condition.value("Localization", condition.at("Key").get<std::string>()));
    if (quest.contains("Claimer")) copy.AddText("Ui.Tasks.ReturnTo.Npc." + quest.at("Claimer").get<std::string>());
    copy.Edit("quests/quests.json", [&](Json& table) { table["Quests"].push_back(quest); });
}

// Malformed text throws, so a slip in a fixture's literal fails the test instead of passing as
// broken content.
Json J(const char* text) { return Json::parse(text); }

// A script of the creature whose one node hands the quest in.
void AddHandIn(const ContentCopy& copy, const std::string& npc, const std::string& quest) {
    // The heading after ## ties the script to the creature and the call in the node names the
    // quest. For Dider the script is called DiderFixture; a second call for the same creature
    // would overwrite that file and list its name twice.
    copy.AddScript(npc + "Fixture", "## " + npc + "\n== FixtureHandIn ==\n~{CompleteAndRewardQuest(\"" + quest +
                                        "\")}\nThanks.\n-> Bye. | End\n-> Later. | End\n===\n");
}

// The id is fixed to Quest.Fixture, so a hand-in script written for this quest has to name that
// same id.
Json ClaimedQuest(const std::string& npc) {
    Json quest = Quest("Quest.Fixture");
    quest["Type"] = "Npc";
    quest["Claimer"] = npc;
    return quest;
}

// Makes one condition that counts the given statistic once. It has no Localization, so AddQuest
// adds the caption under the statistic's own key and the statistic is left as the one thing in
// question.
Json CountingQuest(const std::string& id, const std::string& statistic) {
    Json quest = Quest(id);
    quest["Conditions"].push_back(J(R"({"Type": "Statistics", "Demand": 1, "IsBaseStep": true})"));
    quest["Conditions"][0]["Key"] = statistic;
    return quest;
}

// One way to break the content and the single problem expected from it. A null row or field is not
// compared, for cases where it depends on the shipped rows; the file and a fragment of the message
// are compared in each case.
struct BrokenReference {
    const char* name;
    std::function<void(const ContentCopy&)> breakIt;
    // The file, row and field of the one problem it makes; the file "" for "the file the case edits".
    std::function<std::string(const ContentCopy&)> file;
    const char* row;
    const char* field;
    const char* named; // what the message names
};

// For cases whose file is known in advance: the returned function ignores the copy. It keeps the
// pointer and not the text, so it is meant for string literals.
std::function<std::string(const ContentCopy&)> Fixed(const char* file) {
    return [file](const ContentCopy&) { return std::string(file); };
}

const std::vector<BrokenReference>& BrokenReferences() {
    // Built once, on the first call, and shared afterwards. The functions in it hold no copy of
    // the content, so a case can be run on any fresh one. A new case must cause exactly one
    // additional problem, so all else that it adds has to be valid.
    static const std::vector<BrokenReference> cases{
        {"starting inventory item",
         [](const ContentCopy& copy) {
             copy.Edit("startup/starting_inventory.json", [](Json& sets) {
                 sets.push_back(J(R"({"Id": "Fixture",
                     "All": [{"Container": 8, "Ingredients": [{"Item": "Missing.Item", "Quantity": 1}]}]})"));
             });
         },
         Fixed("startup/starting_inventory.json"), "Fixture", "All[0].Ingredients[0].Item", "Missing.Item"},
        {"blueprint ingredient",
         [](const ContentCopy& copy) {
             // A real item serves as the first ingredient and as the result, so Ingredients[1]
             // alone is broken. The expected index shows that the check passes over the valid
             // entry and points to the right one.
             const std::string result = FirstItem(copy);
             copy.Edit("items/blueprints.json", [&](Json& rows) {
                 Json row = J(R"({"Id": "Blueprint.Fixture", "StationLevel": 1, "IsActive": true, "Order": 99,
                     "BlueprintType": "Item", "Levels": [{"Duration": 1,
                     "Ingredients": [{"Item": "", "Quantity": 1}, {"Item": "Missing.Item", "Quantity": 2}],
                     "Result": [{"Item": "", "Quantity": 1, "Max": 1}]}]})");
                 row["Levels"][0]["Ingredients"][0]["Item"] = result;
                 row["Levels"][0]["Result"][0]["Item"] = result;
                 rows.push_back(row);
             });
         },
         Fixed("items/blueprints.json"), "Blueprint.Fixture", "Levels[0].Ingredients[1].Item", "Missing.Item"},
        {"station blueprint",
         [](const ContentCopy& copy) {
             copy.Edit("stations/stations.json", [](Json& rows) {
                 rows.push_back(
                     J(R"({"Id": "Station.Fixture", "Type": "Manufacture", "Blueprints": ["Blueprint.Missing"]})"));
             });
         },
         Fixed("stations/stations.json"), "Station.Fixture", "Blueprints[0]", "blueprint"},
        {"loot item",
         [](const ContentCopy& copy) {
             // The entry goes into the first level of whichever creature comes first, behind its
             // shipped loot. Row and field depend on that content and are left open, and the
             // item's name in the message identifies the problem.
             copy.Edit("npc/npcs.json", [](Json& table) {
                 table["Loot"].at(0)["Levels"].at(0)["Loot"].push_back(
                     J(R"({"ItemId": "Missing.Item", "Chance": 1, "Min": 1, "Max": 1})"));
             });
         },
         Fixed("npc/npcs.json"), nullptr, nullptr, "Missing.Item"},
        {"quest condition item",
         [](const ContentCopy& copy) {
             Json quest = Quest("Quest.Fixture");
             quest["Conditions"].push_back(
                 J(R"({"Key": "Missing.Item", "Type": "ConsumeFromInventory", "Demand": 1, "IsBaseStep": true})"));
             AddQuest(copy, quest);
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Conditions[0].Key", "Missing.Item"},
        {"quest reward",
         [](const ContentCopy& copy) {
             // Experience is accepted as a reward, so the expected problem is at Rewards[1] and
             // there is none at Rewards[0].
             Json quest = Quest("Quest.Fixture");
             quest["Rewards"] =
                 J(R"([{"Item": "Experience", "Quantity": 5}, {"Item": "Missing.Item", "Quantity": 1}])");
             AddQuest(copy, quest);
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Rewards[1].Item", "Missing.Item"},
        {"quest claimer",
         [](const ContentCopy& copy) {
             Json quest = Quest("Quest.Fixture");
             quest["Type"] = "Npc";
             // AddQuest also supplies the label text for Nobody, so neither a missing label nor a
             // missing hand-in may be reported in addition: an unknown claimer counts as one
             // problem.
             quest["Claimer"] = "Nobody";
             AddQuest(copy, quest);
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Claimer", "Nobody"},
        {"next quest",
         [](const ContentCopy& copy) {
             Json quest = Quest("Quest.Fixture");
             quest["Next"] = J(R"(["Quest.Missing"])");
             AddQuest(copy, quest);
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Next[0]", "Quest.Missing"},
        {"arrow location",
         [](const ContentCopy& copy) {
             Json quest = Quest("Quest.Fixture");
             // The statistic is one the game raises and its caption is supplied by AddQuest, which
             // leaves the arrow's location as the one broken name.
             quest["Conditions"].push_back(J(R"({"Key": "Player.Kill.Walker", "Type": "Statistics", "Demand": 1,
                 "HasArrow": true, "ArrowLocation": "Location.Nowhere"})"));
             AddQuest(copy, quest);
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Conditions[0].ArrowLocation", "Location.Nowhere"},
        {"quest name",
         [](const ContentCopy& copy) {
             // Goes round AddQuest, which would add the very text this case needs to be missing.
             // The key is derived from the id, Quest.Fixture giving Quest.Fixture.Name, and so the
             // problem is reported on the Id field.
             copy.Edit("quests/quests.json", [](Json& table) { table["Quests"].push_back(Quest("Quest.Fixture")); });
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Id", "Quest.Fixture.Name"},
        {"condition caption",
         [](const ContentCopy& copy) {
             // The name is added by hand and the caption left out, because AddQuest would supply
             // both.
             copy.AddText("Quest.Fixture.Name");
             Json quest = Quest("Quest.Fixture");
             quest["Conditions"].push_back(J(
                 R"({"Key": "Player.Kill.Walker", "Type": "Statistics", "Demand": 1, "Localization": "Fixture.Caption"})"));
             copy.Edit("quests/quests.json", [&](Json& table) { table["Quests"].push_back(quest); });
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Conditions[0].Localization", "Fixture.Caption"},
        {"label back to the claimer",
         [](const ContentCopy& copy) {
             const std::string npc = copy.Read("npc/npcs.json").at("List").at(0).at("Id");
             // The claimer is a real creature whose script hands the quest in, so the claimer
             // itself passes and the missing label remains. The expected fragment stops before the
             // creature's id because that id is taken from the shipped table.
             AddHandIn(copy, npc, "Quest.Fixture");
             copy.AddText("Quest.Fixture.Name");
             Json quest = Quest("Quest.Fixture");
             quest["Type"] = "Npc";
             quest["Claimer"] = npc;
             copy.Edit("quests/quests.json", [&](Json& table) { table["Quests"].push_back(quest); });
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Claimer", "Ui.Tasks.ReturnTo.Npc."},
        {"claimer whose dialogues never hand the quest in",
         [](const ContentCopy& copy) { AddQuest(copy, ClaimedQuest("Dider")); }, Fixed("quests/quests.json"),
         "Quest.Fixture", "Quests.Claimer", R"("Quest.Fixture" is handed in to "Dider", but no dialogue of "Dider")"},
        {"claimer whose dialogue only starts the quest",
         [](const ContentCopy& copy) {
             // The script belongs to the claimer and names the quest, but it calls StartQuest and
             // not CompleteAndRewardQuest. Mentioning the quest does not count as handing it in.
             copy.AddScript("DiderFixture", "## Dider\n== FixtureOffer ==\n~{StartQuest(\"Quest.Fixture\")}\nGo."
                                            "\n-> Yes. | End\n-> No. | End\n===\n");
             AddQuest(copy, ClaimedQuest("Dider"));
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Claimer", R"("Quest.Fixture" is handed in to "Dider")"},
        {"quest handed in by another creature than its claimer",
         [](const ContentCopy& copy) {
             // A hand-in does exist, but under Ellie's heading, and the claimer is Dider. The
             // check has to match the script's creature as well as the quest.
             AddHandIn(copy, "Ellie", "Quest.Fixture");
             AddQuest(copy, ClaimedQuest("Dider"));
         },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Claimer", R"(no dialogue of "Dider")"},
        {"statistic nothing raises",
         [](const ContentCopy& copy) { AddQuest(copy, CountingQuest("Quest.Fixture", "Kill.Walker")); },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Conditions[0].Key",
         R"("Quest.Fixture" counts the statistic "Kill.Walker", which nothing in the game raises)"},
        {"kill of a creature no table lists",
         [](const ContentCopy& copy) { AddQuest(copy, CountingQuest("Quest.Fixture", "Player.Kill.Nobody")); },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Conditions[0].Key", "Player.Kill.Nobody"},
        {"action in a scene no table lists",
         [](const ContentCopy& copy) { AddQuest(copy, CountingQuest("Quest.Fixture", "Nowhere.Action.FellingTrees")); },
         Fixed("quests/quests.json"), "Quest.Fixture", "Quests.Conditions[0].Key", "Nowhere.Action.FellingTrees"},
        {"daily reward item",
         [](const ContentCopy& copy) {
             // Daily rewards are named by position in the problem's row, so index 2 gives
             // DailyRewards[2], although each of them has an Id.
             copy.Edit("store/products.json",
                       [](Json& table) { table["DailyRewards"].at(2)["Item"] = "Fixture.NoSuchItem"; });
         },
         Fixed("store/products.json"), "DailyRewards[2]", "Item", "Fixture.NoSuchItem"},
        {"daily reward day given twice",
         [](const ContentCopy& copy) {
             copy.Edit("store/products.json", [](Json& table) {
                 // Copies the second row to the end. The shipped table holds seven, at 0 to 6, so
                 // the copy is at index 7, and the problem falls on this later row and not on the
                 // one it repeats.
                 Json row = table["DailyRewards"].at(1);
                 table["DailyRewards"].push_back(row);
             });
         },
         Fixed("store/products.json"), "DailyRewards[7]", "Id", "an earlier row"},
        {"daily reward day beyond the calendar",
         [](const ContentCopy& copy) {
             // Changes the last row instead of adding one, so no day is given twice and the range
             // is the one rule broken: 9 lies outside 0 to 6.
             copy.Edit("store/products.json", [](Json& table) { table["DailyRewards"].at(6)["Id"] = 9; });
         },
         Fixed("store/products.json"), "DailyRewards[6]", "Id", "not from 0 to 6"},
        {"loot box without items",
         [](const ContentCopy& copy) {
             copy.Edit("store/products.json", [](Json& table) {
                 table["LootBoxEntries"].push_back(J(R"({"Id": "LootBox.Fixture.Empty", "Items": []})"));
             });
         },
         Fixed("store/products.json"), "LootBox.Fixture.Empty", "Items", "is empty"},
        {"loot box item",
         [](const ContentCopy& copy) {
             copy.Edit("store/products.json", [](Json& table) {
                 // The expected row, Advertise.LootBox.1, is the first entry of the shipped table.
                 // If another entry is put before it, the expectations of this case and the next
                 // one have to follow.
                 table["LootBoxEntries"].at(0)["Items"].at(0)["Item"] = "Fixture.NoSuchItem";
             });
         },
         Fixed("store/products.json"), "Advertise.LootBox.1", "Items[0].Item", "Fixture.NoSuchItem"},
        {"loot box key",
         [](const ContentCopy& copy) {
             copy.Edit("store/products.json", [](Json& table) {
                 // Currency.Coins is a valid key and takes index 0, so the problem must point to
                 // ConsumableItems[1].
                 table["LootBoxEntries"].at(0)["ConsumableItems"] =
                     J(R"([{"Item": "Currency.Coins", "Quantity": 1}, {"Item": "Fixture.NoSuchKey", "Quantity": 1}])");
             });
         },
         Fixed("store/products.json"), "Advertise.LootBox.1", "ConsumableItems[1].Item", "Fixture.NoSuchKey"},
        {"loot crate content",
         [](const ContentCopy& copy) {
             copy.Edit("store/products.json", [](Json& table) {
                 // Replaces the whole list with one crate. Its first box exists and its second
                 // does not, hence Content[1].
                 table["LootCrateEntries"] = J(R"([{"Id": "LootCrate.Fixture", "Grade": "Rare",
                     "Content": ["Advertise.LootBox.1", "LootBox.Fixture.Missing"]}])");
             });
         },
         Fixed("store/products.json"), "LootCrate.Fixture", "Content[1]", "LootBox.Fixture.Missing"},
        {"arena reward trade item",
         [](const ContentCopy& copy) {
             copy.Edit("arena/arena.json",
                       [](Json& table) { table["Batches"].at(1)["Rewards"].at(0)["Item"] = "Fixture.NoSuchItem"; });
         },
         Fixed("arena/arena.json"), "Batches[1]", "Rewards[0].Item", "Fixture.NoSuchItem"},
        {"arena enemy creature",
         [](const ContentCopy& copy) {
             copy.Edit("arena/arena.json", [](Json& table) {
                 // Uses the second batch, wave and entrance, so the expected path
                 // Waves[1].Entrances[1].Enemies[0].Npc would expose an index that is dropped or
                 // stuck at zero.
                 table["Batches"].at(1)["Waves"].at(1)["Entrances"].at(1)["Enemies"].at(0)["Npc"] = "Fixture.Nobody";
             });
         },
         Fixed("arena/arena.json"), "Batches[1]", "Waves[1].Entrances[1].Enemies[0].Npc", "Fixture.Nobody"},
        {"travel currency",
         [](const ContentCopy& copy) {
             copy.Edit("store/products.json", [](Json& table) {
                 // Rebuilds the trade items without energy and keeps the rest in order, so
                 // references to other currencies still resolve.
                 Json kept = Json::array();
                 for (const Json& entry : table["TradeItemEntries"])
                     if (entry.at("Id") != "Currency.Energy") kept.push_back(entry);
                 table["TradeItemEntries"] = kept;
             });
             copy.Edit("locations/locations.json", [](Json& rows) {
                 // All travel costs are cleared before a single one is set. Otherwise each shipped
                 // location with a cost would report the missing currency, and the case allows one
                 // problem. The row is the first location's id, which is left open.
                 for (Json& row : rows) row["TravelCost"] = 0;
                 rows.at(0)["TravelCost"] = 5;
             });
         },
         Fixed("locations/locations.json"), nullptr, "TravelCost", "Currency.Energy"},
        {"location scene",
         [](const ContentCopy& copy) {
             copy.Edit("locations/locations.json",
                       [](Json& rows) { rows.push_back(J(R"({"Id": "Location.Fixture", "Scene": "Nowhere"})")); });
         },
         Fixed("locations/locations.json"), "Location.Fixture", "Scene", "Nowhere"},
        {"item name",
         [](const ContentCopy& copy) {
             copy.Edit("items/items.json", [](Json& rows) {
                 // The name's text key is made from TypeId, Fixture.Nameless giving
                 // Fixture.Nameless.Name, so the problem is reported on TypeId. Here Id and TypeId
                 // have the same value, and the expected field tells them apart.
                 rows.push_back(
                     J(R"({"Id": "Fixture.Nameless", "Type": "Trash", "StackSize": 1, "TypeId": "Fixture.Nameless"})"));
             });
         },
         Fixed("items/items.json"), "Fixture.Nameless", "TypeId", "Fixture.Nameless.Name"},
        {"shelf item",
         [](const ContentCopy& copy) {
             copy.Edit(copy.LocationFile(".containers.json"), [](Json& table) {
                 table["Presets"].at(0)["Containers"].at(0)["Items"].push_back(
                     J(R"({"Id": "Missing.Item", "Min": 1, "Max": 1, "Probability": 1})"));
             });
         },
         [](const ContentCopy& copy) { return copy.LocationFile(".containers.json"); }, nullptr, nullptr,
         "Missing.Item"},
        {"spawn point creature",
         [](const ContentCopy& copy) {
             // Rows in a plan file are named after the placed object, here FixtureSpawn, and the
             // field is the path inside that object: the first child's first creature gives
             // Children[0].NpcList[0].
             copy.Edit(copy.LocationFile(".plan.json"), [](Json& plan) {
                 plan["Outdoor"]["Objects"].push_back(J(R"({"Kind": "NpcPosition", "Name": "FixtureSpawn",
                     "Position": [0, 0, 0], "Children": [{"Kind": "SpawnNpcFromStructure", "NpcList": ["Nobody"],
                     "SpawnEveryTime": 30, "NpcCount": 1, "LoopCount": 1}]})"));
             });
         },
         [](const ContentCopy& copy) { return copy.LocationFile(".plan.json"); }, "FixtureSpawn",
         "Children[0].NpcList[0]", "Nobody"},
        {"named spawn point creature",
         [](const ContentCopy& copy) {
             // The same kind of object can name its creature in its own Settings instead of in a
             // child, and that place is checked as well.
             copy.Edit(copy.LocationFile(".plan.json"), [](Json& plan) {
                 plan["Outdoor"]["Objects"].push_back(J(R"({"Kind": "NpcPosition", "Name": "FixturePost",
                     "Position": [0, 0, 0], "Settings": {"Group": "Fixture", "Npc": "Nobody"}})"));
             });
         },
         [](const ContentCopy& copy) { return copy.LocationFile(".plan.json"); }, "FixturePost", "Settings.Npc",
         "Nobody"},
        {"location creature group",
         [](const ContentCopy& copy) {
             copy.Edit(copy.LocationFile(".containers.json"), [](Json& table) {
                 table["Presets"].at(0)["Creatures"].push_back(J(R"({"Id": "Fixture", "Team": "Mutants",
                     "List": [{"Id": "Nobody", "Minimum": 1, "Maximum": 1}]})"));
             });
         },
         [](const ContentCopy& copy) { return copy.LocationFile(".containers.json"); }, "Fixture", nullptr, "Nobody"},
        {"loot of no creature",
         [](const ContentCopy& copy) {
             // Here the creature is the owner of a loot row and not something the row refers to.
             // Its levels are empty, so no item in it can add a problem of its own.
             copy.Edit("npc/npcs.json",
                       [](Json& table) { table["Loot"].push_back(J(R"({"Id": "Nobody", "Levels": []})")); });
         },
         Fixed("npc/npcs.json"), "Nobody", "Loot.Id", "List"},
        {"exit destination",
         [](const ContentCopy& copy) {
             // The exit is otherwise complete, collider included, so its destination is the one
             // part that does not resolve.
             copy.Edit(copy.LocationFile(".plan.json"), [](Json& plan) {
                 plan["Outdoor"]["Objects"].push_back(J(R"({"Kind": "Exit", "Name": "FixtureExit",
                     "Position": [0, 0, 0], "Destination": "Location.Nowhere",
                     "Collider": {"shape": "Box", "center": [0, 1, 0], "size": [1, 1, 1], "trigger": true,
                                  "layer": "InteriorTrigger"}})"));
             });
         },
         [](const ContentCopy& copy) { return copy.LocationFile(".plan.json"); }, "FixtureExit", "Destination",
         "Location.Nowhere"},
        {"map location",
         [](const ContentCopy& copy) {
             // Both texts of the map entry are supplied, which leaves the unknown location itself
             // as the single problem.
             copy.AddText("Map.Location.Nowhere");
             copy.AddText("Map.Location.Nowhere.Description");
             copy.Edit(copy.LocationFile(".map.json"), [](Json& map) {
                 map["Locations"].push_back(J(R"({"Id": "Location.Nowhere", "Position": [1, 0, 1]})"));
             });
         },
         [](const ContentCopy& copy) { return copy.LocationFile(".map.json"); }, "Location.Nowhere", nullptr,
         "Location.Nowhere"},
        {"map location name",
         [](const ContentCopy& copy) {
             // The location is made known and its description text supplied, so that the text of
             // its name is all that is missing. It is the counterpart of the case above, where the
             // texts exist and the location does not.
             copy.Edit("locations/locations.json",
                       [](Json& rows) { rows.push_back(J(R"({"Id": "Location.Fixture", "Scene": ""})")); });
             copy.AddText("Map.Location.Fixture.Description");
             copy.Edit(copy.LocationFile(".map.json"), [](Json& map) {
                 map["Locations"].push_back(J(R"({"Id": "Location.Fixture", "Position": [1, 0, 1]})"));
             });
         },
         [](const ContentCopy& copy) { return copy.LocationFile(".map.json"); }, "Location.Fixture", nullptr,
         "Map.Location.Fixture"},
        {"script verb",
         [](const ContentCopy& copy) {
             // For a script, the row is the node and the field is the verb that was called, so an
             // unknown verb appears both as the field and in the message.
             copy.AddScript("Fixture", "## Fixture\n== Start ==\n~{NoSuchVerb(1)}\nHi.\n-> Bye. | End\n===\n");
         },
         Fixed("dialogues/Fixture.talmis"), "Start", "NoSuchVerb", "NoSuchVerb"},
        {"script creature",
         [](const ContentCopy& copy) {
             // The verb itself is known here and its first argument is wrong. The field is still
             // the verb's name, while the message names the creature.
             copy.AddScript("Fixture",
                            "## Fixture\n== Start ==\n~{NpcSetTeam(\"Nobody\", \"Enemy\")}\nHi.\n-> Bye. | End\n===\n");
         },
         Fixed("dialogues/Fixture.talmis"), "Start", "NpcSetTeam", "Nobody"},
        {"line text",
         [](const ContentCopy& copy) {
             // A line's text key is written with an underscore after the dollar sign and looked up
             // with a dot: $Fixture_Line becomes Fixture.Line, the form the message uses.
             copy.AddScript("Fixture", "## Fixture\n== Start ==\nHi. $Fixture_Line\n-> Bye. | End\n===\n");
         },
         Fixed("dialogues/Fixture.talmis"), "Start", "Text", "Fixture.Line"},
        {"open-dialogue script",
         [](const ContentCopy& copy) {
             copy.Edit("dialogues/dialogues.json", [](Json& list) {
                 list["OpenDialogList"].push_back(
                     J(R"({"Name": "Fixture.Entry", "Script": "Nobody", "Node": "Start"})"));
             });
         },
         Fixed("dialogues/dialogues.json"), "Fixture.Entry", "Script", "Nobody"},
        {"open-dialogue node",
         [](const ContentCopy& copy) {
             // The script now exists, so the check gets past it and reports the entry's Node. In
             // the case above the script was unknown, and its node was not reported as well.
             copy.AddScript("Fixture", "## Fixture\n== Start ==\nHi.\n-> Bye. | End\n===\n");
             copy.Edit("dialogues/dialogues.json", [](Json& list) {
                 list["OpenDialogList"].push_back(
                     J(R"({"Name": "Fixture.Entry", "Script": "Fixture", "Node": "Missing"})"));
             });
         },
         Fixed("dialogues/dialogues.json"), "Fixture.Entry", "Node", "Missing"},
    };
    return cases;
}

class ContentValidatorTest : public ::testing::Test {
protected:
    // The shipped content is checked once for the whole suite, because the tests need that result
    // as the baseline to subtract and each check reads all the tables.
    static void SetUpTestSuite() { _shipped = new std::vector<ContentProblem>(Shipped()); }
    static void TearDownTestSuite() {
        delete _shipped;
        // The baseline can be read from the set-up of the suite until here. The tests receive it
        // by const reference, so none of them can alter it for the next.
        _shipped = nullptr;
    }
    static const std::vector<ContentProblem>& ShippedProblems() { return *_shipped; }

private:
    static inline std::vector<ContentProblem>* _shipped = nullptr;
};

// The one test that judges the baseline by itself. If the shipped content gains a problem, this
// names it, while the tests that subtract the baseline keep their meaning.
TEST_F(ContentValidatorTest, TheShippedContentPasses) {
    EXPECT_TRUE(ShippedProblems().empty()) << "problems:" << Describe(ShippedProblems());
}

// Runs the whole table in one test. The trace adds the case's name to each failure, as the line
// numbers are the same for all of them.
TEST_F(ContentValidatorTest, EachBrokenReferenceIsReportedWithItsFileRowAndField) {
    for (const BrokenReference& broken : BrokenReferences()) {
        SCOPED_TRACE(broken.name);
        // A new copy for each case, so the breaks do not pile up.
        ContentCopy copy;
        broken.breakIt(copy);
        const std::vector<ContentProblem> added = Added(copy.Check(), ShippedProblems());
        // One case's miss does not hide the others'.
        EXPECT_EQ(added.size(), 1u) << "added:" << Describe(added);
        // Nothing further can be compared unless there is exactly one problem, and front() needs a
        // non-empty list. The failure is already recorded, so the loop moves on to the next case.
        if (added.size() != 1) continue;
        const ContentProblem& problem = added.front();
        // The file is asked for after the break and on the same copy, because some cases look it
        // up in the copied folder.
        EXPECT_EQ(problem.File, broken.file(copy));
        if (broken.row != nullptr) {
            EXPECT_EQ(problem.Row, broken.row);
        }
        if (broken.field != nullptr) {
            EXPECT_EQ(problem.Field, broken.field);
        }
        // Looks for a fragment and not the whole message, so its wording may change as long as it
        // still names the broken thing.
        EXPECT_NE(problem.Message.find(broken.named), std::string::npos) << problem.ToString();
    }
}

// What the game raises passes: a kill by creature, by scene, kind and weapon type, a led
// creature's kill, a capture, a completed quest, a visit, a structure's action bare and by scene, a
// craft, the dog's heal and a key a dialogue script raises; and a quest its claimer's dialogue hands in.
TEST_F(ContentValidatorTest, StatisticsTheGameRaisesAndQuestsTheClaimerHandsInPass) {
    // The counterpart to the statistic and claimer cases above: it guards against the check
    // refusing too much. Player.Kill.Walker passes where Kill.Walker is refused, and
    // Forest.Action.FellingTrees passes where Nowhere.Action.FellingTrees is refused.
    ContentCopy copy;
    // Fixture.Counter in the list below is a name no table knows. It passes because this script
    // sets it, so the check has to gather statistics from the scripts too.
    copy.AddScript("Fixture", "## Fixture\n== Start ==\n~{SetStatistic(\"Fixture.Counter\")}\nHi.\n-> Bye. | End"
                              "\n-> Later. | End\n===\n");
    const std::vector<std::string> raised{"Player.Kill.Walker",
                                          "Player.Kill.Walker.Weak",
                                          "Player.Kill.City.Walker",
                                          "Player.Kill.TargetType.Mutant",
                                          "Player.Kill.TargetType.City.Nest",
                                          "Player.Kill.Type.City.Melee",
                                          "Dog.Kill.Wolf",
                                          "Player.Capture.Walker.Weak",
                                          "Quest.Complete.Quest.7",
                                          "Location.Visited.Base",
                                          "Action.FellingTrees",
                                          "Forest.Action.FellingTrees",
                                          "Crafted.Blueprint.Rope",
                                          "DogHealing",
                                          "Fixture.Counter"};
    // One quest per key, with ids Quest.Fixture.0 to Quest.Fixture.14, so a refused key can be
    // traced to its quest in the failure message and no id is used twice. The claimed quest below
    // has the plain id Quest.Fixture.
    for (std::size_t i = 0; i < raised.size(); ++i)
        AddQuest(copy, CountingQuest("Quest.Fixture." + std::to_string(i), raised[i]));
    AddHandIn(copy, "Dider", "Quest.Fixture");
    AddQuest(copy, ClaimedQuest("Dider"));
    const std::vector<ContentProblem> added = Added(copy.Check(), ShippedProblems());
    EXPECT_TRUE(added.empty()) << "added:" << Describe(added);
}

// A table that does not load is a problem of that file, and the other tables are still checked.
TEST_F(ContentValidatorTest, ATableThatDoesNotLoadIsReportedAndTheRestIsStillChecked) {
    ContentCopy copy;
    // The array is never closed, so this is not valid JSON. It goes through Write because Edit
    // always produces a well-formed document.
    copy.Write("quests/quests.json", "{\"Quests\": [");
    copy.Edit("stations/stations.json", [](Json& rows) {
        // The braces make an object from three name and value pairs, and the inner braces around
        // the one blueprint make an array with a single element.
        rows.push_back({{"Id", "Station.Fixture"}, {"Type", "Manufacture"}, {"Blueprints", {"Blueprint.Missing"}}});
    });
    const std::vector<ContentProblem> found = copy.Check();
    const auto quests = std::find_if(
        found.begin(), found.end(), [](const ContentProblem& problem) { return problem.File == "quests/quests.json"; });
    // The iterator is dereferenced in the next checks, so a missing problem has to end the test
    // here.
    ASSERT_NE(quests, found.end()) << Describe(found);
    // A file that does not load has no row to blame, so the row is empty and the problem stands
    // for the whole file.
    EXPECT_TRUE(quests->Row.empty());
    EXPECT_NE(quests->Message.find("does not load"), std::string::npos);
    // No quest row is checked, so none is reported beyond the file's own problem.
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const ContentProblem& problem) { return problem.File == "quests/quests.json"; }),
              1);
    // The broken station reference is still found, which shows that the failed quest table did not
    // end the check.
    EXPECT_NE(std::find_if(found.begin(), found.end(),
                           [](const ContentProblem& problem) { return problem.Row == "Station.Fixture"; }),
              found.end())
        << Describe(found);
}

// A table read from several files reports the one that stopped it.
TEST_F(ContentValidatorTest, ALoaderReadingSeveralFilesReportsTheOneThatStoppedIt) {
    ContentCopy copy;
    // The broken text is put into the cloth file while items.json beside it stays intact, so
    // blaming the item table's main file would be wrong.
    copy.Write("items/cloth.json", "[{]");
    const std::vector<ContentProblem> found = Added(copy.Check(), ShippedProblems());
    ASSERT_FALSE(found.empty());
    // Looks at the first problem alone. Losing a table may lead to further ones, and their number
    // is not fixed here.
    EXPECT_EQ(found.front().File, "items/cloth.json") << Describe(found);
    EXPECT_NE(found.front().Message.find("does not load"), std::string::npos);
}

// The behaviour trees and the store's rows are read as every table: a broken tree file or a store row
// given twice is a problem of its file, found before the game builds anything over them.
TEST_F(ContentValidatorTest, TheTreesAndTheStoreAreCheckedAsEveryTable) {
    // The first tree is valid JSON with a node kind that does not exist and the second does not
    // parse at all, so both ways of failing have to end as a problem of the file.
    const struct {
        const char* file;
        std::string text; // empty: a row of the file's first array given twice
    } cases[] = {
        {"trees/Ability.Roar.json", "{\"nodes\": [{\"kind\": \"NoSuchKind\"}]}"},
        {"trees/Ability.Ambush.json", "[{]"},
        {"store/products.json", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ContentCopy copy;
        if (c.text.empty()) {
            copy.Edit(c.file, [](Json& document) {
                Json& rows = document["ProductEntries"];
                // The first product is appended unchanged, so its id occurs twice. This stops the
                // table from loading, unlike a repeated daily reward day, which is reported on its
                // row.
                rows.push_back(rows[0]);
            });
        } else {
            copy.Write(c.file, c.text);
        }
        const std::vector<ContentProblem> found = Added(copy.Check(), ShippedProblems());
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().File, c.file) << Describe(found);
        EXPECT_NE(found.front().Message.find("does not load"), std::string::npos) << Describe(found);
        if (c.text.empty()) {
            // The other two cases have different reasons, so the cause is pinned for the repeated
            // row alone.
            EXPECT_NE(found.front().Message.find("duplicate id"), std::string::npos) << Describe(found);
        }
    }
}

// Missing compiled scripts or text tables are reported, not thrown.
TEST_F(ContentValidatorTest, MissingResourcesAreProblemsOfTheirTables) {
    // The shipped content is paired with an empty resources folder, so neither compiled scripts
    // nor text tables can be found. Check has to return normally; an exception would fail the
    // test.
    Support::Engine::TempFolder empty;
    const std::vector<ContentProblem> found =
        ContentValidator(GameplayVerbs()).Check(VARNHOLT_CONTENT_DIR, empty.Path());
    for (const char* file : {"dialogues/dialogues.json", "localization/texts.json"}) {
        EXPECT_NE(
            std::find_if(found.begin(), found.end(),
                         [file](const ContentProblem& problem) { return problem.File == file && problem.Row.empty(); }),
            found.end())
            << file << Describe(found);
    }
}

// At start a text key the tables lack is logged and the game goes on, the key shown in its place;
// every other problem, a script's verb or creature among them, refuses the start naming the whole
// path, the row and the field.
TEST_F(ContentValidatorTest, TheStartRefusesEveryProblemButAMissingText) {
    // Wraps one line in an otherwise valid script with the node Start, so the two refused cases
    // below differ in that line alone.
    const auto script = [](const std::string& line) {
        return "## Fixture\n== Start ==\n" + line + "\nHi.\n-> Bye. | End\n===\n";
    };
    {
        ContentCopy copy;
        copy.AddScript("Fixture", "## Fixture\n== Start ==\nHi. $Fixture_Line\n-> Bye. | End\n===\n");
        // Returning the summary means the start went on. The count is the total and not a
        // difference from the baseline, so exactly 1 also relies on the shipped content having no
        // problems.
        EXPECT_EQ(CheckContentAtStart(copy.Content(), copy.Resources()), "content check: 1 problem");
    }
    // Each refusal is the part of the message after the file's path. The path lies in a temporary
    // folder that changes with each copy, so it is put in front when comparing.
    const struct {
        std::string line;
        std::string refusal;
    } cases[] = {
        {"~{NoSuchVerb(1)}", R"(: row "Start": field "NoSuchVerb": calls the verb "NoSuchVerb", which the gameplay )"
                             "scenes' library does not bind"},
        {R"(~{NpcSetTeam("Nobody", "Enemy")})", R"(: row "Start": field "NpcSetTeam": names the creature "Nobody", )"
                                                "which npc/npcs.json does not list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ContentCopy copy;
        copy.AddScript("Fixture", script(c.line));
        try {
            (void)CheckContentAtStart(copy.Content(), copy.Resources());
            // Reached when nothing was thrown, and without it such a case would pass in silence.
            // An exception of another type is not caught below and fails the test as well.
            ADD_FAILURE() << "the start went on";
        } catch (const Platform::DataException& error) {
            // The whole message is compared, and the path is the full one under the copy's content
            // folder, where the check itself reports dialogues/Fixture.talmis.
            EXPECT_EQ(error.what(), "the content check refuses the content: " +
                                        (copy.Content() / "dialogues" / "Fixture.talmis").generic_string() + c.refusal);
        }
    }
    // The untouched content goes through the same entry point, so the refusals above come from the
    // added scripts.
    EXPECT_EQ(CheckContentAtStart(VARNHOLT_CONTENT_DIR, VARNHOLT_RESOURCES_DIR), "content check passed");
}

TEST(ContentProblemText, NamesFileRowAndFieldLeavingOutTheEmptyParts) {
    // The parts are joined with a colon and a space, and row and field are put in quotes. The
    // outer parentheses are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ((ContentProblem{"quests/quests.json", "Quest.A", "Next[0]", "names the quest \"B\""}.ToString()),
              "quests/quests.json: row \"Quest.A\": field \"Next[0]\": names the quest \"B\"");
    // With row and field empty, their labels disappear too and the file is followed directly by
    // the message. This is the form a table that does not load takes.
    EXPECT_EQ((ContentProblem{"quests/quests.json", "", "", "does not load"}.ToString()),
              "quests/quests.json: does not load");
}

} // namespace
