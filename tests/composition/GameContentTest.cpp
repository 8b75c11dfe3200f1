// The content a run reads, checked across tables: every broken reference stops the load naming
// both files, the row and the field.

#include "composition/GameContent.h"
#include "character/CharacterDatabase.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "services/analytics/gdpr/GeoServiceSettings.h"
#include "services/analytics/wrappers/ProductAnalyticsSettings.h"
#include "support/engine/TempFolder.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Ecs::Bootstrap::GameContent;

constexpr std::string_view FirstScene = "Loading";

// A copy of the shipped content with one table replaced.
class GameContentTest : public ::testing::Test {
protected:
    GameContentTest() {
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, Folder(), std::filesystem::copy_options::recursive);
    }

    std::filesystem::path Folder() const { return _folder.Path() / "content"; }
    std::string File(const std::string& relative) const { return (Folder() / relative).generic_string(); }

    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(Folder() / relative, std::ios::binary | std::ios::trunc) << text;
    }

    std::string LoadError() const {
        try {
            (void)GameContent::Load(Folder(), FirstScene);
        } catch (const Platform::DataException& error) {
            return error.what();
        }
        return "(loaded)";
    }

private:
    Support::Engine::TempFolder _folder;
};

TEST_F(GameContentTest, TheDialogueScriptsComeFromTheBuildsResourcesAndWithoutThemThereAreNone) {
    const GameContent built = GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene, VARNHOLT_RESOURCES_DIR);
    const Dialogs::DialogsDatabase& dialogues = *built.Project.Dialogues;
    // One compiled script per listed name, in list order, and the open-dialogue entries.
    ASSERT_EQ(dialogues.Dialogs.size(), 3u);
    for (const auto& script : dialogues.Dialogs) EXPECT_FALSE(script.Data.empty());
    EXPECT_EQ(dialogues.GetDialog("Quest.City.Ellie").Script, "Ellie");

    const GameContent bare = GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene);
    EXPECT_TRUE(bare.Project.Dialogues->Dialogs.empty());
    EXPECT_TRUE(bare.Project.Dialogues->OpenDialogList.empty());

    // A listed script the resources lack stops the load.
    Support::Engine::TempFolder empty;
    EXPECT_THROW((void)GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene, empty.Path()), Platform::Exception);
}

TEST_F(GameContentTest, TheShippedContentLoads) {
    const GameContent content = GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene);
    EXPECT_FALSE(content.Scenes.empty());
    EXPECT_FALSE(content.SceneList->List.empty());
    EXPECT_NE(content.Project.Characters->Find("Player"), nullptr);
    EXPECT_EQ(content.Layers.NameToLayer("Buildings"), 8);
    EXPECT_EQ(content.Layers.DefaultRaycastLayers() & (1u << 2), 0u);
    EXPECT_FALSE(content.Project.Inventory->Items().empty());
    EXPECT_NE(content.Project.Impulses, nullptr);
    EXPECT_FALSE(content.Project.ItemIcons->Icons.empty());
    EXPECT_FALSE(content.Project.Icons->Icons.empty());
    EXPECT_NE(content.Project.Projectiles->Find(Ecs::Combat::ProjectileId("Bullet")), nullptr);
    EXPECT_FALSE(content.Project.OptionsLinks->Policy.empty());
    EXPECT_FALSE(content.Project.OptionsLinks->Terms.empty());
    // The shipped build knows no geo service; the SDK reports crashes and asks consent to send.
    EXPECT_EQ(content.Project.GeoService->BaseUrl, "");
    EXPECT_EQ(content.Project.GeoService->MaxBodyBytes, 64u * 1024u);
    EXPECT_TRUE(content.Project.ProductAnalytics->ExceptionsReporting);
    EXPECT_FALSE(content.Project.ProductAnalytics->StatisticsSending);
}

TEST_F(GameContentTest, TheAnalyticsSettingsRefuseWhatTheyDoNotKnow) {
    const struct {
        const char* file;
        const char* text;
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
        Write(c.file, R"({})");
    }
}

TEST_F(GameContentTest, TheOptionsLinksNeedEveryPageAddress) {
    const std::string file = File("ui/options_links.json");
    const struct {
        const char* text;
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
        Write("ui/options_links.json", c.text);
        EXPECT_EQ(LoadError(), c.error) << c.text;
    }
}

TEST_F(GameContentTest, EveryBrokenReferenceNamesBothFilesTheRowAndTheField) {
    const std::string locations = "locations/locations.json";
    const std::string sceneList = "scenes/scene_list.json";
    const std::string scenes = "scenes/scenes.json";
    const std::string characters = "characters/characters.json";
    const std::string startingInventory = "startup/starting_inventory.json";
    const std::string containerSettings = "startup/container_settings.json";
    struct Case {
        std::string file;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        // The location a new game starts in: missing, on an unknown or a manager scene, not listed.
        {locations, R"([{"Id": "Location.City", "Scene": "City"}])",
         File(locations) + R"(: no row has the id "Location.Base", the location a new game starts in)"},
        {locations, R"([{"Id": "Location.City", "Scene": "Town"}])",
         File(locations) + R"(: row [0] (id "Location.City"), field "Scene": names the scene "Town", which )" +
             File(scenes) + " does not describe"},
        {locations, R"([{"Id": "Location.City", "Scene": "Main"}])",
         File(locations) + R"(: row [0] (id "Location.City"), field "Scene": names the scene "Main", which )" +
             File(scenes) + R"( describes as a "Gameplay" scene, not a "Location" scene)"},
        {locations, R"([{"Id": "Location.City", "Scene": "City"}, {"Id": "Location.Base", "Scene": "Loading"}])",
         File(locations) + R"(: row [1] (id "Location.Base"), field "Scene": names the scene "Loading", which )" +
             File(scenes) + R"( describes as a "Loading" scene, not a "Location" scene)"},
        {sceneList, R"([{"Scene": "City", "Manager": "Main"}])",
         File(locations) + R"(: row [1] (id "Location.Base"), field "Scene": the scene "Base" has no row in )" +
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
        std::filesystem::remove_all(Folder());
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, Folder(), std::filesystem::copy_options::recursive);
        Write(c.file, c.text);
        EXPECT_EQ(LoadError(), c.message) << c.file << ": " << c.text;
    }
}

TEST_F(GameContentTest, ASceneNamingAnUndescribedSettingsAssetStopsTheLoad) {
    const std::string scenes = "scenes/scenes.json";
    std::ifstream shipped(std::filesystem::path(VARNHOLT_CONTENT_DIR) / scenes, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string named = R"("GameplayUiPrefabs")";
    ASSERT_NE(text.find(named), std::string::npos);
    text.replace(text.find(named), named.size(), R"("Nowhere")");
    Write(scenes, text);
    EXPECT_EQ(LoadError(), File(scenes) + R"(: row [1] (id "Main"), field "Settings": names the settings asset )" +
                               R"("Nowhere", which )" + File("scenes/settings_assets.json") + " does not describe");
}

TEST_F(GameContentTest, AnAbilityStateWhoseTreeIsNotShippedStopsTheLoad) {
    std::filesystem::remove(Folder() / "trees" / "Ability.Roar.json");
    EXPECT_EQ(LoadError(), File("fsm/Fsm.MutantAlpha.json") + R"(: state 7 ("Roar") names the ability tree )" +
                               R"("Ability.Roar", whose file )" + File("trees/Ability.Roar.json") + " is missing");
}

} // namespace
