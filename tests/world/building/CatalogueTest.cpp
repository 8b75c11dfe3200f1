// The building catalogue: look-ups in row order with their refusals, and the content checks.

#include "BuildingWorld.h"

#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace CatalogueTest {
namespace {

using namespace Ecs::Building;
using nlohmann::json;

// Find hands back a reference to the row and throws for an id it does not hold, so callers get no
// null to check.
TEST(BuildingCatalogue, FindTakesTheFirstRowAndNamesAMissingId) {
    const auto database = Support::Building::Catalogue();
    EXPECT_EQ(database->Find(BuildingId("Forge")).Type, EBuildingType::Station);
    try {
        database->Find(BuildingId("Tower"));
        // ADD_FAILURE records a failure without throwing, so a Find that returned for Tower could
        // not pass unnoticed by skipping the catch.
        ADD_FAILURE() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "Not found building: 'Tower'");
    }
    // AnyOf asks whether the entry's own type is in the list. Forge is a Station and matches; the
    // Wall's type is neither of the two.
    const std::array<EBuildingType, 2> tabs{EBuildingType::Station, EBuildingType::Raid};
    EXPECT_TRUE(database->Find(BuildingId("Forge")).AnyOf(tabs));
    EXPECT_FALSE(database->Find(BuildingId("Wall")).AnyOf(tabs));
}

TEST(BuildingCatalogue, SettingsLookUps) {
    // In nlohmann's brace syntax a list made only of pairs that start with a string becomes an
    // object, and other lists become arrays. The extra braces around a lone row keep it an array
    // of one.
    const auto database = BuildingsDatabaseAsset::Read(
        json{{"Buildings",
              {{{"Id", "Wall"},
                {"Type", "Structure"},
                {"Ingredients", {{{"Item", "Wood"}, {"Quantity", 4}}}},
                {"VisibleSettings", {{{"Type", "ChestVip"}, {"IconId", "Vip.Wall"}, {"Level", 2}}}}}}},
             {"BuildingSettings",
              {{"Atlas", "Atlas.Default"},
               {"GridSettings",
                {{{"Size", "Normal"}, {"Scale", 1.0}, {"Offset", 0.5}, {"Range", 10.0}, {"Alpha", 0.25}},
                 {{"Size", "Normal"}, {"Scale", 9.0}}}},
               {"DynamicMeshSettings",
                {{{"Id", "Wall"},
                  {"Texture", {1, 2, 3}},
                  {"Pilar", 1},
                  {"MeshType", "Wall"},
                  {"StructureMesh", "WallStraight"}}}}}}},
        "buildings.json");
    // This refers into the database, so it is valid only while the database lives.
    const SettingsEntry& settings = database->BuildingSettings;
    // The vector packs offset, scale, range and alpha in that order. Normal is given twice and the
    // first row wins; the second would have put 9 in the scale's place.
    EXPECT_EQ(settings.GetVector(EGridSize::Normal), (Platform::Vector4{0.5f, 1.0f, 10.0f, 0.25f}));
    try {
        settings.GetVector(EGridSize::Large);
        ADD_FAILURE() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "Can't find settings for grid size 'Large'!");
    }
    // A missing mesh is reported as null, unlike a missing grid size, which throws. The assertion
    // stops the test before the pointer is used.
    ASSERT_NE(settings.GetDynamicMesh(BuildingId("Wall")), nullptr);
    EXPECT_EQ(settings.GetDynamicMesh(BuildingId("Wall"))->StructureMesh, EStructureMesh::WallStraight);
    EXPECT_EQ(settings.GetDynamicMesh(BuildingId("Wall"))->Texture[2], 3);
    EXPECT_EQ(settings.GetDynamicMesh(BuildingId("Door")), nullptr);
    ASSERT_TRUE(settings.Atlas);
    // The document gives no Hologram, and a material left out reads as unset instead of being
    // refused.
    EXPECT_FALSE(settings.Hologram);
    const BuildingItemEntry& wall = database->Find(BuildingId("Wall"));
    ASSERT_EQ(wall.GetIngredients().size(), 1u);
    EXPECT_EQ(wall.GetIngredients()[0].Quantity, 4);
    // Level is -1 when the row has none. The 2 in the document belongs to the ChestVip settings
    // and must not leak into the entry.
    EXPECT_EQ(wall.Level, -1);
    EXPECT_TRUE(wall.Upgrade.IsNone());
    ASSERT_NE(wall.FindVisibleSettings(EBuildingItemVisibleType::ChestVip), nullptr);
    EXPECT_EQ(wall.FindVisibleSettings(EBuildingItemVisibleType::ChestVip)->IconId, "Vip.Wall");
    EXPECT_EQ(wall.FindVisibleSettings(EBuildingItemVisibleType::Default), nullptr);
}

