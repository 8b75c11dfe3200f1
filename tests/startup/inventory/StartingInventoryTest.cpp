// The starting inventory and the container cell settings, read from their content tables.

#include "startup/inventory/StartingInventory.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/ContentReading.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using Ecs::Databases::CellProductSettings;
using Ecs::Databases::ContainerSettings;
using Ecs::Databases::ContainerSettingsDatabase;
using Ecs::Databases::StartingInventory;
using Ecs::Umpire::Systems::StartingInventoryAsset;
using Ui::Organizers::EContainerCellType;

// Turns a failure into its text, so a test can compare messages. Only Platform::Exception is
// caught; another type passes through and fails the test. When nothing is thrown, the fixed text
// makes the comparison fail in a readable way.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const Platform::Exception& error) {
        return error.what();
    }
    return "no failure";
}

// The readers' field helpers on an object that lacks the field: the load stops naming its place.
TEST(ContentReadingTest, AMissingFieldStopsTheLoadNamingFileRowAndPath) {
    namespace Reading = Ecs::Databases::ContentReading;
    // The row's id is passed with its quotes already on, which is how the message comes to read
    // (id "A").
    const Reading::Place place{"inventory.json", 3, "\"A\""};
    const nlohmann::json object = {{"Other", 1}};
    // The path to the object and the field's name are joined with a dot: "All[0]" and "Quantity"
    // become "All[0].Quantity".
    const std::string expected = R"(inventory.json: row [3] (id "A"), field "All[0].Quantity": missing)";
    EXPECT_EQ(Message([&] { (void)Reading::Field<int>(object, place, "All[0]", "Quantity"); }), expected);
    EXPECT_EQ(
        Message([&] { (void)Reading::NamedField<EContainerCellType>(object, place, "All[0]", "Quantity", 0, 1); }),
        expected);
    // The text is covered above; this pins the exception's type, here with an empty path for a
    // field of the row itself.
    EXPECT_THROW((void)Reading::Field<int>(object, place, "", "Quantity"), Platform::DataException);
    // The same object gives a value for the field it has, so the failures above come from the
    // missing field and not from the object.
    EXPECT_EQ(Reading::Field<int>(object, place, "", "Other"), 1);
}

TEST(StartingInventoryTest, ShippedContentLoadsInto3Databases) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    const StartingInventory inventory({StartingInventoryAsset::Load(content / "startup" / "starting_inventory.json")});
    // This and the emptiness check below stop the test, because the set is fetched and its first
    // container read without further checks.
    ASSERT_TRUE(inventory.Has("Default"));
    const auto containers = inventory.Get("Default");
    ASSERT_FALSE(containers.empty());
    EXPECT_FALSE(containers.front().Ingredients.empty());

    ContainerSettingsDatabase asset;
    // One asset receives both tables, and the container settings and the cell products are then
    // built from it as two databases.
    ContainerSettingsDatabase::Load(asset, content / "startup" / "container_settings.json",
                                    content / "startup" / "cell_products.json");
    const ContainerSettings settings(asset);
    const CellProductSettings products(asset);
    EXPECT_TRUE(settings.Has("Backpack"));
    EXPECT_TRUE(products.Has(EContainerCellType::Ads));
}

TEST(StartingInventoryTest, KeepsSetsContainersAndIngredientsInOrder) {
    // Container types are written as numbers in this table: 8 is Backpack and 7 is Pockets.
    // Putting 8 before 7 shows that the file's order is kept and the containers are not sorted by
    // number.
    const auto asset = StartingInventoryAsset::Parse(
        R"([{"Id": "Default", "All": [{"Container": 8, "Ingredients": [{"Item": "Bread", "Quantity": 3},
                                                                        {"Item": "Water", "Quantity": 1}]},
                                       {"Container": 7, "Ingredients": []}]},
            {"Id": "Tutorial", "All": []}])",
        "starting_inventory.json");
    const StartingInventory inventory({asset});
    ASSERT_EQ(inventory.All().size(), 2u);
    const auto containers = inventory.Get("Default");
    ASSERT_EQ(containers.size(), 2u);
    EXPECT_EQ(containers[0].Container, Ecs::Storekeeper::EContainerType::Backpack);
    ASSERT_EQ(containers[0].Ingredients.size(), 2u);
    EXPECT_EQ(containers[0].Ingredients[1].Item.ToString(), "Water");
    EXPECT_EQ(containers[0].Ingredients[0].Quantity, 3);
    EXPECT_EQ(containers[1].Container, Ecs::Storekeeper::EContainerType::Pockets);
    // A known set without containers gives the same empty result as an unknown set, so Has is
    // needed to tell the two apart.
    EXPECT_TRUE(inventory.Get("Tutorial").empty());
}

