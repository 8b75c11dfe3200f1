// The shipped scenes against the scene list: every row must name a described manager scene and a
// described location scene of the right kinds, or nothing is registered.

#include "composition/SceneRegistration.h"
#include "platform/core/Exception.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Scenes::SceneRegistration;

// The smallest useful list: one row that asks for the location scene "City" under the manager
// "Main". The cases below vary only the descriptions, so each error can be traced to one of these
// two names.
Ecs::Installers::ScenesDatabaseAsset CityInMain() {
    Ecs::Installers::ScenesDatabaseAsset list;
    list.List.push_back({Zelk::Scenes::SceneId("City"), "Main"});
    return list;
}

// Register compares the described scenes with the list before it accepts them. A manager may be of
// the kind "Gameplay" or "Map" and a location only of the kind "Location". A described scene that
// no row names, such as "Loading" in the first case, does no harm.
TEST(SceneRegistration, EveryRowNeedsADescribedManagerAndLocationOfTheRightKind) {
    struct Case {
        const char* name;
        const char* scenes;
        const char* error; // empty: registers
    };
    const std::vector<Case> cases = {
        {"both described",
         R"([{"Address": "Main", "Kind": "Gameplay"}, {"Address": "City", "Kind": "Location"},
             {"Address": "Loading", "Kind": "Loading"}])",
         ""},
        {"map manager", R"([{"Address": "Main", "Kind": "Map"}, {"Address": "City", "Kind": "Location"}])", ""},
        {"manager missing", R"([{"Address": "City", "Kind": "Location"}])",
         "names the manager scene \"Main\", which is not described"},
        {"location missing", R"([{"Address": "Main", "Kind": "Gameplay"}])",
         "names the location scene \"City\", which is not described"},
        {"manager is a level", R"([{"Address": "Main", "Kind": "Location"}, {"Address": "City", "Kind": "Location"}])",
         "names the manager scene \"Main\", which is a \"Location\" scene"},
        {"manager only loads", R"([{"Address": "Main", "Kind": "Loading"}, {"Address": "City", "Kind": "Location"}])",
         "names the manager scene \"Main\", which is a \"Loading\" scene"},
        {"location is a manager", R"([{"Address": "Main", "Kind": "Gameplay"}, {"Address": "City", "Kind": "Map"}])",
         "names the location scene \"City\", which is a \"Map\" scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has an engine of its own, so HasScene tells only what this case registered.
        Support::Startup::StartupEngine engine;
        // Parsing stands outside the try block because each of these tables is well formed by
        // itself. Only the comparison with the list can fail, and that happens in Register.
        const auto scenes = SceneRegistration::Parse(c.scenes, "scenes.json");
        // An empty error marks a case that has to succeed. It checks both scenes and skips the
        // failing branch.
        if (std::string(c.error).empty()) {
            EXPECT_NO_THROW(SceneRegistration::Register(engine.assets, scenes, CityInMain()));
            EXPECT_TRUE(engine.assets.HasScene("Main"));
            EXPECT_TRUE(engine.assets.HasScene("City"));
            continue;
        }
        try {
            SceneRegistration::Register(engine.assets, scenes, CityInMain());
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run and report.
            ADD_FAILURE() << "registered";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        // Registration is all or nothing. In "manager missing" the City is described correctly,
        // yet it must not be registered either, or the engine would be left with half a table.
        EXPECT_FALSE(engine.assets.HasScene("Main"));
        EXPECT_FALSE(engine.assets.HasScene("City"));
    }
}

// The kind is checked while parsing, before any scene list is involved. The good first row does
// not save the table, and the message has to give both the source name and the kind it did not
// know.
TEST(SceneRegistration, AnUnknownKindFailsTheTableNamingTheRow) {
    try {
        SceneRegistration::Parse(R"([{"Address": "Main", "Kind": "Gameplay"}, {"Address": "X", "Kind": "Level"}])",
                                 "scenes.json");
        ADD_FAILURE() << "parsed";
    } catch (const Platform::Exception& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("scenes.json"), std::string::npos) << text;
        EXPECT_NE(text.find("unknown kind \"Level\""), std::string::npos) << text;
    }
}

