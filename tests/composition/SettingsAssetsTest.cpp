// The scenes' settings assets as content describes them: checked when read, made once per id, and
// what each of the game's object-template and interface installers binds when filled from content.

#include "composition/SettingsAssets.h"
#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "composition/GameContent.h"
#include "composition/GameplayPrefabsInstaller.h"
#include "composition/ManifestReading.h"
#include "composition/MapPrefabsInstaller.h"
#include "composition/PopupUiPrefabsInstaller.h"
#include "composition/ProjectContent.h"
#include "composition/ShippedSettingsAssetClasses.h"
#include "economy/store/purchase/PurchaseOverlay.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/Animator.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/ui/MapIconsPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Scenes::SettingsAssets;
using Platform::Di::TypeName;

// The path starts at the same content root that Project() loads, so the table and the project
// assets its rows name come from one content tree.
std::filesystem::path SettingsFile() {
    return std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scenes" / "settings_assets.json";
}

class SettingsAssetsTest : public ::testing::Test {
protected:
    // The content is read on the first call and kept in a function-local static, so the tests of
    // one run share a single load. It is handed out as const, and the assets built from it refer
    // to the same tables, which is what lets a test compare them by address.
    static const Ecs::Bootstrap::ProjectContent& Project() {
        static const Ecs::Bootstrap::ProjectContent project =
            Ecs::Bootstrap::ProjectContent::Load(VARNHOLT_CONTENT_DIR);
        return project;
    }
    // Returned by value and built anew on each call, so an asset made in one test is not carried
    // into the next. Identity checks therefore hold within one SettingsAssets object; a test that
    // compares two assets must make both from the same one.
    static SettingsAssets Shipped() {
        return SettingsAssets(SettingsAssets::Load(SettingsFile()),
                              Ecs::Bootstrap::GameContent::SettingsAssetsOf(Project()));
    }
    // The error of a settings table of one row besides the shipped popup asset.
    static std::string Error(const std::string& row) {
        // The two fixed rows take indexes 0 and 1, so the row under test is row [2], the index the
        // refusal cases look for. They also give it something to refer to: "PopupUiPrefabs" fits
        // the popup field, and "MapPrefabs" is a real asset of the wrong installer. The argument
        // must be one JSON object without a trailing comma.
        const std::string text =
            R"([{"Id": "PopupUiPrefabs", "Installer": "PopupUiPrefabsInstaller"},
                {"Id": "MapPrefabs", "Installer": "MapPrefabsInstaller"}, )" +
            row + "]";
        try {
            // Parsing and construction share the try block, so a refusal from either step is
            // reported alike. The object itself is dropped. An exception of another type is not
            // caught here and fails the calling test.
            SettingsAssets(SettingsAssets::Parse(text, "settings_assets.json"),
                           Ecs::Bootstrap::GameContent::SettingsAssetsOf(Project()));
        } catch (const Platform::DataException& error) {
            return error.what();
        }
        // Returning a marker instead of an empty text makes a wrongly accepted row readable in the
        // failure output.
        return "(accepted)";
    }
};

TEST_F(SettingsAssetsTest, EachShippedInstallerFilledFromContentBindsItsExistingRowsInListOrder) {
    SettingsAssets shipped = Shipped();
    const std::map<std::string, std::vector<std::string>> cases = CompositionTests::ShippedSettingsAssetClasses();
    // The map sets the order in which ids are visited; the order that is tested is the one inside
    // each expected list.
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(id);
        // A fresh container per id keeps one installer's bindings out of the next one's dump.
        Platform::Di::Container container{"Scene"};
        // A null here ends the whole test, not just this id, because the next line would install
        // it.
        ASSERT_NE(shipped.Make(id), nullptr);
        container.Install(shipped.Make(id));
        const std::vector<std::string> bound = CompositionTests::DumpedClasses(container);
        // Comparing vectors makes a moved or repeated class fail as well as a missing one. As an
        // EXPECT it lets the remaining ids run, so one run reports the differences of them all.
        EXPECT_EQ(bound, expected) << CompositionTests::ListDifference(bound, expected);
    }
    // An id without a row gives null rather than an exception, so callers have to check the
    // result.
    EXPECT_EQ(shipped.Make("Unknown"), nullptr);
}