TEST(StartingInventoryTest, ADuplicateSetStopsConstructionNamingIt) {
    // Filled in code because Parse already refuses a repeated id. This way the database's own
    // check is reached.
    StartingInventoryAsset asset;
    asset.All.push_back({"Default", {}});
    asset.All.push_back({"Default", {}});
    EXPECT_EQ(Message([&] { StartingInventory inventory({asset}); }),
              "An item with the same key has already been added. Key: Default");
}

TEST(StartingInventoryTest, EmptyAssetsGiveEmptyDatabasesAndAMissingSetIsLogged) {
    // An asset without rows is accepted: the databases are built and answer false to Has, with no
    // exception.
    const StartingInventory inventory({StartingInventoryAsset{}});
    ContainerSettingsDatabase asset;
    const ContainerSettings settings(asset);
    const CellProductSettings products(asset);
    EXPECT_FALSE(inventory.Has("Default"));
    EXPECT_FALSE(settings.Has("Backpack"));
    EXPECT_FALSE(products.Has(EContainerCellType::Ads));

    // Starts after the Has calls, so the single line expected below belongs to Get.
    Platform::LogCapture capture;
    // A missing set does not stop the caller: Get returns an empty list and reports the miss in
    // the log.
    EXPECT_TRUE(inventory.Get("Default").empty());
    ASSERT_EQ(capture.Lines().size(), 1u);
    // The log names the database with dots, "Ecs.Databases.StartingInventory", not in the C++ form
    // with colons. Searching for the fragment leaves room for other text around it.
    EXPECT_NE(capture.Lines()[0].text.find("The \"Default\" was not found in db Ecs.Databases.StartingInventory!"),
              std::string::npos)
        << capture.Lines()[0].text;
}

// Unlike the container types of the starting inventory, cell types are written by name in both
// tables, here "Cell", "Vip" and "Ads5".
TEST(StartingInventoryTest, CellLayoutsAndProductsByCellType) {
    ContainerSettingsDatabase asset;
    ContainerSettingsDatabase::Parse(
        asset, R"([{"Id": "Chest", "Products": [{"Type": "Cell", "Quantity": 12}, {"Type": "Vip", "Quantity": 6}]}])",
        "container_settings.json", R"([{"Type": "Ads5", "ProductAliasId": "Cell.Ads5"}])", "cell_products.json");
    const ContainerSettings settings(asset);
    const CellProductSettings products(asset);
    // The database keeps the plain cells as a row of their own, in the table's order. Adding them
    // up into a backpack size happens only later, in StartingInventoryProcessor.
    EXPECT_EQ(settings.Get("Chest"),
              (std::vector<Ecs::ContainerCell>{{EContainerCellType::Cell, 12}, {EContainerCellType::Vip, 6}}));
    EXPECT_EQ(products.Get(EContainerCellType::Ads5).Value(), "Cell.Ads5");
}