// A location names the installers its visit adds: known ones, each role once, the chapter last,
// records only with a template-record installer. A bad row fails the table, naming it.
TEST(SceneRegistration, ALocationsInstallersAreCheckedWhenTheTableLoads) {
    struct Case {
        const char* name;
        const char* city;  // the City row's fields after its kind
        const char* error; // empty: loads
    };
    // The accepted rows show the full order: the installer of the location's kind, then the
    // template records, then the chapter. None of them is compulsory. Each refused row breaks one
    // rule, for instance a second kind beside the first, or a record pair that lacks its asset
    // key.
    const std::vector<Case> cases = {
        {"kind, records and chapter",
         R"("Installers": ["CityEcsInstaller", "CityEcsPrefabsInstaller", "CityTutorialEcsInstaller"],
            "Prefabs": [["Turret", "TurretView"]])",
         ""},
        {"a kind alone", R"("Installers": ["RegularEcsInstaller"])", ""},
        {"nothing", R"("Objects": ["City"])", ""},
        {"an unknown installer", R"("Installers": ["CityInstaller"])",
         "field \"Installers\": unknown installer \"CityInstaller\""},
        {"two kinds", R"("Installers": ["CityEcsInstaller", "BaseEcsInstaller"])",
         "\"BaseEcsInstaller\" is a second installer of its kind"},
        {"two chapters", R"("Installers": ["CityTutorialEcsInstaller", "BaseTutorialEcsInstaller"])",
         "\"BaseTutorialEcsInstaller\" is a second installer of its kind"},
        {"the chapter before the kind", R"("Installers": ["CityTutorialEcsInstaller", "CityEcsInstaller"])",
         "\"CityEcsInstaller\" follows the chapter's installer"},
        {"records without their installer", R"("Installers": ["CityEcsInstaller"], "Prefabs": [["A", "B"]])",
         "field \"Prefabs\": the location names no template-record installer"},
        {"a record without its key", R"("Installers": ["CityEcsPrefabsInstaller"], "Prefabs": [["A"]])",
         "item [0]: expected [template name, asset key]"},
        {"a record of empty names", R"("Installers": ["CityEcsPrefabsInstaller"], "Prefabs": [["", "B"]])",
         "item [0]: expected [template name, asset key]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's fields are placed inside the City's row, after its kind. The Main row comes
        // first, so the City is row [1], counted from zero, and the messages below must say so.
        const std::string text = std::string(R"([{"Address": "Main", "Kind": "Gameplay"},
            {"Address": "City", "Kind": "Location", )") +
                                 c.city + "}]";
        // Accepted rows go on through Register as well, because installer names that parse must
        // also be usable when the scene is registered. Refused rows have to stop in Parse.
        if (std::string(c.error).empty()) {
            Support::Startup::StartupEngine engine;
            EXPECT_NO_THROW(SceneRegistration::Register(engine.assets, SceneRegistration::Parse(text, "scenes.json"),
                                                        CityInMain()));
            continue;
        }
        // Only the data exception is caught. An exception of an unrelated type would leave the
        // loop and fail the test.
        try {
            SceneRegistration::Parse(text, "scenes.json");
            ADD_FAILURE() << "parsed";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            // The message has to lead to the faulty row by source, index and id, since one bad row
            // refuses the whole table.
            EXPECT_NE(message.find("scenes.json: row [1] (id \"City\")"), std::string::npos) << message;
            EXPECT_NE(message.find(c.error), std::string::npos) << message;
        }
    }
}

// "CityEcsInstaller" is a known installer that a location may name, so in the first row it is the
// scene's kind that makes the table fail. The second row tries a "Map" manager with records.
TEST(SceneRegistration, OnlyALocationNamesInstallersOrRecords) {
    for (const char* manager : {R"({"Address": "Main", "Kind": "Gameplay", "Installers": ["CityEcsInstaller"]})",
                                R"({"Address": "Main", "Kind": "Map", "Prefabs": [["A", "B"]]})"}) {
        SCOPED_TRACE(manager);
        EXPECT_THROW(SceneRegistration::Parse(std::string("[") + manager + "]", "scenes.json"),
                     Platform::DataException);
    }
}

TEST(SceneRegistration, TheShippedLocationsHaveTheirKindAndChapter) {
    const auto scenes = SceneRegistration::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scenes" / "scenes.json");
    const std::map<std::string, std::vector<std::string>> expected{
        {"City", {"CityEcsInstaller", "CityEcsPrefabsInstaller", "CityTutorialEcsInstaller"}},
        {"Base", {"BaseEcsInstaller", "BaseEcsPrefabsInstaller", "BaseTutorialEcsInstaller"}},
        // The Forest's creatures and loot come from its own template records.
        {"Forest", {"RegularEcsInstaller", "RemoteEcsPrefabsInstaller", "ForestTutorialEcsInstaller"}},
    };
    // The scenes are found by address, so their order in the shipped table does not matter, and
    // neither do scenes that are not listed here.
    for (const auto& [address, installers] : expected) {
        const auto at = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.Address == address; });
        // This has to be an ASSERT: the next line reads through the iterator, and end() points at
        // nothing.
        ASSERT_NE(at, scenes.end()) << address;
        // The lists are compared whole and in order. An installer added, dropped or moved in the
        // shipped table has to be changed here too.
        EXPECT_EQ(at->Installers, installers) << address;
    }
}

