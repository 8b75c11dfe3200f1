/*
 * Checks the station data without running any systems: lookups in a definition, the database built
 * from the station and product assets, the JSON reader, and the shipped content. Most tests build
 * their definitions in memory, the reader tests parse JSON written in the test, and the last one
 * loads the real tables and joins them. Much of the file pins down how each lookup reports a miss,
 * since the ways differ: a plain null, null with a log line, a false flag beside an empty value,
 * or an exception.
 */
#include "world/stations/StationFixtures.h"

#include "ecs/Structure/StructureContext.h"
#include "items/configuration/InventoryDatabase.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/StationsDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace StationModelTest {
namespace {

using namespace StationTests;
using Stations::StationId;
using ::testing::HasSubstr;

// Searching by the item made passes over inactive recipes, while asking by id ignores the active
// flag.
TEST(StationDefinition, FindBlueprintSkipsAnInactiveRecipeThatGetBlueprintStillFinds) {
    const auto station = Definition("Station.Workbench", {Recipe("Old.Axe", {"Axe"}, 0, false)});

    EXPECT_EQ(station->FindBlueprint(ItemId("Axe")), nullptr);
    EXPECT_EQ(station->GetBlueprint(Blueprints::BlueprintId("Old.Axe"))->Id.Value(), "Old.Axe");

    // The active recipe stands behind the inactive one for the same item, so the search must go on
    // past a match it has skipped.
    station->Blueprints.push_back(Recipe("New.Axe", {"Axe"}));
    ASSERT_NE(station->FindBlueprint(ItemId("Axe")), nullptr);
    EXPECT_EQ(station->FindBlueprint(ItemId("Axe"))->Id.Value(), "New.Axe");
}

TEST(StationDefinition, FindBlueprintReadsEveryResultRowOfTheFirstLevelOnly) {
    // The names make two levels: the first makes Bandage, the second Medkit. Cloth is then added
    // as a second row of the first level, so it is found, while Medkit is not.
    auto blueprint = Recipe("Kit", {"Bandage", "Medkit"});
    blueprint->Levels[0].Result.push_back(Result("Cloth", 1));
    const auto station = Definition("Station.Table", {blueprint});

    // This compares pointers, so the very blueprint put into the definition must come back, not a
    // copy.
    EXPECT_EQ(station->FindBlueprint(ItemId("Cloth")), blueprint);
    EXPECT_EQ(station->FindBlueprint(ItemId("Medkit")), nullptr);
}

TEST(StationDefinition, GetBlueprintOfAnUnknownIdNamesStationAndId) {
    const auto station = Definition("Station.Workbench", {});
    // Caught by hand because the full text is compared, and it must carry both the station's id
    // and the blueprint's.
    try {
        (void)station->GetBlueprint(Blueprints::BlueprintId("Nope"));
        FAIL() << "expected a throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Blueprint from station \"Station.Workbench\" with ID \"Nope\" was not found!");
    }
}

TEST(StationDefinition, NamedStations) {
    EXPECT_EQ(Stations::StationName::Turret.Value(), "Station.Turret");
    EXPECT_EQ(Stations::StationName::Dog.Value(), "Station.Scout.Dog");
}

// The value alone decides the kind. The cases share one parameter and one active flag, and -1
// counts as a number because only 0 means a switch.
TEST(EnhanceParameter, ZeroValueIsASwitchAnyOtherANumber) {
    const struct {
        std::int32_t value;
        bool number;
    } cases[] = {{0, false}, {5, true}, {-1, true}};
    for (const auto& c : cases) {
        const Stations::EnhanceParameter parameter{Stations::EStructureStageParameter::Capacity, c.value, true};
        EXPECT_EQ(parameter.IsNumber(), c.number) << c.value;
        EXPECT_EQ(parameter.IsBoolean(), !c.number) << c.value;
    }
}

