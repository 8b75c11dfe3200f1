// The content a run reads, checked across tables: every broken reference stops the load naming
// both files, the row and the field.

#include "composition/GameContent.h"
#include "character/CharacterDatabase.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/core/Exception.h"
#include "platform/physics/LayerTable.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "services/analytics/gdpr/GeoServiceSettings.h"
#include "services/analytics/wrappers/ProductAnalyticsSettings.h"
#include "support/engine/TempFolder.h"
#include "ui/framework/tweeneditor/TweenAnimationAssets.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Ecs::Bootstrap::GameContent;

// The loads in this file hand this address to GameContent::Load as the scene the start loads
// first. Expected messages further down spell it out again as "Loading": with a scenes.json that
// holds just "Main", the load must say that no row has the address "Loading". Changing the value
// here therefore means changing those messages as well.
constexpr std::string_view FirstScene = "Loading";

// A copy of the shipped content with one table replaced.
class GameContentTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so a test starts from its own copy and
    // its edits reach neither the shipped folder nor another test. The body may call Folder()
    // because _folder is a member and is constructed before the body runs.
    GameContentTest() {
        // Without the recursive option the copy takes just the files directly in the source
        // folder. The tables live in subfolders such as "npc" and "locations/City", so the option
        // is what brings them over.
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, Folder(), std::filesystem::copy_options::recursive);
    }

    // The copy sits one level below the temporary folder, so a test can remove the whole content
    // tree and make it again while the temporary folder itself stays in place.
    std::filesystem::path Folder() const { return _folder.Path() / "content"; }
    // The path spelled as the expected messages spell it. Most tests compare whole messages, so
    // the separators have to agree: generic_string() gives forward slashes on Windows too, as in
    // ".../content/npc/npcs.json".
    std::string File(const std::string& relative) const { return (Folder() / relative).generic_string(); }

    // Replaces the whole table. The file's folder has to exist already, because opening a stream
    // creates the file but no folders.
    void Write(const std::string& relative, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on disk before a following load opens the file. Binary mode keeps line ends
        // as given.
        std::ofstream(Folder() / relative, std::ios::binary | std::ios::trunc) << text;
    }

    // A fresh copy of the shipped content.
    void Reset() const {
        // The old tree goes first for two reasons: the copy below has no overwrite option and
        // would throw on the first file that is already there, and a file that just a test had
        // created would otherwise stay behind.
        std::filesystem::remove_all(Folder());
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, Folder(), std::filesystem::copy_options::recursive);
    }
    // The first from in the file made to; fails the test when the file has no from.
    void Edit(const std::string& file, const std::string& from, const std::string& to) const {
        // Binary mode on reading, matched by Write on writing, means that the bytes outside the
        // replaced stretch go back unchanged. It also lets a pattern holding a line break be
        // compared with the file's real bytes.
        std::ifstream shipped(Folder() / file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
        // The text is already in memory. Closing here means no reader is open on the path when
        // Write truncates it.
        shipped.close();
        const std::size_t at = text.find(from);
        // The check comes before the replace because std::string::replace throws when it is given
        // npos as its position. An ASSERT leaves just the function it stands in, and needs that
        // function to return void: after a failure here the calling test goes on with the
        // unchanged file, and its own comparison runs too.
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        // One occurrence is changed, the first, so a pattern has to be long enough to land on the
        // intended row. The Npc.Eva case shows how: it searches for the id together with
        // "StartLocation", since "Location.City" alone could match an earlier creature. The two
        // texts may differ in length.
        text.replace(at, from.size(), to);
        Write(file, text);
    }
    // One change against otherwise shipped content: what earlier cases edited is thrown away
    // first. To break two places at once, call Replace for the first and Edit for the second,
    // since a second Replace would undo the first.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        Reset();
        Edit(file, from, to);
    }

    // Turns the outcome of a load into a string, so that a table of cases can compare it with one
    // EXPECT_EQ. Just DataException is caught: another exception type passes through to GoogleTest
    // and fails the test. Called without an argument it passes an empty resources path; cases that
    // touch the dialogue list pass the build's resources.
    std::string LoadError(const std::filesystem::path& resources = {}) const {
        try {
            (void)GameContent::Load(Folder(), FirstScene, resources);
        } catch (const Platform::DataException& error) {
            // The message is returned whole, so callers can pin its exact wording, down to the row
            // number and the way a value is printed.
            return error.what();
        }
        // Stands for a load that was accepted. In a failed comparison it shows at once that
        // nothing was refused, and one incident case expects it on purpose.
        return "(loaded)";
    }

private:
    // Held by the fixture so that the folder lives as long as the test. The helpers are const
    // although they rewrite tables, because they change files on disk and not this member.
    Support::Engine::TempFolder _folder;
};

// Three loads of the same shipped content that differ in the resources argument: the build's
// folder, none, and a folder without the scripts. It reads VARNHOLT_CONTENT_DIR directly instead
// of the fixture's copy, since it edits no table.
TEST_F(GameContentTest, TheDialogueScriptsComeFromTheBuildsResourcesAndWithoutThemThereAreNone) {
    const GameContent built = GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene, VARNHOLT_RESOURCES_DIR);
    // A reference reached through built, which is a named local so that the content outlives the
    // checks that use it.
    const Dialogs::DialogsDatabase& dialogues = *built.Project.Dialogues;
    // One compiled script per listed name, in list order, and the open-dialogue entries.
    ASSERT_EQ(dialogues.Dialogs.size(), 5u);
    // The count above would also hold for five names without contents. Data that is not empty
    // shows that a compiled script was read for each name.
    for (const auto& script : dialogues.Dialogs) EXPECT_FALSE(script.Data.empty());
    // An entry is looked up by the name a dialogue is opened with, and its Script names the
    // compiled script, which can be a different word: "Quest.City.Ellie" leads to "Ellie", and
    // "CityFinalDialogue" to "City". The cases with "Ghost" as Script and as Node further down
    // break this same entry.
    EXPECT_EQ(dialogues.GetDialog("Quest.City.Ellie").Script, "Ellie");
    EXPECT_EQ(dialogues.GetDialog("CityFinalDialogue").Script, "City");

    // Leaving the resources out is accepted and gives two empty lists. That is why tests that are
    // not about dialogues or text tables can load without them.
    const GameContent bare = GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene);
    EXPECT_TRUE(bare.Project.Dialogues->Dialogs.empty());
    EXPECT_TRUE(bare.Project.Dialogues->OpenDialogList.empty());

    // A listed script the resources lack stops the load.
    Support::Engine::TempFolder empty;
    // A folder is given here, unlike in the load above, so the listed scripts are looked for.
    // EXPECT_THROW accepts Platform::Exception and types derived from it, so this pins the refusal
    // and not its wording.
    EXPECT_THROW((void)GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene, empty.Path()), Platform::Exception);
}