TEST(SceneRegistration, TheShippedManagersAndLocationsNameTheirSettingsAssets) {
    const auto scenes = SceneRegistration::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scenes" / "scenes.json");
    // Both managers name "StorekeeperEcs" and then their own prefabs and UI prefabs, while a
    // location names only its UI prefabs. The comparison below takes in the order of the names.
    const std::map<std::string, std::vector<std::string>> expected{
        {"Main", {"StorekeeperEcs", "GameplayPrefabs", "GameplayUiPrefabs"}},
        {"MapManager", {"StorekeeperEcs", "MapPrefabs", "MapUiPrefabs"}},
        {"City", {"CityUiPrefabs"}},
        {"Base", {"BaseUiPrefabs"}},
        {"Forest", {"RegularUiPrefabs"}},
    };
    for (const auto& [address, settings] : expected) {
        const auto at = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.Address == address; });
        ASSERT_NE(at, scenes.end()) << address;
        EXPECT_EQ(at->Settings, settings) << address;
    }
}

TEST(SceneRegistration, ASettingsAssetThatCannotBeMadeStopsTheRegistrationNamingSceneAndAsset) {
    // A maker that knows no asset and returns null for any name. It stands beside an empty maker
    // in the loop below, and both must end in the same error.
    const Ecs::Scenes::SettingsAssetMaker none = [](std::string_view) { return nullptr; };
    // The asset is named once by the manager and once by the location, so neither kind of scene
    // can be registered with a settings asset that is missing.
    for (
        const char* scenes :
        {R"([{"Address": "Main", "Kind": "Gameplay", "Settings": ["Ui"]}, {"Address": "City", "Kind": "Location"}])",
         R"([{"Address": "Main", "Kind": "Gameplay"}, {"Address": "City", "Kind": "Location", "Settings": ["Ui"]}])"}) {
        SCOPED_TRACE(scenes);
        // Two tables with two makers give four runs. The second maker holds no function at all, so
        // Register must not simply call it.
        for (const auto& maker : {none, Ecs::Scenes::SettingsAssetMaker{}}) {
            // A new engine for each run keeps the scenes of one attempt from affecting the next.
            Support::Startup::StartupEngine engine;
            try {
                // The maker is the last argument, so the ones before it have to be written out.
                // The call with three arguments, used in the tests above, names no maker.
                SceneRegistration::Register(engine.assets, SceneRegistration::Parse(scenes, "scenes.json"),
                                            CityInMain(), Ecs::Scenes::MakeLocationInstaller, {}, nullptr, {}, maker);
                ADD_FAILURE() << "registered";
            } catch (const Platform::Exception& error) {
                EXPECT_NE(std::string(error.what()).find("names the settings asset \"Ui\", which could not be made"),
                          std::string::npos)
                    << error.what();
            }
        }
    }
    // A loading scene starts the project container only.
    EXPECT_THROW(
        SceneRegistration::Parse(R"([{"Address": "Loading", "Kind": "Loading", "Settings": ["Ui"]}])", "scenes.json"),
        Platform::DataException);
}

} // namespace