// The container that built the databases empties them when it ends.
TEST(StartingInventoryTest, TheContainerDisposesItsDatabases) {
    ContainerSettingsDatabase asset;
    ContainerSettingsDatabase::Parse(asset, R"([{"Id": "Chest", "Products": [{"Type": "Cell", "Quantity": 1}]}])",
                                     "container_settings.json", R"([{"Type": "Ads5", "ProductAliasId": "Cell.Ads5"}])",
                                     "cell_products.json");
    Platform::Di::Container container("Project");
    // The databases take the asset when they are built, so it is bound before Build.
    container.BindInstance(asset);
    container.Bind<ContainerSettings>();
    container.Bind<CellProductSettings>();
    container.Build();
    // References, because they are used again after the kernel is disposed to look at the same
    // objects.
    auto& settings = container.Resolve<ContainerSettings>();
    auto& products = container.Resolve<CellProductSettings>();
    container.Kernel().Initialize();
    // Proves that the databases held something first; otherwise the checks after Dispose would
    // pass for databases that were empty all along.
    ASSERT_TRUE(settings.Has("Chest"));
    ASSERT_TRUE(products.Has(EContainerCellType::Ads5));
    // Disposing empties the databases but does not destroy them: they can still be asked and
    // answer as empty ones.
    container.Kernel().Dispose();
    EXPECT_FALSE(settings.Has("Chest"));
    EXPECT_FALSE(products.Has(EContainerCellType::Ads5));
    EXPECT_TRUE(settings.All().empty());
}

// An asset filled by other means than the table still meets the database's own refusal.
TEST(StartingInventoryTest, TwoProductsForOneCellTypeStopConstruction) {
    ContainerSettingsDatabase asset;
    // Writes straight into the asset and so goes round Parse, which would have refused the second
    // Ads row with a message about the file.
    asset.CellProducts.Products = {{EContainerCellType::Ads, Trade::ProductAliasId("A")},
                                   {EContainerCellType::Ads, Trade::ProductAliasId("B")}};
    // The key in the message is the cell type's name, not its number.
    EXPECT_EQ(Message([&] { CellProductSettings products(asset); }),
              "An item with the same key has already been added. Key: Ads");
}

// A table text that must be refused, and a fragment that the refusal's message must contain.
struct BadContent {
    const char* text;
    const char* message;
};

class BadStartingInventory : public ::testing::TestWithParam<BadContent> {};

TEST_P(BadStartingInventory, NamesTheFileRowAndField) {
    // The lambda captures nothing: GetParam is a static member of the fixture's base, so it can be
    // called without `this`.
    const std::string message = Message([] { StartingInventoryAsset::Parse(GetParam().text, "inventory.json"); });
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_NE(message.find("inventory.json"), std::string::npos) << message;
    // Message would accept any Platform::Exception, so the text is parsed a second time to pin the
    // more exact type.
    EXPECT_THROW(StartingInventoryAsset::Parse(GetParam().text, "inventory.json"), Platform::DataException);
}

// A few rows sit at limits. 3000000000 is above the 2147483647 that a 32-bit quantity can hold.
// 1e400 is too large even for a double, so the JSON parser itself refuses it and gives a line and
// column instead of a row. In the duplicate case the repeat is in row 2 and its first use in row
// 0, with another id between them, so comparing only neighbouring rows would not be enough.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadStartingInventory,
    ::testing::Values(
        BadContent{R"({"Id": "A"})", "expected an array of rows"}, BadContent{R"([{"All": []}])", "\"Id\": missing"},
        BadContent{R"([{"Id": "", "All": []}])", "empty id"},
        BadContent{R"([{"Id": "A", "All": [], "Extra": 1}])", "\"Extra\": unknown field"},
        BadContent{R"([{"Id": "A", "All": [{"Container": "Backpack", "Ingredients": []}]}])",
                   "\"All[0].Container\": expected integer"},
        BadContent{R"([{"Id": "A", "All": [{"Container": 8, "Ingredients": [{"Item": "B"}]}]}])",
                   "\"All[0].Ingredients[0].Quantity\": missing"},
        BadContent{R"([{"Id": "A", "All": [{"Container": 8, "Ingredients": [{"Item": "B", "Quantity": 0}]}]}])",
                   "expected a positive quantity"},
        BadContent{
            R"([{"Id": "A", "All": [{"Container": 8, "Ingredients": [{"Item": "B", "Quantity": 3000000000}]}]}])",
            "expected integer in"},
        BadContent{R"([{"Id": "A", "All": []}, {"Id": "B", "All": []}, {"Id": "A", "All": []}])",
                   R"(row [2] (id "A"), field "Id": duplicate id, first in row [0])"},
        BadContent{R"([{"Id": "A", "All": [{"Container": 26, "Ingredients": []}]}])",
                   R"("All[0].Container": no container type has the number 26)"},
        BadContent{R"([{"Id": "A", "All": [{"Container": -1, "Ingredients": []}]}])",
                   R"("All[0].Container": no container type has the number -1)"},
        BadContent{R"([{"Id": "A", "All": [{"Container": 8, "Ingredients": [{"Item": "", "Quantity": 1}]}]}])",
                   R"("All[0].Ingredients[0].Item": empty id)"},
        BadContent{
            R"([{"Id": "A", "All": [{"Container": 8, "Ingredients": [{"Item": "B", "Quantity": 1e400}]}]}])",
            R"(number overflow parsing '1e400' (line 1, column 85, field "[0].All[0].Ingredients[0].Quantity"))"}));