// The baseline for the tests that change one value. If the shipped tables themselves stop loading,
// those tests can report that error instead of the one they expect, so look at this result first
// when many of them fail together.
TEST_F(GameContentTest, TheShippedContentLoads) {
    const GameContent content = GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene);
    EXPECT_FALSE(content.Scenes.empty());
    EXPECT_FALSE(content.SceneList->List.empty());
    EXPECT_NE(content.Project.Characters->Find("Player"), nullptr);
    // The index itself is pinned, not just the presence of the name, because layer masks are built
    // from the number.
    EXPECT_EQ(content.Layers.NameToLayer("Buildings"), 8);
    // Tests a single bit of the mask: 1u << 2 is 4, and a result of 0 means that layer 2 is left
    // out of the default raycast. The other layers are not checked here.
    EXPECT_EQ(content.Layers.DefaultRaycastLayers() & (1u << 2), 0u);
    EXPECT_FALSE(content.Project.Inventory->Items().empty());
    EXPECT_NE(content.Project.Impulses, nullptr);
    EXPECT_FALSE(content.Project.ItemIcons->Icons.empty());
    EXPECT_FALSE(content.Project.Icons->Icons.empty());
    EXPECT_NE(content.Project.Projectiles->Find(Ecs::Combat::ProjectileId("Bullet")), nullptr);
    EXPECT_FALSE(content.Project.OptionsLinks->Policy.empty());
    EXPECT_FALSE(content.Project.OptionsLinks->Terms.empty());
    EXPECT_NE(content.Project.TweenAnimations->Find("DropboxReward.Show"), nullptr);
    // The shipped build knows no geo service; the SDK reports crashes and asks consent to send.
    EXPECT_EQ(content.Project.GeoService->BaseUrl, "");
    // This is 65536 bytes. The value has to be positive: a table that sets the field to 0 is
    // refused, as the analytics test below shows.
    EXPECT_EQ(content.Project.GeoService->MaxBodyBytes, 64u * 1024u);
    EXPECT_TRUE(content.Project.ProductAnalytics->ExceptionsReporting);
    EXPECT_FALSE(content.Project.ProductAnalytics->StatisticsSending);
}

// A location's plan is read with the game's kinds: its cages become cage structures.
TEST(GameContentPlanKinds, ACageObjectOfAPlanIsReadAsTheConvoysCage) {
    // The plan is given as text, so no content folder is needed and the test can do without the
    // fixture.
    const std::string text = R"({"Outdoor": {"Objects": [
      {"Kind": "Cage", "Name": "Cage1", "Settings": {"Radius": 3, "RadarIcon": "Radar.Cage"}}]}})";
    // A default-built table is enough, since this plan names no layer.
    const Platform::Physics::LayerTable layers;
    // The kinds go in as an argument of Parse, so the reader gets the game's own set from
    // GameContent::PlanKinds(). The file name is passed along with the text and no such file has
    // to exist.
    const Ecs::Structures::PlanContent plan =
        Ecs::Structures::PlanContent::Parse(text, "Convoy.plan.json", layers, GameContent::PlanKinds());
    // Fatal on purpose: the next line reads element 0, which an empty list does not have.
    ASSERT_EQ(plan.OutdoorObjects.size(), 1u);
    EXPECT_EQ(plan.OutdoorObjects[0].Kind, Ecs::Structures::EStructureType::Cage);
    const auto& kinds = plan.Kinds;
    // Asks whether some kind can make a cage and does not rely on its place in the list, so adding
    // or reordering kinds leaves the test valid.
    EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [](const Ecs::Structures::IPlanKinds* kind) {
        return kind->MakesStructure(Ecs::Structures::EStructureType::Cage);
    }));
}