// Capacity is listed twice, with 10 and then 20, and the first must win.
TEST(StationEnhanceEntry, FindsTheFirstEnhanceAndParameterOfAKind) {
    using Ecs::Structures::EStructureStage;
    using Stations::EStructureStageParameter;
    Stations::StationEnhanceEntry entry{StationId("Station.Chest"),
                                        {{EStructureStage::Vip,
                                          {{EStructureStageParameter::Capacity, 10, false},
                                           {EStructureStageParameter::Capacity, 20, false},
                                           {EStructureStageParameter::AdsFree, 0, true}}}}};

    // The lookups return a found flag and a value.
    const auto [found, vip] = entry.FindEnhance(EStructureStage::Vip);
    ASSERT_TRUE(found);
    EXPECT_EQ(vip.FindParameter(EStructureStageParameter::Capacity).second.Value, 10);
    EXPECT_TRUE(vip.FindParameter(EStructureStageParameter::AdsFree).second.IsActive);
    EXPECT_FALSE(vip.FindParameter(EStructureStageParameter::Durability).first);
    EXPECT_FALSE(entry.FindEnhance(EStructureStage::Default).first);
    // On a miss the value is an empty one that can still be read, so a caller has to check the
    // flag to tell a miss from an enhance without parameters.
    EXPECT_TRUE(entry.FindEnhance(EStructureStage::Default).second.Parameters.empty());
}

// The two assets a StationsDatabase is built from. The tests that use it declare it before the
// database, so the assets outlive what was built from them.
struct Assets {
    Stations::StationsDatabaseAsset stations;
    TradeImplementation::Assets::ProductsDatabaseAsset products;
};

TEST(StationsDatabase, GetLogsAMissingIdAndGivesNone) {
    Assets assets;
    assets.stations.Stations = {Definition("Station.Workbench", {})};
    const Stations::StationsDatabase database({assets.products}, assets.stations);

    EXPECT_NE(database.Get(StationId("Station.Workbench")), nullptr);
    // Opened after the successful lookup, so the one line expected below belongs to the miss.
    Platform::LogCapture log;
    EXPECT_EQ(database.Get(StationId("Station.Nowhere")), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text,
                HasSubstr("The \"Station.Nowhere\" was not found in db Stations.StationsDatabase!"));
}