TEST_F(SettingsAssetsTest, TheMapAndTheGameplayShareOnePopupAssetAndTheProjectsTables) {
    SettingsAssets shipped = Shipped();
    // The static casts make no runtime check: they rely on the content giving these two ids
    // exactly these installers.
    auto gameplay = std::static_pointer_cast<Ecs::GameplayPrefabsInstaller>(shipped.Make("GameplayPrefabs"));
    auto map = std::static_pointer_cast<Ecs::MapPrefabsInstaller>(shipped.Make("MapPrefabs"));
    // Shared pointers compare by address, so this holds only if the second Make returns the object
    // of the first.
    EXPECT_EQ(shipped.Make("GameplayPrefabs"), gameplay);
    // Kept as a reference, because the next checks compare addresses: an equal copy of the popup
    // asset would not pass.
    auto& popup = gameplay->AssetOf<Ecs::PopupUiPrefabsInstaller>("_popupUiPrefabsInstaller");
    EXPECT_EQ(&map->AssetOf<Ecs::PopupUiPrefabsInstaller>("_popupUiPrefabsInstaller"), &popup);
    // Reached through a field or by its own id, the popup asset must be the same object.
    EXPECT_EQ(shipped.Make("PopupUiPrefabs").get(), &popup);
    EXPECT_EQ(&gameplay->AssetOf<Plan::LocationsDatabase>("_locationsDatabase"),
              &map->AssetOf<Plan::LocationsDatabase>("_locationsDatabase"));
}

TEST_F(SettingsAssetsTest, AnExistingClassWithAnEmptyFieldStopsTheContainerBuildNamingBoth) {
    // The row has no "Fields", and that alone is accepted: this statement stands outside the try
    // block, so a refusal here would fail the test. The empty asset table is enough because the
    // row names no asset.
    SettingsAssets assets(
        SettingsAssets::Parse(R"([{"Id": "Ui", "Installer": "GameplayUiPrefabsInstaller"}])", "settings_assets.json"),
        {});
    Platform::Di::Container container{"Scene"};
    try {
        container.Install(assets.Make("Ui"));
        FAIL() << "installed with an empty field";
    } catch (const Platform::Exception& error) {
        const std::string message = error.what();
        // The message is searched for the two names rather than compared whole, so its wording may
        // change as long as the installer stays in brackets and the field in quotes.
        EXPECT_NE(message.find("[GameplayUiPrefabsInstaller]"), std::string::npos) << message;
        // The first of its empty fields in row order.
        EXPECT_NE(message.find("'_stashSlotsPanel'"), std::string::npos) << message;
    }
}

// The purchase cover's template animates: it is built on the clock the scenes give, and refuses to
// build before there is one rather than leave a cover that could never hide.
TEST_F(SettingsAssetsTest, ThePurchaseCoverTemplateBuildsOnTheScenesClockAndRefusesWithoutOne) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    // Declared after the engine because it is built on the engine's loop; locals are destroyed in
    // reverse order, so the clock goes first.
    Platform::Anim::AnimationClock clock{engine.loop};
    const auto& cover = Ecs::Scenes::GameInterfaceTemplates().at("Ui/PurchaseOverlay");

    Platform::Engine::SceneObject& early = engine.host.CreateObject("Early");
    // The empty braces give services without a clock. The refused build gets an object of its own,
    // so nothing it may have left behind can satisfy the checks on "Cover".
    EXPECT_THROW(cover(early, {}), Platform::Exception);

    Platform::Engine::SceneObject& object = engine.host.CreateObject("Cover");
    // The clock is the one service filled in, which shows that the cover needs no style table.
    cover(object, Ecs::Scenes::InterfaceServices{&clock});
    auto* animator = object.GetBehaviour<Platform::Anim::Animator>();
    ASSERT_NE(animator, nullptr);
    // Presence is tested apart from the value, so that a false below means a declared parameter
    // that is off, not one the template forgot.
    EXPECT_TRUE(animator->HasParameter(TradeImplementation::PurchaseOverlayWidget::VisibleParameter));
    EXPECT_FALSE(animator->GetBool(TradeImplementation::PurchaseOverlayWidget::VisibleParameter));
    EXPECT_NE(object.GetBehaviour<TradeImplementation::PurchaseOverlayWidget>(), nullptr);
}