// Both tables are given for every case. The one that is not under test is "[]", so the failure can
// come only from the other.
struct BadSettings {
    const char* containerSettings;
    const char* cellProducts;
    const char* message;
};

class BadContainerSettings : public ::testing::TestWithParam<BadSettings> {};

// Both tables are refused at load, naming the file, row and field, before any database is built.
TEST_P(BadContainerSettings, NamesTheFileRowAndField) {
    ContainerSettingsDatabase asset;
    const std::string message = Message([&] {
        ContainerSettingsDatabase::Parse(asset, GetParam().containerSettings, "container_settings.json",
                                         GetParam().cellProducts, "cell_products.json");
    });
    // The expected fragments begin with the file's name, which proves that the fault was laid to
    // the right one of the two tables.
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

// The last case repeats a field inside one object. A parsed JSON object normally keeps one value
// per key, so the repeat has to be noticed while the text is being read. Its message carries the
// row's number but, unlike the others, no id.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadContainerSettings,
    ::testing::Values(
        BadSettings{R"([{"Id": "A", "Products": []}, {"Id": "A", "Products": []}])", "[]",
                    R"(container_settings.json: row [1] (id "A"), field "Id": duplicate id, first in row [0])"},
        BadSettings{"[]", R"([{"Type": "Ads", "ProductAliasId": "A"}, {"Type": "Ads", "ProductAliasId": "B"}])",
                    R"(cell_products.json: row [1] (id "Ads"), field "Type": duplicate id, first in row [0])"},
        BadSettings{"[]", R"([{"Type": "Ads", "ProductAliasId": ""}])",
                    R"(cell_products.json: row [0] (id "Ads"), field "ProductAliasId": empty id)"},
        BadSettings{R"([{"Id": "A", "Products": [{"Type": "Cell", "Quantity": -1}]}])", "[]",
                    R"(container_settings.json: row [0] (id "A"), field "Products[0].Quantity": expected a quantity)"},
        BadSettings{R"([{"Id": "A", "Products": [{"Type": "Cell", "Quantity": 1, "Quantity": 2}]}])", "[]",
                    R"(container_settings.json: row [0], field "Products[0].Quantity": given twice)"}));

// A cell type name outside the known ones stops the load; it is not skipped or replaced by a
// default type.
TEST(StartingInventoryTest, UnknownCellTypeNameIsRefused) {
    ContainerSettingsDatabase asset;
    const std::string message = Message([&] {
        ContainerSettingsDatabase::Parse(asset, R"([{"Id": "A", "Products": [{"Type": "Golden", "Quantity": 1}]}])",
                                         "container_settings.json", "[]", "cell_products.json");
    });
    EXPECT_NE(message.find("\"Products[0].Type\": unknown name \"Golden\""), std::string::npos) << message;
    // A refused table leaves the asset empty, so no partly read rows can reach a database.
    EXPECT_TRUE(asset._containerSettings.ItemCells.empty());
}

} // namespace