// The message is searched for two parts, the file and the reason, instead of being compared whole,
// so text around them may change. A table that is wrongly accepted fails both checks, because
// "(loaded)" contains neither part.
TEST_F(GameContentTest, TheAnalyticsSettingsRefuseWhatTheyDoNotKnow) {
    const struct {
        // Path below the content folder. It is used twice: to write the table, and through File()
        // to find the full path in the message.
        const char* file;
        // The complete new table, not an edit of the shipped one, so a field left out here is
        // missing for the load.
        const char* text;
        // A part of the expected message: the field's name and what was expected of it.
        const char* why;
    } cases[] = {
        {"startup/geo_service.json", R"({"BaseUrl": 5})", "field \"BaseUrl\": expected string"},
        {"startup/geo_service.json", R"({"MaxBodyBytes": 0})",
         "field \"MaxBodyBytes\": expected a positive byte count"},
        {"startup/geo_service.json", R"({"Base": "http://a.example"})", "field \"Base\": unknown field"},
        {"startup/product_analytics.json", R"({"Logs": "yes"})", "field \"Logs\": expected boolean"},
    };
    for (const auto& c : cases) {
        Write(c.file, c.text);
        const std::string error = LoadError();
        EXPECT_NE(error.find(File(c.file)), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // Leaves an empty object in place of the refused text. The cases move from one settings
        // file to the other, and without this the last one would run with the broken
        // geo_service.json still there and could be answered with that file's error.
        Write(c.file, R"({})");
    }
}

// Each case leaves out or spoils a page and expects the complaint about the first bad one. With
// "Terms" alone, both "Policy" and "AndroidSubscriptions" are missing and "Policy" is reported;
// once "Terms", "Policy" and "Discord" are given, the complaint moves on to
// "AndroidSubscriptions".
TEST_F(GameContentTest, TheOptionsLinksNeedEveryPageAddress) {
    // Worked out inside the test because the path depends on the fixture's temporary folder, so it
    // cannot be a constant.
    const std::string file = File("ui/options_links.json");
    const struct {
        const char* text;
        // A std::string and not a literal like the text beside it, since it begins with the path
        // of the temporary folder.
        std::string error;
    } cases[] = {
        {R"(["https://a.example"])", file + ": expected an object, found array"},
        {R"({"Terms": "https://a.example"})", file + ": field \"Policy\": expected a page address, found nothing"},
        {R"({"Terms": "", "Policy": "https://a.example"})",
         file + ": field \"Terms\": expected a page address, found an empty string"},
        {R"({"Terms": 7, "Policy": "https://a.example"})",
         file + ": field \"Terms\": expected a page address, found integer"},
        {R"({"Terms": "https://a.example", "Policy": "https://a.example", "Discord": "https://a.example"})",
         file + ": field \"AndroidSubscriptions\": expected a page address, found nothing"},
    };
    for (const auto& c : cases) {
        // No reset is needed between the cases: they all replace this one file from start to end,
        // so nothing of the previous text remains.
        Write("ui/options_links.json", c.text);
        EXPECT_EQ(LoadError(), c.error) << c.text;
    }
}

// Replaces a whole table for each case. The rows that the new text leaves out can break other
// references too, and the expected message is the one the load reports first. A scenes.json with
// just "Main" also loses "City", which the shipped locations name, yet the missing "Loading" is
// what must be reported. Changing the order of the checks can therefore change these expectations.
TEST_F(GameContentTest, EveryBrokenReferenceNamesBothFilesTheRowAndTheField) {
    const std::string locations = "locations/locations.json";
    const std::string sceneList = "scenes/scene_list.json";
    const std::string scenes = "scenes/scenes.json";
    const std::string characters = "characters/characters.json";
    const std::string startingInventory = "startup/starting_inventory.json";
    const std::string containerSettings = "startup/container_settings.json";
    struct Case {
        // The table that is replaced, which need not be the one the message blames. Taking the
        // "Backpack" cells out of container_settings.json is reported for the bag's row in
        // cloth.json, and dropping "Projectile.Blade" from projectiles.json for the knife in
        // weapons.json.
        std::string file;
        std::string text;
        // The exact text expected. Rows and list elements are counted from 0, so
        // "All[0].Ingredients[1].Item" is the second ingredient of the first container.
        std::string message;
    };
    // Built at run time, as the messages contain full paths. Where a reference leads into another
    // table, both paths appear: first the table that holds the reference, then the one that lacks
    // the row.
    const Case cases[] = {
        // The location a new game starts in: missing, on an unknown or a manager scene, not listed.
        {locations, R"([{"Id": "Location.Base", "Scene": "Base"}])",
         File(locations) + R"(: no row has the id "Location.City", the location a new game starts in)"},
        {locations, R"([{"Id": "Location.City", "Scene": "Town"}])",
         File(locations) + R"(: row [0] (id "Location.City"), field "Scene": names the scene "Town", which )" +
             File(scenes) + " does not describe"},
        {locations, R"([{"Id": "Location.City", "Scene": "Main"}])",
         File(locations) + R"(: row [0] (id "Location.City"), field "Scene": names the scene "Main", which )" +
             File(scenes) + R"( describes as a "Gameplay" scene, not a "Location" scene)"},
        {locations, R"([{"Id": "Location.City", "Scene": "City"}, {"Id": "Location.Base", "Scene": "Loading"}])",
         File(locations) + R"(: row [1] (id "Location.Base"), field "Scene": names the scene "Loading", which )" +
             File(scenes) + R"( describes as a "Loading" scene, not a "Location" scene)"},
        {sceneList, R"([{"Scene": "Base", "Manager": "Main"}])",
         File(locations) + R"(: row [0] (id "Location.City"), field "Scene": the scene "City" has no row in )" +
             File(sceneList) + ", so a new game could not load the location it starts in"},
        // Each scene list row: a described location scene under a described manager scene.
        {sceneList, R"([{"Scene": "City", "Manager": "Main"}, {"Scene": "Nowhere", "Manager": "Main"}])",
         File(sceneList) + R"(: row [1] (id "Nowhere"), field "Scene": names the scene "Nowhere", which )" +
             File(scenes) + " does not describe"},
        {sceneList, R"([{"Scene": "City", "Manager": "Base"}])",
         File(sceneList) + R"(: row [0] (id "City"), field "Manager": names the scene "Base", which )" + File(scenes) +
             R"( describes as a "Location" scene, not a manager scene ("Gameplay" or "Map"))"},
        {sceneList, R"([{"Scene": "City"}, {"Scene": "Forest", "Manager": "Gone"}])",
         File(sceneList) + R"(: row [1] (id "Forest"), field "Manager": names the scene "Gone", which )" +
             File(scenes) + " does not describe"},
        {sceneList, R"([{"Scene": "City"}, {"Scene": "City", "Manager": "MapManager"}])",
         File(sceneList) + R"(: row [1] (id "City"), field "Scene": duplicate id, first in row [0])"},
        // The scene the start loads first, of the kind that starts the project container.
        {scenes, R"([{"Address": "Main", "Kind": "Gameplay"}])",
         File(scenes) + R"(: no row has the address "Loading", the scene the start loads first)"},
        {scenes, R"([{"Address": "Loading", "Kind": "Gameplay"}])",
         File(scenes) +
             R"(: row [0] (id "Loading"), field "Kind": the start loads this scene first, so it must be a "Loading" scene, found "Gameplay")"},
        // The player's own sheet.
        {characters, R"({"Characters": [{"Id": "Walker", "Character": [{"Level": 1, "HealthMaximum": 5}]}]})",
         File(characters) + R"(: field "Characters": no character has the id "Player", whose sheet the player gets)"},
        // The items a starting set gives, and the cells of every bag.
        {startingInventory,
         R"([{"Id": "Default", "All": [{"Container": 7, "Ingredients": [{"Item": "Bread", "Quantity": 1}, {"Item": "Ghost", "Quantity": 1}]}]}])",
         File(startingInventory) +
             R"(: row [0] (id "Default"), field "All[0].Ingredients[1].Item": names the item "Ghost", which )" +
             File("items/items.json") + " does not list"},
        {containerSettings, R"([{"Id": "Pockets", "Products": [{"Type": "Cell", "Quantity": 4}]}])",
         File("items/cloth.json") + R"(: row [0] (id "Backpack"), field "TypeId": a bag has its cells in )" +
             File(containerSettings) + ", which has no row of its id"},
        // The projectile kind of every weapon.
        {"combat/projectiles.json", R"([{"Id": "Bullet"}, {"Id": "Projectile.Punch"}, {"Id": "Projectile.Bullet"}])",
         File("items/weapons.json") +
             R"(: row [1] (id "RustyKnife"), field "Projectile": names the projectile "Projectile.Blade", which )" +
             File("combat/projectiles.json") + " does not list"},
    };
    for (const Case& c : cases) {
        // The cases write different files, so the broken table of the previous case has to go
        // before the next one is written. Otherwise the load could stop at the old fault and
        // report that.
        std::filesystem::remove_all(Folder());
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, Folder(), std::filesystem::copy_options::recursive);
        Write(c.file, c.text);
        // The file and the new text are printed on failure, because one line serves the whole list
        // and would not show which case went wrong.
        EXPECT_EQ(LoadError(), c.message) << c.file << ": " << c.text;
    }
}

// A reference that runs from a scene's settings to the list of settings assets. The table is
// edited by hand here, with the shipped file as the source and the fixture's copy as the target.
TEST_F(GameContentTest, ASceneNamingAnUndescribedSettingsAssetStopsTheLoad) {
    const std::string scenes = "scenes/scenes.json";
    std::ifstream shipped(std::filesystem::path(VARNHOLT_CONTENT_DIR) / scenes, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    // The quotes belong to the pattern, so a longer name that merely contains this one does not
    // match.
    const std::string named = R"("GameplayUiPrefabs")";
    // Stops the test if the shipped table no longer names this asset. The replace below would
    // otherwise be given npos and throw.
    ASSERT_NE(text.find(named), std::string::npos);
    // Changes the first place that names the asset, which is why the expected message points at
    // row [1], "Main".
    text.replace(text.find(named), named.size(), R"("Nowhere")");
    Write(scenes, text);
    EXPECT_EQ(LoadError(), File(scenes) + R"(: row [1] (id "Main"), field "Settings": names the settings asset )" +
                               R"("Nowhere", which )" + File("scenes/settings_assets.json") + " does not describe");
}

// One value of a shipped table changed: an unknown location or item, or a length of time that is
// negative, or 0 where it must last, stops the load naming the file, the row and the field. The
// shipped tables hold 0 where it means "at once" (a dialogue's "Delay"), and load.
TEST_F(GameContentTest, AnUnknownIdOrADurationOutOfRangeStopsTheLoad) {
    struct Case {
        // The table that is edited. The message can blame a table that points into it: renaming
        // the trade item "Currency.Energy" in store/products.json is reported for row [0] of
        // locations.json, whose "TravelCost" is paid in it.
        std::string file;
        // Has to match the shipped bytes exactly, spaces included. Two patterns in the list, one
        // for the convoy's settings row and one for a quest's "Conditions", run across a line
        // break and its indentation, so laying out those tables differently makes Edit fail with
        // "has no".
        std::string from;
        // Keeps the table well-formed JSON, so what gets refused is the value and not the syntax.
        // When the edit changes a row's own id, the message shows the new id: the preview row of
        // "Location.Mountain" is reported as row [3] with the id "Location.Moon".
        std::string to;
        // The whole message, or "(loaded)" where the edit has to be accepted, as with the id in
        // "NextIncidents" that is made empty.
        std::string message;
    };
    // The shared tail of many messages, and not tied to items: it also closes those about
    // locations and creatures. Quests and incidents that are not found end in "does not hold"
    // instead.
    const std::string items = " does not list";
    // The two limits are worded differently: "at least 0" accepts 0, while "above 0" refuses it,
    // so a booster's "Duration" fails at 0 and a bandage's fails first below it. How a number is
    // printed depends on the field as well: "ResetDuration" of -1 comes back as -1, but
    // "IdleDuration" of -2 as -2.0. Copy the form of the field concerned when adding a case.
    const Case cases[] = {
        {"npc/npcs.json", R"("Id": "Npc.Eva", "IsUnique": true, "StartLocation": "Location.City")",
         R"("Id": "Npc.Eva", "IsUnique": true, "StartLocation": "Location.Moon")",
         File("npc/npcs.json") + R"(: field "Additional[3].StartLocation" (id "Npc.Eva"): names the location )" +
             R"("Location.Moon", which )" + File("locations/locations.json") + items},
        {"tutorial/tutorial_steps.json", R"("Location.Forest")", R"("Location.Moon")",
         File("tutorial/tutorial_steps.json") + R"(: field "LocationsToCompleteTutorial[1]": names the location )" +
             R"("Location.Moon", which )" + File("locations/locations.json") + items},
        {"tutorial/tutorial_steps.json", R"("Name": "Location.MapWorld")", R"("Name": "Location.Moon")",
         File("tutorial/tutorial_steps.json") + R"(: field "Scenes[5].Name": names the location )" +
             R"("Location.Moon", which )" + File("locations/locations.json") + items},
        {"tutorial/tutorial_data.json", R"("Item": "Stone")", R"("Item": "Ghost")",
         File("tutorial/tutorial_data.json") + R"(: field "SearchLists[0].Items[1].Item": names the item "Ghost", )" +
             "which " + File("items/items.json") + items},
        {"locations/location_preview_settings.json", R"("Location.Mountain")", R"("Location.Moon")",
         File("locations/location_preview_settings.json") +
             R"(: row [3] (id "Location.Moon"), field "LocationId": names the location "Location.Moon", which )" +
             File("locations/locations.json") + items},
        {"rewards/play_time_rewards.json", R"("WaterBottle")", R"("Ghost")",
         File("rewards/play_time_rewards.json") +
             R"(: row [0] (id "PlayTime.First"), field "Rewards[2].ItemId": names the item "Ghost", which )" +
             File("items/items.json") + items},
        {"items/bonus_sets.json", R"("Backpack"])", R"("Ghost"])",
         File("items/bonus_sets.json") +
             R"(: row [0] (id "BonusSet.Scout"), field "Items[1]": names the item "Ghost", which )" +
             File("items/items.json") + items},
        {"locations/locations.json", R"("Tools": [{"Id": "Axe"}])", R"("Tools": [{"Id": "Ghost"}])",
         File("locations/locations.json") +
             R"(: row [0] (id "Location.City"), field "Presets[0].Tools[0].Id": names the item "Ghost", which )" +
             File("items/items.json") + items},
        {"locations/locations.json", R"("ResetDuration": 86400)", R"("ResetDuration": -1)",
         File("locations/locations.json") +
             R"(: row [0] (id "Location.City"), field "Presets[0].ResetDuration": expected a duration of at least 0, )" +
             "found -1"},
        {"npc/npcs.json", R"("IdleDuration": 2)", R"("IdleDuration": -2)",
         File("npc/npcs.json") +
             R"(: field "List[2].Settings[0].IdleDuration" (id "Wolf"): expected a duration of at least 0, found -2.0)"},
        {"store/products.json", R"({"Item": "Currency.Energy", "Quantity": 10})",
         R"({"Item": "Currency.Ghost", "Quantity": 10})",
         File("store/products.json") +
             R"(, ProductEntries: row [3] (id "Product.Energy.Refill"), field "Items[0].Item": names the trade item )" +
             R"("Currency.Ghost", which its "TradeItemEntries" do not list)"},
        {"items/boosters.json", R"("Duration": 600)", R"("Duration": 0)",
         File("items/boosters.json") +
             R"(: row [0] (id "Booster.Hammer"), field "Duration": expected a duration above 0, found 0)"},
        {"items/consumables.json", R"("Duration": 60)", R"("Duration": 0)",
         File("items/consumables.json") +
             R"(: row [1] (id "WaterBottle"), field "Effects[0].Duration": expected a duration above 0, found 0)"},
        {"items/consumables.json", R"("Duration": 5)", R"("Duration": -5)",
         File("items/consumables.json") +
             R"(: row [0] (id "Bandage"), field "Duration": expected a duration of at least 0, found -5)"},
        {"items/weapons.json", R"("ReloadTime": 1.5)", R"("ReloadTime": -1.5)",
         File("items/weapons.json") +
             R"(: row [2] (id "Pistol"), field "ReloadTime": expected a duration of at least 0, found -1.5)"},
        {"items/impulses.json", R"("Duration": 0.35)", R"("Duration": 0)",
         File("items/impulses.json") +
             R"(: row [1] (id "Impulse.Hit"), field "Duration": expected a duration above 0, found 0.0)"},
        {"structures/actions.json", R"("Duration": 4)", R"("Duration": -4)",
         File("structures/actions.json") +
             R"(, Actions: row [4] (id "Action.Burglar"), field "Actions[0].Duration": expected a duration of )" +
             "at least 0, found -4.0"},
        {"characters/characters.json", R"("AttackCooldown": 0.6)", R"("AttackCooldown": -0.6)",
         File("characters/characters.json") +
             R"( (character "Player"): row [0] (id 1), field "AttackCooldown": expected at least 0.0, found -0.6)"},
        {"dialogues/dialogues.json", R"("Delay": 0.5)", R"("Delay": -0.5)",
         File("dialogues/dialogues.json") +
             R"(, OpenDialogList: row [1] (id "Quest.Base.FirstFire"), field "Delay": expected a duration of at )" +
             "least 0, found -0.5"},
        {"locations/City/City.plan.json", R"("PauseTime": 2}])", R"("PauseTime": -2}])",
         File("locations/City/City.plan.json") +
             R"(: row Outdoor.Objects[9] ("Corner"): "Waypoint[1].PauseTime": expected a pause of at least 0 )" +
             "seconds, found -2.0"},
        {"locations/City/City.plan.json", R"("SpawnEveryTime": 30)", R"("SpawnEveryTime": -30)",
         File("locations/City/City.plan.json") +
             R"(: row Outdoor.Objects[11] ("Alley"): "SpawnEveryTime": expected a wait of at least 0 seconds, )" +
             "found -30.0"},
        // A gradient's key times are places along it, 0..1, not lengths.
        {"ui/style_config.json", R"("Time": 0.5)", R"("Time": -0.5)",
         File("ui/style_config.json") + R"(, field "TextGradient.ColorKeys": expected times in 0..1)"},
        // What quests, blueprints, creatures' loot, containers, exits and the map name.
        {"quests/quests.json", R"({"Item": "Wood", "Quantity": 5})", R"({"Item": "Ghost", "Quantity": 5})",
         File("quests/quests.json") +
             R"(, Quests: row [2] (id "Quest.Base.FirstFire"), field "Rewards[1].Item": names the reward "Ghost", )" +
             "which neither " + File("items/items.json") + " nor " + File("store/products.json") + " lists"},
        {"quests/quests.json", R"("Key": "Resource.Rope")", R"("Key": "Ghost")",
         File("quests/quests.json") +
             R"(, Quests: row [1] (id "Quest.Dider.Rope"), field "Conditions[0].Key": names the item "Ghost", which )" +
             File("items/items.json") + items},
        {"quests/quests.json", R"("ArrowLocation": "Location.Forest")", R"("ArrowLocation": "Location.Moon")",
         File("quests/quests.json") +
             R"(, Quests: row [2] (id "Quest.Base.FirstFire"), field "Conditions[0].ArrowLocation": names the )" +
             R"(location "Location.Moon", which )" + File("locations/locations.json") + items},
        {"quests/quests.json", R"("BlockedLocations": ["Location.City"])", R"("BlockedLocations": ["Location.Moon"])",
         File("quests/quests.json") +
             R"(, Quests: row [3] (id "Quest.City.Ellie"), field "BlockedLocations[0]": names the location "Location.Moon", )" +
             "which " + File("locations/locations.json") + items},
        {"building/buildings.json", R"({"Item": "Stone", "Quantity": 2})", R"({"Item": "Ghost", "Quantity": 2})",
         File("building/buildings.json") +
             R"(, Buildings: row [3] (id "Station.Workbench"), field "Ingredients[1].Item": names the item "Ghost", )" +
             "which " + File("items/items.json") + items},
        {"building/buildings.json", R"("Id": "Door.Wood")", R"("Id": "Door.Iron")",
         File("building/buildings.json") +
             R"(, Buildings: row [2] (id "Door.Iron"), field "Id": has no piece template)"},
        {"items/blueprints.json", R"("Tools": ["Axe"])", R"("Tools": ["Ghost"])",
         File("items/blueprints.json") +
             R"(: row [1] (id "Blueprint.Bandage"), field "Levels[0].Tools[0]": names the item "Ghost", which )" +
             File("items/items.json") + items},
        {"items/blueprints.json", R"({"Item": "Bandage", "Quantity": 2)", R"({"Item": "Ghost", "Quantity": 2)",
         File("items/blueprints.json") +
             R"(: row [1] (id "Blueprint.Bandage"), field "Levels[0].Result[0].Item": names the item "Ghost", which )" +
             File("items/items.json") + items},
        {"npc/npcs.json", R"("ItemId": "Food.RawMeat")", R"("ItemId": "Ghost")",
         File("npc/npcs.json") + R"(: field "Loot[1].Levels[0].Loot[0].ItemId" (id "Npc.Mutant"): names the item )" +
             R"("Ghost", which )" + File("items/items.json") + items},
        {"locations/City/City.containers.json", R"({"Id": "Planks", "Min": 1)", R"({"Id": "Ghost", "Min": 1)",
         File("locations/City/City.containers.json") +
             R"(: field "Presets[0].Containers[0].Items[1].Id" (id "Outdoor.Dumpster"): names the item "Ghost", )" +
             "which " + File("items/items.json") + items},
        {"locations/Base/Base.plan.json", R"("Destination": "Location.MapWorld")", R"("Destination": "Location.Moon")",
         File("locations/Base/Base.plan.json") +
             R"(: row Outdoor.Objects[4] ("ToMap"), field "Destination": names the location "Location.Moon", )" +
             "which " + File("locations/locations.json") + items},
        // The creatures quests, loot, containers and plans name, the quests a chain names, and what a
        // trip is paid in.
        {"quests/quests.json", R"("Claimer": "Dider")", R"("Claimer": "Ghost")",
         File("quests/quests.json") +
             R"(, Quests: row [0] (id "Quest.Dider.Meat"), field "Claimer": names the creature "Ghost", which )" +
             File("npc/npcs.json") + items},
        {"quests/quests.json", R"("Next": ["Quest.Dider.Rope"])", R"("Next": ["Quest.Ghost"])",
         File("quests/quests.json") +
             R"(, Quests: row [0] (id "Quest.Dider.Meat"), field "Next[0]": names the quest "Quest.Ghost", which )" +
             File("quests/quests.json") + " does not hold"},
        {"quests/quests.json", R"("Previous": "Quest.Dider.Meat")", R"("Previous": "Quest.Ghost")",
         File("quests/quests.json") +
             R"(, Quests: row [1] (id "Quest.Dider.Rope"), field "Previous": names the quest "Quest.Ghost", which )" +
             File("quests/quests.json") + " does not hold"},
        {"npc/npcs.json", R"({"Id": "Walker", "Levels")", R"({"Id": "Ghost", "Levels")",
         File("npc/npcs.json") +
             R"(: field "Loot[0].Id" (id "Ghost"): the loot of a creature that the table's "List" does not hold)"},
        {"locations/City/City.containers.json", R"([{"Id": "Npc.Mutant", "Minimum": 1)",
         R"([{"Id": "Ghost", "Minimum": 1)",
         File("locations/City/City.containers.json") +
             R"(: field "Presets[0].Creatures[0].List[0].Id" (id "Street"): names the creature "Ghost", which )" +
             File("npc/npcs.json") + items},
        {"locations/Base/Base.plan.json", R"("Npc": "Dider"})", R"("Npc": "Ghost"})",
         File("locations/Base/Base.plan.json") +
             R"(: row Outdoor.Objects[2] ("Dider"), field "Settings.Npc": names the creature "Ghost", which )" +
             File("npc/npcs.json") + items},
        {"locations/Base/Base.plan.json", R"("Settings": {"Unique": true, "Npc": "Dider"}})",
         R"("Children": [{"Kind": "Npc", "Id": "Ghost"}]})",
         File("locations/Base/Base.plan.json") +
             R"(: row Outdoor.Objects[2] ("Dider"), field "Children[0].Id": names the creature "Ghost", which )" +
             File("npc/npcs.json") + items},
        {"locations/City/City.plan.json", R"("NpcList": ["Walker"])", R"("NpcList": ["Ghost"])",
         File("locations/City/City.plan.json") +
             R"(: row Outdoor.Objects[11] ("Alley"), field "Children[2].NpcList[0]": names the creature "Ghost", )" +
             "which " + File("npc/npcs.json") + items},
        {"store/products.json", R"({"Id": "Currency.Energy", "Type": "Currency")",
         R"({"Id": "Currency.Ghost", "Type": "Currency")",
         File("locations/locations.json") +
             R"(: row [0] (id "Location.City"), field "TravelCost": a trip costs "Currency.Energy", which )" +
             File("store/products.json") + " does not list as a trade item"},
        // A dialogue opened by name opens a compiled script's scope at one of its nodes.
        {"dialogues/dialogues.json", R"("Script": "Ellie")", R"("Script": "Ghost")",
         File("dialogues/dialogues.json") +
             R"(, OpenDialogList: row [2] (id "Quest.City.Ellie"), field "Script": names the script "Ghost", which )" +
             "no compiled script has as its scope"},
        {"dialogues/dialogues.json", R"("Node": "QuestDone")", R"("Node": "Ghost")",
         File("dialogues/dialogues.json") +
             R"(, OpenDialogList: row [2] (id "Quest.City.Ellie"), field "Node": names the node "Ghost", which the )" +
             R"(script "Ellie" does not have)"},
        // An incident stands somewhere, chains to rows, gives quests that exist and has its kind's
        // settings row; the empty id ends a chain.
        {"incidents/incidents.json", R"("Locations": [{"IsPoint": false, "LocationId": "Location.City"}])",
         R"("Locations": [])",
         File("incidents/incidents.json") +
             R"(, Incidents: row [0] (id "Incident.Nest.City"), field "Locations": lists no place for the incident)"},
        {"incidents/incidents.json", R"("LocationId": "Location.City"}])", R"("LocationId": "Location.Moon"}])",
         File("incidents/incidents.json") +
             R"(, Incidents: row [0] (id "Incident.Nest.City"), field "Locations[0].LocationId": names the location )" +
             R"("Location.Moon", which )" + File("locations/locations.json") + items},
        {"incidents/incidents.json", R"({"Id": "Incident.Nest.City", "Type": "Failed")",
         R"({"Id": "Incident.Ghost", "Type": "Failed")",
         File("incidents/incidents.json") +
             R"(, Incidents: row [0] (id "Incident.Nest.City"), field "NextIncidents[1].Id": names the incident )" +
             R"("Incident.Ghost", which )" + File("incidents/incidents.json") + " does not hold"},
        {"incidents/incidents.json", R"({"Id": "Incident.Nest.City", "Type": "Failed")",
         R"({"Id": "", "Type": "Failed")", "(loaded)"},
        {"incidents/incidents.json", R"("Quests": [{"Id": "Quest.Incident.Nest.City")",
         R"("Quests": [{"Id": "Quest.Ghost")",
         File("incidents/incidents.json") +
             R"(, Incidents: row [0] (id "Incident.Nest.City"), field "Quests[0].Id": names the quest "Quest.Ghost", )" +
             "which " + File("quests/quests.json") + " does not hold"},
        {"incidents/incidents.json", R"({"Id": "Incident.Nest.City", "Npcs")", R"({"Id": "Incident.Other", "Npcs")",
         File("incidents/incidents.json") +
             R"(, Incidents: row [0] (id "Incident.Nest.City"), field "Id": is a nest without its row in )" +
             "NestIncidentSettings"},
        {"incidents/incidents.json", R"("IncidentType": "Nest")", R"("IncidentType": "MutantAttack")",
         File("incidents/incidents.json") +
             R"(, Incidents: row [0] (id "Incident.Nest.City"), field "Id": is a mutant attack without its row in )" +
             "MutantAttackIncidents"},
        // A convoy has its settings row, and every task its spawn row and a quest with conditions.
        {"incidents/incidents.json", R"({"Id": "Incident.Convoy",
     "SpawnData")",
         R"({"Id": "Incident.Other",
     "SpawnData")",
         File("incidents/incidents.json") +
             R"(, Incidents: row [2] (id "Incident.Convoy"), field "Id": is a convoy without its row in )" +
             "ConvoyIncidents"},
        {"incidents/incidents.json", R"({"Id": "Quest.Incident.Convoy.Pack", "CagesCount")",
         R"({"Id": "Quest.Incident.Convoy.Other", "CagesCount")",
         File("incidents/incidents.json") +
             R"(, Incidents: row [2] (id "Incident.Convoy"), field "Quests[1].Id": names the task )" +
             R"("Quest.Incident.Convoy.Pack", which has no SpawnData row in ConvoyIncidents)"},
        {"quests/quests.json",
         "\"Conditions\": [\n        {\"Key\": \"Player.Capture.Walker.Weak\", \"AdditionalValue\": \"Walker.Weak\", "
         "\"Type\": \"Statistics\", \"ValueKey\": \"Count\", \"Demand\": 1, \"IsBaseStep\": true}\n      ]",
         R"("Conditions": [])",
         File("incidents/incidents.json") +
             R"(, Incidents: row [2] (id "Incident.Convoy"), field "Quests[0].Id": names the task )" +
             R"("Quest.Incident.Convoy.Walkers", whose quest has no conditions)"},
        {"locations/MapWorld/MapWorld.map.json", R"("Id": "Location.Mountain")", R"("Id": "Location.Moon")",
         File("locations/MapWorld/MapWorld.map.json") +
             R"(, Locations: row [5] (id "Location.Moon"), field "Id": names the location "Location.Moon", which )" +
             File("locations/locations.json") + items},
        // A raid entry goes to a listed location whose scene installs the raid's systems.
        {"locations/raid_settings.json", R"("Location": "Raid.Camp")", R"("Location": "Raid.Moon")",
         File("locations/raid_settings.json") +
             R"(, Raids: row [0] (id "Raid.Camp"), field "Entries[0].Location": names the location "Raid.Moon", )" +
             "which " + File("locations/locations.json") + items},
        {"scenes/scenes.json", R"("Installers": ["RaidEcsInstaller",)", R"("Installers": ["RegularEcsInstaller",)",
         File("locations/raid_settings.json") +
             R"(, Raids: row [0] (id "Raid.Camp"), field "Entries[0].Location": names the location "Raid.Camp", )" +
             R"(whose scene "RaidCamp" )" + File("scenes/scenes.json") +
             R"( does not describe with the "RaidEcsInstaller" installer of a raid location)"},
    };
    for (const Case& c : cases) {
        // Many cases share a file, so the replacement text is added to tell them apart. The trace
        // is also attached to a failure raised inside Edit, which by itself would show just the
        // helper's line.
        SCOPED_TRACE(c.file + ": " + c.to);
        // Starts again from the shipped content, so each case has one edit and the reported error
        // belongs to it.
        Replace(c.file, c.from, c.to);
        // With the build's resources, so the dialogue list is read too.
        EXPECT_EQ(LoadError(VARNHOLT_RESOURCES_DIR), c.message);
    }
}

// A value that breaks its feature is refused at load with its file, row and field, before the game
// plays with it: counts, amounts, prices and rewards below 0, durations of no time, ids given twice
// in one table, ids that name nothing in the table they point into, and a place the map offers
// without its plan.
TEST_F(GameContentTest, AValueThatBreaksItsFeatureStopsTheLoad) {
    struct Case {
        // The table that is edited; the message names further files where the broken value points
        // into them, such as the arena's plan for an unknown spawn group.
        std::string file;
        // The first match is the one changed, so neighbouring fields are included where the value
        // alone is too common: "Coins": 10 is searched for together with the "Amount": 50 before
        // it.
        std::string from;
        // For a duplicate, a later row is given the id of an earlier one. Product row [1] becomes
        // "Pack.Coins.Small", and the message then reports row [1] and names row [0] as the first
        // holder.
        std::string to;
        // Compared in full, so the way a value is printed counts here too: a "Delay" of 0 in
        // sleep_config.json is shown as 0.0, while an incident's "Time" of 0 is shown as 0.
        std::string message;
    };
    // The text after the file name differs between checks, even for one table. An unlisted trade
    // item in products.json is reported above as ", ProductEntries: row [3]", but a negative
    // quantity here as ": ProductEntries: row [0]". Take the separator from a case of the same
    // check, not merely of the same file.
    const Case cases[] = {
        // Never negative.
        {"quests/quests.json", R"({"Item": "Currency.Coins", "Quantity": 50})",
         R"({"Item": "Currency.Coins", "Quantity": -50})",
         File("quests/quests.json") +
             R"(, Quests: row [0] (id "Quest.Dider.Meat"), field "Rewards[0].Quantity": expected at least 0, found -50)"},
        {"store/products.json", R"({"Item": "Currency.Coins", "Quantity": 500})",
         R"({"Item": "Currency.Coins", "Quantity": -100})",
         File("store/products.json") +
             R"(: ProductEntries: row [0] (id "Pack.Coins.Small"), field "Items[0].Quantity": expected at least 0, )"
             "found -100"},
        {"store/products.json", R"("Amount": 50, "Coins": 10)", R"("Amount": 50, "Coins": -10)",
         File("store/products.json") + R"(: DailyRewards: row [0], field "Coins": expected at least 0, found -10)"},
        {"quests/quests.json", R"("Grade": "Common", "Price": 1)", R"("Grade": "Common", "Price": -5)",
         File("quests/quests.json") +
             R"(, RadioQuestQueues: row [0] (id "Radio.Queue.1"), field "Chests[0].Price": expected at least 0, )"
             "found -5"},
        {"incidents/incidents.json", R"("CagesCount": 1)", R"("CagesCount": -1)",
         File("incidents/incidents.json") +
             R"(, ConvoyIncidents: row [0] (id "Incident.Convoy"), field "SpawnData[0].CagesCount": expected at )"
             "least 0, found -1"},
        {"incidents/incidents.json", R"("MutantsCount": 2)", R"("MutantsCount": -1)",
         File("incidents/incidents.json") +
             R"(, ConvoyIncidents: row [0] (id "Incident.Convoy"), field "SpawnData[0].MutantsCount": expected at )"
             "least 0, found -1"},
        {"building/buildings.json", R"("Amount": 50)", R"("Amount": -1)",
         File("building/buildings.json") +
             R"(: Buildings: row [0] (id "Platform.Wood"), field "Amount": expected at least 0, found -1)"},
        // Lasting.
        {"stations/sleep_config.json", R"("Delay": 240)", R"("Delay": 0)",
         File("stations/sleep_config.json") + R"(, field "Delay": expected more than 0, found 0.0)"},
        {"incidents/incidents.json", R"("Time": 86400)", R"("Time": 0)",
         File("incidents/incidents.json") +
             R"(, Incidents: row [0] (id "Incident.Nest.City"), field "Time": expected more than 0, found 0)"},
        // Given once.
        {"scenarios/scenarios.json", R"("Id": "Tutorial.Base.Arrival")", R"("Id": "Tutorial.Inventory")",
         File("scenarios/scenarios.json") + R"(, field "Scenarios[1].Id": duplicate id, first in row [0])"},
        {"tutorial/tutorial_data.json", R"("Id": "BaseSearchFirstLoot")", R"("Id": "BaseSearchLootTutorialStep")",
         File("tutorial/tutorial_data.json") + R"(, field "SearchLists[1].Id": duplicate id, first in row [0])"},
        {"store/products.json", R"("Id": "Pack.Coins.Advertise")", R"("Id": "Pack.Coins.Small")",
         File("store/products.json") +
             R"(: ProductEntries: row [1] (id "Pack.Coins.Small"), field "Id": duplicate id, first in row [0])"},
        // Naming a row elsewhere.
        {"quests/quests.json", R"({"Id": "Radio.Mining.Stone", "SwapProduct")",
         R"({"Id": "Quest.Dider.Meat", "SwapProduct")",
         File("quests/quests.json") +
             R"(, RadioQuestQueues: row [0] (id "Radio.Queue.1"), field "Quests[0].Id": names the quest )"
             R"("Quest.Dider.Meat", which the "RadioQuests" do not list)"},
        {"arena/arena.json", R"({"Name": "Arena.Spawn.North")", R"({"Name": "Arena.Spawn.Nowhere")",
         File("arena/arena.json") +
             R"(: Batches: row [0] (id "Arena.Batch.Walkers"), field "Waves[0].Entrances[0].Name": names the spawn )"
             R"(group "Arena.Spawn.Nowhere", which the arena's plan )" +
             File("locations/Arena/Arena.plan.json") + " does not have"},
        {"offers/stashes.json", R"("LootBox.Stash.Base.Stone")", R"("LootBox.Stash.Nothing")",
         File("offers/stashes.json") +
             R"(: Stashes: row [0] (id "Stash.Base"), field "Slots[0]": names the loot box "LootBox.Stash.Nothing", )"
             "which " +
             File("store/products.json") + R"( does not list in its "LootBoxEntries")"},
        {"locations/Base/Base.plan.json", R"({"Stash": "Stash.Base"})", R"({"Stash": "Stash.Nowhere"})",
         File("locations/Base/Base.plan.json") +
             R"(: row Outdoor.Objects[9] ("Stash"), field "Settings.Stash": names the stash "Stash.Nowhere", which )" +
             File("offers/stashes.json") + " does not list"},
        {"scenarios/scenarios.json", R"("Locations": ["Location.Base", "Location.MapWorld"])",
         R"("Locations": ["Location.Base", "Location.Moon"])",
         File("scenarios/scenarios.json") +
             R"(: field "Scenarios[0].Locations[1]" (id "Tutorial.Inventory"): )"
             R"(names the location "Location.Moon", which )" +
             File("locations/locations.json") + " does not list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.to);
        Replace(c.file, c.from, c.to);
        // The build's resources go in as in the test above, so the dialogue list is read with
        // these cases as well.
        EXPECT_EQ(LoadError(VARNHOLT_RESOURCES_DIR), c.message);
    }
    // Each list of play-time rewards is given once.
    Replace("rewards/play_time_rewards.json", R"("PlayTimeRewards": [)",
            R"("PlayTimeRewards": [{"ListId": "PlayTime.First", "Rewards": []},)");
    // The extra list is inserted in front, which moves the shipped "PlayTime.First" from place 0
    // to place 1. The shipped list is thus the one reported as the duplicate, and the inserted one
    // counts as the first.
    EXPECT_EQ(LoadError(), File("rewards/play_time_rewards.json") +
                               R"(: list [1], field "ListId": duplicate id "PlayTime.First", first in list [0])");
    // A place the map offers that loads as a location is played from its plan.
    Reset();
    // The file is removed, not spoiled, so the message comes from the map's row that offers the
    // place and names the plan as missing. The reset before it clears the doubled reward list of
    // the previous check, which would stop the load by itself.
    std::filesystem::remove(Folder() / "locations" / "Forest" / "Forest.plan.json");
    EXPECT_EQ(LoadError(),
              File("locations/MapWorld/MapWorld.map.json") +
                  R"(, Locations: row [2] (id "Location.Forest"), field "Id": the location's scene "Forest" )"
                  "has no plan: " +
                  File("locations/Forest/Forest.plan.json") + " is missing");
    // A long value is cut in the message.
    const std::string longId(100000, 'x');
    // Puts the id of 100000 characters on a quest row. The replacement is joined from ordinary
    // literals because a variable cannot be spliced into a raw string.
    Replace("quests/quests.json", R"("Id": "Quest.Dider.Meat")", "\"Id\": \"" + longId + "\"");
    // Edit and not Replace: Replace would copy the shipped content afresh and lose the long id set
    // one line above.
    Edit("quests/quests.json", R"("Quantity": 50})", R"("Quantity": -50})");
    const std::string cut = LoadError();
    // The limit is far below the length of the id, so a message that quoted it whole could not
    // pass. The printed text is cut as well, to keep a failure from filling the log.
    EXPECT_LT(cut.size(), 1000u) << cut.substr(0, 1000);
    // The length check alone would also pass for "(loaded)", which is 8 characters long. Finding
    // the marker of a cut value shows that the load was refused and that the message was
    // shortened.
    EXPECT_NE(cut.find("more bytes)"), std::string::npos) << cut.substr(0, 1000);
}

// An empty content folder is named as such, not by the first table it lacks.
TEST_F(GameContentTest, AnEmptyContentFolderIsNamed) {
    std::filesystem::remove_all(Folder());
    // The folder is made again after its removal, so the case is a folder that exists and holds
    // nothing, not a missing one.
    std::filesystem::create_directories(Folder());
    EXPECT_EQ(LoadError(), "the content folder " + Folder().generic_string() + " is empty");
}

// The text tables the build wrote are read at load as the game reads them: a table missing, or a
// language's table with more rows than the keys, stops the load naming the table's file.
TEST_F(GameContentTest, ATextTableThatDoesNotReadStopsTheLoad) {
    // Separate from the fixture's folder: the content stays as shipped in this test, and just the
    // resources are damaged.
    Support::Engine::TempFolder resources;
    struct Case {
        // Shown in the trace. Two cases damage the same table in different ways, so the path would
        // not tell them apart.
        const char* name;
        // Path below the resources folder, without a file extension.
        std::string table;
        bool remove; // else a row is added
    };
    const Case cases[] = {
        {"the key table missing", "Localization/keys", true},
        {"the language's table missing", "Localization/english", true},
        {"a text more than the keys", "Localization/english", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path copy = resources.Path() / "resources";
        // Undoes the damage of the previous case, since the copy below refuses files that exist.
        // In the first round there is nothing to remove, and remove_all then simply returns 0.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(VARNHOLT_RESOURCES_DIR, copy, std::filesystem::copy_options::recursive);
        if (c.remove) {
            // remove returns false when there is no such file. The assertion therefore catches a
            // table that has been renamed or moved, instead of letting the case run without having
            // taken anything away.
            ASSERT_TRUE(std::filesystem::remove(copy / c.table));
        } else {
            // Appended after the shipped rows. The length 9 is the 8 characters of "one more" plus
            // the literal's terminating zero; streaming the bare literal would stop before that
            // zero and leave the byte out.
            std::ofstream(copy / c.table, std::ios::binary | std::ios::app) << std::string("one more", 9);
        }
        // The same marker that LoadError returns, so a damaged table that is accepted shows up as
        // "(loaded)" in the failure output.
        std::string error = "(loaded)";
        try {
            (void)GameContent::Load(Folder(), FirstScene, copy);
        } catch (const Platform::DataException& failure) {
            error = failure.what();
        }
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this asks whether the message begins with the given text. What follows the colon is left
        // open, because the three cases fail for different reasons.
        EXPECT_EQ(error.rfind((copy / c.table).generic_string() + ": the text table does not load: ", 0), 0u) << error;
    }
    // The shipped tables read.
    EXPECT_NO_THROW((void)GameContent::Load(Folder(), FirstScene, VARNHOLT_RESOURCES_DIR));
}

// Follows a reference between file types: a state in a machine under "fsm" names an ability tree,
// and the tree is looked for under "trees" as that name plus ".json".
TEST_F(GameContentTest, AnAbilityStateWhoseTreeIsNotShippedStopsTheLoad) {
    // The state machine is left as it is, so its state still names "Ability.Roar" after the file
    // is gone. The message has to give the machine's file, the state's number and name, and the
    // full path that was expected.
    std::filesystem::remove(Folder() / "trees" / "Ability.Roar.json");
    EXPECT_EQ(LoadError(), File("fsm/Fsm.MutantAlpha.json") + R"(: state 7 ("Roar") names the ability tree )" +
                               R"("Ability.Roar", whose file )" + File("trees/Ability.Roar.json") + " is missing");
}

} // namespace