// A station's level header colours its text from the style table the scenes give, and refuses to
// build without one rather than leave a header that throws on its first level.
TEST_F(SettingsAssetsTest, TheLevelHeaderTemplateColoursItsTextByTheScenesStyle) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    const auto& header =
        Ecs::Scenes::GameInterfaceTemplates().at(std::string(Stations::Ui::StationBlueprintLevelPanelAddress));
    Platform::Engine::SceneObject& early = engine.host.CreateObject("Early");
    EXPECT_THROW(header(early, {}), Platform::Exception);

    // The expected colour is read from this same shipped table further down, so changing the
    // colour in the content does not break the test.
    const Ui::Styles::StyleConfig& style = *Project().Styles;
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Header");
    // The services are filled by position, the clock first and the style second. The null clock
    // shows that the header does not depend on one.
    header(object, Ecs::Scenes::InterfaceServices{nullptr, &style});
    auto* view = object.GetBehaviour<Stations::Ui::StationBlueprintLevelPanelView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->LevelText.Get(), nullptr);
    ASSERT_NE(view->BlockIcon.Get(), nullptr);
    Ui::Styles::UiColoredBehaviour* colored = view->Colored.Get();
    ASSERT_NE(colored, nullptr);
    // Setting the colour through the behaviour and reading it from the label proves that the
    // template joined the two and handed on the style.
    colored->Set(Ui::Styles::ETextType::Red);
    EXPECT_EQ(view->LevelText.Get()->GetColor(), style.GetColor(Ui::Styles::ETextType::Red));

    // The row template lays four hidden tiles, each with its button, label, time and icon.
    Platform::Engine::SceneObject& rowObject = engine.host.CreateObject("Row");
    // Unlike the header, the row template builds with no services at all.
    Ecs::Scenes::GameInterfaceTemplates().at(std::string(Stations::Ui::StationBlueprintTilePanelAddress))(rowObject,
                                                                                                          {});
    auto* row = rowObject.GetBehaviour<Stations::Ui::StationBlueprintTilePanelView>();
    ASSERT_NE(row, nullptr);
    // The count is asserted first because the loop checks only the tiles it finds: a row with too
    // few would otherwise pass.
    ASSERT_EQ(row->Buttons.size(), Stations::Ui::StationTilesPerRow);
    for (const auto& tile : row->Buttons) {
        ASSERT_NE(tile.Get(), nullptr);
        EXPECT_FALSE(tile.Get()->Owner().ActiveSelf());
        EXPECT_NE(tile.Get()->Button.Get(), nullptr);
        EXPECT_NE(tile.Get()->Icon.Get(), nullptr);
    }
}

TEST_F(SettingsAssetsTest, ARowThatDoesNotFitItsInstallerIsRefusedNamingRowAndField) {
    const struct {
        const char* name;
        // The id is "X" in each case, so one expected row prefix serves the whole table.
        std::string row;
        // A fragment of the message, not all of it: the case of an asset of another class stops at
        // "holds a" and leaves the class name open. Item numbers count the pairs in "Fields" from
        // zero, so for a field given twice the error points at the second pair, item [1].
        const char* error;
    } cases[] = {
        {"an unknown installer", R"({"Id": "X", "Installer": "NoSuchInstaller"})",
         "field \"Installer\": unknown installer \"NoSuchInstaller\""},
        {"a field the installer does not hold", R"({"Id": "X", "Installer": "MapPrefabsInstaller",
          "Fields": [["_noSuchField", "Ui/CanvasProvider"]]})",
         "item [0]: MapPrefabsInstaller holds no field \"_noSuchField\""},
        {"a field given twice", R"({"Id": "X", "Installer": "MapPrefabsInstaller",
          "Fields": [["_locationsDatabase", "Locations"], ["_locationsDatabase", "Locations"]]})",
         "item [1]: \"_locationsDatabase\" is given twice"},
        {"a pair without its value", R"({"Id": "X", "Installer": "MapPrefabsInstaller",
          "Fields": [["_locationsDatabase"]]})",
         "item [0]: expected [field name, value]"},
        {"an unknown template", R"({"Id": "X", "Installer": "MapUiPrefabsInstaller",
          "Fields": [["_canvasProvider", "Ui/Nothing"]]})",
         "\"_canvasProvider\" holds a template; no template \"Ui/Nothing\""},
        {"an unknown asset", R"({"Id": "X", "Installer": "MapPrefabsInstaller",
          "Fields": [["_locationsDatabase", "Nowhere"]]})",
         "no asset \"Nowhere\""},
        {"an asset of another class", R"({"Id": "X", "Installer": "MapPrefabsInstaller",
          "Fields": [["_itemIconsDatabase", "Locations"]]})",
         "\"_itemIconsDatabase\" holds a"},
        {"a settings asset of another installer", R"({"Id": "X", "Installer": "GameplayPrefabsInstaller",
          "Fields": [["_popupUiPrefabsInstaller", "MapPrefabs"]]})",
         "\"MapPrefabs\" is a MapPrefabsInstaller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = Error(c.row);
        // Where the error lies and what it says are checked separately. A row that was wrongly
        // accepted fails both, since "(accepted)" contains neither text.
        EXPECT_NE(error.find("settings_assets.json: row [2] (id \"X\")"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The counterpart of the last refused case: same installer and field, but the value names row
    // [0], whose installer has the class the field holds. It shows that references between rows
    // are allowed and that the class decides. The installer's other fields stay empty, which is no
    // error until it is installed.
    EXPECT_EQ(Error(R"({"Id": "X", "Installer": "GameplayPrefabsInstaller",
                       "Fields": [["_popupUiPrefabsInstaller", "PopupUiPrefabs"]]})"),
              "(accepted)");
}

} // namespace