// A station or an enhance given twice is damaged content: one data error naming its file and the key.
TEST(StationsDatabase, ARepeatedStationOrEnhanceFailsConstructionNamingItsFile) {
    Assets stations;
    // The two entries for Station.A are not neighbours, so comparing each entry with the one
    // before would not find them.
    stations.stations.Stations = {Definition("Station.A", {}), Definition("Station.B", {}),
                                  Definition("Station.A", {})};
    Assets enhances;
    enhances.products.Enhances = {{StationId("Station.A"), {}}, {StationId("Station.A"), {}}};
    // Each case damages one asset and leaves the other empty, so the file named in the message
    // shows which table was checked. The assets are held by reference and live until the test
    // ends.
    const struct {
        const char* table;
        const Assets& assets;
        const char* message;
    } cases[] = {
        {"stations", stations, "stations.json: An item with the same key has already been added. Key: Station.A"},
        {"enhances", enhances, "products.json: An item with the same key has already been added. Key: Station.A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        try {
            const Stations::StationsDatabase database({c.assets.products}, c.assets.stations);
            // A non-fatal failure, so the other table is still tried if this one is wrongly
            // accepted.
            ADD_FAILURE() << "built";
        } catch (const Platform::DataException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(StationsDatabase, EnhancesAreAskedForWithHasEnhanceFirst) {
    Assets assets;
    // One enhance without any parameters; it is still enough for HasEnhance and counts as one
    // entry.
    assets.products.Enhances = {{StationId("Station.Chest"), {{Ecs::Structures::EStructureStage::Vip, {}}}}};
    const Stations::StationsDatabase database({assets.products}, assets.stations);

    EXPECT_TRUE(database.HasEnhance(StationId("Station.Chest")));
    EXPECT_EQ(database.GetStationEnhance(StationId("Station.Chest")).Enhances.size(), 1u);
    EXPECT_FALSE(database.HasEnhance(StationId("Station.Bed")));
    // Unlike Get, which logs and returns null, this lookup throws on a miss, so callers ask
    // HasEnhance first.
    EXPECT_THROW((void)database.GetStationEnhance(StationId("Station.Bed")), Platform::Exception);
}

// The blueprint lookup given to the reader. The static keeps one object for all calls, so a test
// can compare pointers; any other id gives null, which the reader must turn into an error.
Blueprints::BlueprintRef Known(const Blueprints::BlueprintId& id) {
    static const auto axe = Recipe("Blueprint.Axe", {"Axe"});
    return id == axe->Id ? axe : nullptr;
}

TEST(StationsDatabaseAsset, ReadsRowsSharingTheItemTablesBlueprints) {
    const auto asset = Stations::StationsDatabaseAsset::Read(nlohmann::json::parse(R"([
        {"Id": "Station.Workbench", "Type": "Manufacture", "Blueprints": ["Blueprint.Axe"],
         "Products": [{"Id": "Slot.Workbench.1"}]},
        {"Id": "Station.Bed", "Type": "Bed"}
    ])"),
                                                             "stations.json", Known);

    ASSERT_EQ(asset->GetStations().size(), 2u);
    const Stations::Station& workbench = *asset->GetStations()[0];
    EXPECT_EQ(workbench.Type, Stations::EStationType::Manufacture);
    ASSERT_EQ(workbench.Blueprints.size(), 1u);
    // Equal pointers show that the reader keeps the blueprint the lookup returned instead of
    // making its own.
    EXPECT_EQ(workbench.Blueprints[0], Known(Blueprints::BlueprintId("Blueprint.Axe")));
    ASSERT_EQ(workbench.Products.size(), 1u);
    EXPECT_EQ(workbench.Products[0].Id.Value(), "Slot.Workbench.1");
    // The bed's row leaves out both lists; a missing list reads as an empty one and is no fault.
    EXPECT_TRUE(asset->GetStations()[1]->Products.empty());
}

// Each case has one fault: a type that does not exist, a blueprint the lookup does not know, an id
// used by two rows, and a field the reader has no use for.
TEST(StationsDatabaseAsset, RefusesFaultsNamingTheRow) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"([{"Id": "S", "Type": "Nope"}])", "unknown station type"},
        {R"([{"Id": "S", "Type": "Bed", "Blueprints": ["Missing"]}])", "no blueprint has the id \"Missing\""},
        {R"([{"Id": "S", "Type": "Bed"}, {"Id": "S", "Type": "Bed"}])", "duplicate id"},
        {R"([{"Id": "S", "Type": "Bed", "Colour": 1}])", "unknown field"},
    };
    for (const auto& c : cases) {
        try {
            (void)Stations::StationsDatabaseAsset::Read(nlohmann::json::parse(c.json), "stations.json", Known);
            // Shows the offending JSON and lets the remaining cases run.
            ADD_FAILURE() << c.json;
        } catch (const Platform::DataException& error) {
            // The prefix stops before the row's number, so this asks that the file and a row are
            // named, but not which row.
            EXPECT_THAT(error.what(), HasSubstr("stations.json: row [")) << c.json;
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

// The arguments are Max and then Current, so the plain number read from a capacity is the 2 usable
// slots and not the 4 in total.
TEST(StationComponents, CapacityConvertsToTheUsableSlots) {
    StructureContext context;
    StructureEntity* station = context.CreateEntity();
    station->AddBlueprintQueueCapacity(4, 2);
    EXPECT_EQ(static_cast<std::int32_t>(station->blueprintQueueCapacity()), 2);
}

} // namespace

namespace {

// The shipped stations read against the shipped blueprints and products.
TEST(StationsContent, TheShippedTablesAgree) {
    // The folder is set by the build, so this test reads the real content and fails when a table
    // there is changed so that it no longer fits the others.
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    const auto inventory = Storekeeper::InventoryDatabase::Load(content / "items");
    // The list is copied but its entries are shared references, so this database and the inventory
    // hold the same blueprint objects. It must exist before the stations are read, because their
    // rows name blueprints by id.
    const Blueprints::BlueprintDatabase blueprints(std::vector<Blueprints::BlueprintRef>(*inventory->_blueprints));
    const auto stations =
        Stations::StationsDatabaseAsset::Load(content / "stations" / Stations::StationsDatabaseAsset::FileName,
                                              [&](const Blueprints::BlueprintId& id) { return blueprints.Find(id); });
    const auto products = TradeImplementation::Assets::ProductsDatabaseAsset::Load(
        content / "store" / TradeImplementation::Assets::ProductsDatabaseAsset::FileName);
    // Building the database is a check too, as a repeated station or enhance would throw here.
    const Stations::StationsDatabase database({*products}, *stations);

    const auto workbench = database.Get(Stations::StationId("Station.Workbench"));
    ASSERT_NE(workbench, nullptr);
    // Both sides must be the same object, which ties the station's recipe to the blueprint table
    // and not just to an equal id.
    EXPECT_EQ(workbench->FindBlueprint(Zelk::Storekeeper::ItemId("Axe")),
              blueprints.Get(Blueprints::BlueprintId("Blueprint.Axe")));
    EXPECT_TRUE(database.HasEnhance(Stations::StationId("Station.Chest")));
}

} // namespace

} // namespace StationModelTest