// Read must throw a DataException for each document, naming both the source and the reason.
TEST(BuildingCatalogue, BadContentIsRefusedNamingTheFault) {
    struct Case {
        const char* name;
        json document;
        const char* expected;
    };
    const json wall = {{"Id", "Wall"}, {"Type", "Structure"}};
    // Defence and None are known building types that have no grid, so they fail as tabs, while
    // Towers fails earlier, as a type. The rows repeat the same valid Id and Type, which leaves
    // the added field as the reason for refusal.
    const Case cases[] = {
        {"a tab with no grid", {{"BuildingSettings", {{"Tabs", {"Structure", "Defence"}}}}}, "Defence is no tab"},
        {"a developer tab with no grid", {{"BuildingSettings", {{"DeveloperTabs", {"None"}}}}}, "None is no tab"},
        {"an unknown tab", {{"BuildingSettings", {{"Tabs", {"Towers"}}}}}, "unknown building type"},
        {"a repeated id", {{"Buildings", {wall, wall}}}, "duplicate id"},
        {"an unknown type", {{"Buildings", {{{"Id", "Wall"}, {"Type", "Tower"}}}}}, "unknown building type"},
        {"a misspelt field", {{"Buildings", {{{"Id", "Wall"}, {"Type", "Structure"}, {"Amout", 2}}}}}, "unknown field"},
        {"a zero quantity",
         {{"Buildings",
           {{{"Id", "Wall"}, {"Type", "Structure"}, {"Ingredients", {{{"Item", "Wood"}, {"Quantity", 0}}}}}}}},
         "positive quantity"},
        {"a short texture",
         {{"BuildingSettings", {{"DynamicMeshSettings", {{{"Id", "Wall"}, {"Texture", {1, 2}}}}}}}},
         "three numbers"},
        {"an empty material", {{"BuildingSettings", {{"Atlas", ""}}}}, "empty material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            BuildingsDatabaseAsset::Read(c.document, "buildings.json");
            // Non-fatal, so the remaining cases still run after a document is wrongly accepted.
            ADD_FAILURE() << "not refused";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(error.Message().find("buildings.json"), std::string::npos) << error.Message();
            // Only a fragment is matched, which leaves the rest of the wording free to change.
            EXPECT_NE(error.Message().find(c.expected), std::string::npos) << error.Message();
        }
    }
}

TEST(BuildingCatalogue, TheShippedCatalogueHasTheFloorWallDoorAndAStation) {
    const auto database = BuildingsDatabaseAsset::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "building" /
                                                       BuildingsDatabaseAsset::FileName);
    int stations = 0;
    for (const BuildingItemEntry& entry : database->Buildings)
        if (entry.Type == EBuildingType::Station) ++stations;
    // A lower bound lets stations be added to the content without touching this test.
    EXPECT_GE(stations, 1);
    for (EBuildingConstruction kind :
         {EBuildingConstruction::Platform, EBuildingConstruction::Wall, EBuildingConstruction::Door}) {
        // Each kind is searched for separately and reported by name, so one run lists every kind
        // that is missing.
        bool found = false;
        for (const BuildingItemEntry& entry : database->Buildings) found = found || entry.ConstructionType == kind;
        EXPECT_TRUE(found) << ToString(kind);
    }
}

} // namespace

} // namespace CatalogueTest
