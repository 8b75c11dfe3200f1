// Filling the catalogue from the products asset: its order, the shelves, the paid products and the
// faults of a row.

#include "StoreFixture.h"
#include "economy/store/products/Prices.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using TradeImplementation::EProductShelf;

// The rows hold the cases the tests below rely on: two packs share one SKU, one shelf row is
// inactive, and the booster shelf names a product that no row defines. Changing a row here changes
// the expected lists, counts and the single logged error in several tests.
constexpr const char* Asset = R"({
  "ProductEntries": [
    {"Id": "Pack.Coins.Small", "Price": {"Currency": "Paid", "Sku": "Sku.Coins"},
     "Items": [{"Item": "Currency.Coins", "Quantity": 500}]},
    {"Id": "Pack.Coins.Again", "Price": {"Currency": "Paid", "Sku": "Sku.Coins"},
     "Items": [{"Item": "Currency.Coins", "Quantity": 600}]},
    {"Id": "Product.Energy", "Price": {"Currency": "Coins", "Price": 30, "Discount": 0.25},
     "Items": [{"Item": "Currency.Energy", "Quantity": 5}]},
    {"Id": "Product.Free", "Price": {"Currency": "Free"}, "Items": []}
  ],
  "SkuEntries": [{"Id": "Sku.Coins", "Android": "coins_small", "ProductType": "Consumable", "RealPrice": 0.99}],
  "TradeItemEntries": [
    {"Id": "Currency.Coins", "Type": "Currency", "Data": "Coins"},
    {"Id": "Currency.Energy", "Type": "Currency", "Data": "Energy"}
  ],
  "CurrencyShelf": [
    {"ProductId": "Product.Free", "IsActive": true, "Type": "Free"},
    {"ProductId": "Pack.Coins.Small", "IsActive": false},
    {"ProductId": "Product.Energy", "IsActive": true, "Type": "Sale"}
  ],
  "BoosterShelf": [{"ProductId": "Product.Missing", "IsActive": true}],
  "ShopShelf": [{"Id": "Product.Energy", "Category": "Coins", "IsActive": true, "Stars": 2}],
  "CompensationEntries": [{"Version": "0.10.0", "Elements": [{"Previous": ["0.9.0"],
     "Items": [{"Id": "Currency.Coins", "Type": "Currency", "Data": "Coins", "Quantity": 50}]}]}],
  "ShopCohortEntries": [{"Id": "DE"}]
})";

// Adds nothing to the catalogue. Each test starts with empty databases and calls Fill itself, so
// it decides what is loaded and from when the log is captured.
class ProductDatabaseFillerTest : public ::testing::Test, protected StoreTests::Catalogue {};

// Lists each entry as its key and the product's own id, so a product filed under the wrong key
// shows up. The order is that of the database and is not sorted here.
std::vector<std::string> Ids(const TradeImplementation::IProductDatabase& products) {
    std::vector<std::string> ids;
    for (const auto& [id, product] : products.All()) ids.push_back(id.Value() + "=" + product->Id().Value());
    return ids;
}

TEST_F(ProductDatabaseFillerTest, ProductsAndTablesArriveInRowOrder) {
    // Capturing begins before Fill, because the error about the booster shelf is logged while
    // filling.
    Platform::LogCapture log;
    Fill(Asset);
    // Small comes before Again, as in the asset; sorted by name they would be the other way round,
    // so this tells row order from key order.
    EXPECT_EQ(Ids(products),
              (std::vector<std::string>{"Pack.Coins.Small=Pack.Coins.Small", "Pack.Coins.Again=Pack.Coins.Again",
                                        "Product.Energy=Product.Energy", "Product.Free=Product.Free"}));
    // Only the products priced in Paid are filed here as well.
    EXPECT_EQ(Ids(paid),
              (std::vector<std::string>{"Pack.Coins.Small=Pack.Coins.Small", "Pack.Coins.Again=Pack.Coins.Again"}));
    const auto energy = products.Get(Trade::ProductId("Product.Energy"));
    ASSERT_NE(energy, nullptr);
    // The text shows the full price of 30; the discount is held beside it and is not taken off
    // here.
    EXPECT_EQ(energy->Price().Text(), "30");
    EXPECT_EQ(energy->Discount().Percent(), 25);
    ASSERT_EQ(energy->Outcome().List.size(), 1u);
    // The record is joined from two tables: the id and the quantity of 5 come from the product
    // row, the type and the data from the trade item row.
    EXPECT_EQ(energy->Outcome().List[0],
              (Trade::ItemRecord{Trade::TradeItemId("Currency.Energy"), Trade::ETradeItemType::Currency, "Energy", 5}));
    EXPECT_EQ(skus.Get(Trade::SkuId("Sku.Coins"))->Android, "coins_small");
    EXPECT_EQ(shopShelf.Get(Trade::ProductId("Product.Energy"))->Stars, 2);
    EXPECT_EQ(compensations.Get("0.10.0")->Elements.at(0).Items.at(0).Quantity, 50);
    EXPECT_TRUE(shopCohorts.Has("DE"));
    // The only error: the booster shelf's unknown product.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("The \"Product.Missing\" was not found in db "
                                           "TradeImplementation.ProductDatabase!"),
              std::string::npos);
}

TEST_F(ProductDatabaseFillerTest, ShelvesHoldTheActiveRowsInOrderAndNothingForAnUnknownProduct) {
    Platform::LogCapture log;
    Fill(Asset);
    const auto currency = shelves.Get(EProductShelf::Currency);
    // Three rows in the asset, one of them inactive, leave two, and they keep the asset's order.
    ASSERT_EQ(currency->size(), 2u);
    EXPECT_EQ((*currency)[0].Type, Trade::EShopOfferType::Free);
    EXPECT_EQ((*currency)[0].Product->Id(), Trade::ProductId("Product.Free"));
    EXPECT_EQ((*currency)[1].Type, Trade::EShopOfferType::Sale);
    EXPECT_EQ((*currency)[1].Product->Id(), Trade::ProductId("Product.Energy"));
    const auto boosters = shelves.Get(EProductShelf::Boosters);
    ASSERT_EQ(boosters->size(), 1u);
    // The row for an unknown product keeps its place with a null product, so whoever walks a shelf
    // has to check for null.
    EXPECT_EQ((*boosters)[0].Product, nullptr);
}

TEST_F(ProductDatabaseFillerTest, ASharedSkuFindsTheProductLoadedFirst) {
    Platform::LogCapture log;
    Fill(Asset);
    // Two products are sold under this SKU. The search by SKU gives the one whose row came first,
    // so the order of the rows decides.
    EXPECT_EQ(paid.Get(Trade::SkuId("Sku.Coins"))->Id(), Trade::ProductId("Pack.Coins.Small"));
    // The paid price takes its text from the RealPrice of the SKU row, since the product row has
    // no amount.
    EXPECT_EQ(paid.Get(Trade::SkuId("Sku.Coins"))->Price().Text(), "$0.99");
    try {
        (void)paid.Get(Trade::SkuId("Sku.None"));
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        // Looking up an unknown SKU here throws, whereas the entry databases return null and log
        // an error.
        EXPECT_STREQ(error.what(), "Can't find product with SkuId 'Sku.None'!");
    }
}

TEST_F(ProductDatabaseFillerTest, RowsNamingWhatTheTablesLackStopTheCompositionNamingRowAndId) {
    struct Case {
        const char* name;
        std::string asset;
        std::string logged;
        std::string error;
    };
    // Each asset lacks the one table its product refers to. The fault shows up twice: the database
    // logs the id it could not find, and the exception adds which product asked for it.
    const Case cases[] = {
        {"unknown SKU",
         R"({"ProductEntries": [{"Id": "Pack.X", "Price": {"Currency": "Paid", "Sku": "Sku.X"}, "Items": []}]})",
         "The \"Sku.X\" was not found in db TradeImplementation.Assets.SkuDatabase!",
         "The product \"Pack.X\" names the SKU \"Sku.X\""},
        {"unknown trade item",
         R"({"ProductEntries": [{"Id": "Pack.Y", "Price": {"Currency": "Free"},
             "Items": [{"Item": "Currency.Gold", "Quantity": 1}]}]})",
         "The \"Currency.Gold\" was not found in db TradeImplementation.Assets.TradeItemDatabase!",
         "The product \"Pack.Y\" gives the trade item \"Currency.Gold\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A catalogue of its own for each case, as a Fill that stopped halfway may have left rows
        // behind. The log starts anew too, so exactly one error belongs to the case.
        StoreTests::Catalogue catalogue;
        Platform::LogCapture log;
        try {
            catalogue.Fill(c.asset);
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines().back().text.find(c.logged), std::string::npos) << log.Lines().back().text;
    }
}

// Damaged content: one data error naming the file and the key, whichever table repeats it. The tables
// whose ids the store files by are refused at load already, naming the row and the field.
TEST_F(ProductDatabaseFillerTest, ADuplicateKeyInAnyTableStopsTheCompositionNamingTheFileAndTheKey) {
    // The third text is set only for the tables whose ids are checked as the asset is read; where
    // it stays null, the duplicate is found when the database is filled. The two tubes have
    // different Ids, A and B, and clash only in DrawingTubeId, which is their key. The repeated
    // day has another row between its two uses, so the rows need not be neighbours.
    const struct {
        const char* text;
        const char* key;
        const char* refusedAtLoad = nullptr;
    } cases[] = {
        {R"({"ProductEntries": [{"Id": "P", "Price": {"Currency": "Free"}}, {"Id": "P", "Price": {"Currency": "Free"}}]})",
         "P", R"(products.json: ProductEntries: row [1] (id "P"), field "Id": duplicate id, first in row [0])"},
        {R"({"ProductEntries": [{"Id": "P", "Price": {"Currency": "Paid", "Sku": "S"}},
                                {"Id": "P", "Price": {"Currency": "Paid", "Sku": "S"}}],
             "SkuEntries": [{"Id": "S", "Android": "a", "RealPrice": 1}]})",
         "P", R"(products.json: ProductEntries: row [1] (id "P"), field "Id": duplicate id, first in row [0])"},
        {R"({"SkuEntries": [{"Id": "S", "Android": "a", "RealPrice": 1}, {"Id": "S", "Android": "b", "RealPrice": 2}]})",
         "S", R"(products.json: SkuEntries: row [1] (id "S"), field "Id": duplicate id, first in row [0])"},
        {R"({"TradeItemEntries": [{"Id": "T", "Type": "Item"}, {"Id": "T", "Type": "Booster"}]})", "T",
         R"(products.json: TradeItemEntries: row [1] (id "T"), field "Id": duplicate id, first in row [0])"},
        {R"({"ShopCohortEntries": [{"Id": "DE"}, {"Id": "DE"}]})", "DE"},
        {R"({"ProductSettings": [{"Id": "Pack.Starter"}, {"Id": "Pack.Starter", "SetId": "Set.B"}]})", "Pack.Starter"},
        {R"({"DrawingTubeLootBoxEntries": [{"Id": "A", "DrawingTubeId": "Tube.1", "Items": []},
                                           {"Id": "B", "DrawingTubeId": "Tube.1", "Items": []}]})",
         "Tube.1"},
        {R"({"DailyRewards": [{"Id": 0}, {"Id": 1}, {"Id": 0, "Amount": 5}]})", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StoreTests::Catalogue catalogue;
        try {
            // Fill both reads the text and fills the tables, so either stage may raise the error;
            // both use the same exception type.
            catalogue.Fill(c.text);
            ADD_FAILURE() << "filled";
        } catch (const Platform::DataException& error) {
            // The whole message is compared. Without a text for the load check, the expected
            // message is put together from the key, and a day number appears in it as plain
            // digits.
            EXPECT_EQ(std::string(error.what()),
                      c.refusedAtLoad != nullptr
                          ? std::string(c.refusedAtLoad)
                          : "products.json: An item with the same key has already been added. Key: " +
                                std::string(c.key));
        }
    }
}

// Tubes are found by the tube's item id, their weights kept in the row's order.
TEST_F(ProductDatabaseFillerTest, DrawingTubesAreKeyedByTheTubeItem) {
    // The second item has a chance of 0, which is allowed; only a negative weight is refused, as
    // ADrawingTubeWithANegativeWeightIsDamagedContent shows.
    Fill(R"({"DrawingTubeLootBoxEntries": [{"Id": "LootBox.Tube", "DrawingTubeId": "Tube.Common",
        "Items": [{"Item": "Drawing.Axe", "Quantity": 1, "Chance": 1.5}, {"Item": "Drawing.Rope", "Chance": 0}]}]})");
    // The search takes the tube's item id, Tube.Common, while the entry's own Id is LootBox.Tube.
    const Ui::Drawings::DrawingTubeLootBoxEntry* tube = drawingTubes.Get(Zelk::Storekeeper::ItemId("Tube.Common"));
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->Id.Value(), "LootBox.Tube");
    ASSERT_EQ(tube->Items.size(), 2u);
    EXPECT_EQ(tube->Items[0].Item.Value(), "Drawing.Axe");
    EXPECT_EQ(tube->Items[0].Quantity, 1);
    EXPECT_FLOAT_EQ(tube->Items[0].Chance, 1.5f);
    EXPECT_EQ(tube->Items[1].Item.Value(), "Drawing.Rope");
    // Capturing starts after the lookup that succeeds, so the one error belongs to the unknown
    // tube, which gives null and does not throw.
    Platform::LogCapture log;
    EXPECT_EQ(drawingTubes.Get(Zelk::Storekeeper::ItemId("Tube.None")), nullptr);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

// The loot boxes with their keys and weighted items, and the crates by id and by grade, in table
// order; the grade's list is one buffer every call refills.
TEST_F(ProductDatabaseFillerTest, LootBoxesAndCratesAreKeyedByTheirIds) {
    // The Epic crate stands between the two Rare ones, so the list by grade must pick its rows out
    // and still keep their order.
    Fill(R"({"LootBoxEntries": [{"Id": "Box.Guns", "ConsumableItems": [{"Item": "Key.Bronze", "Quantity": 2}],
                                 "Items": [{"Item": "Pistol", "Quantity": 1, "Chance": 0.25},
                                           {"Item": "Currency.Coins", "Quantity": 30, "Chance": 0.75}]}],
             "LootCrateEntries": [
               {"Id": "Crate.Rare.A", "Duration": 600, "Chance": 2, "ProductAliasId": "Alias.Crate.Rare",
                "Grade": "Rare", "Content": ["Box.Guns", "Box.Guns"]},
               {"Id": "Crate.Epic", "Duration": 3600, "Chance": 1, "Grade": "Epic", "Content": ["Box.Guns"]},
               {"Id": "Crate.Rare.B", "Duration": 900, "Chance": 1, "Grade": "Rare", "Content": []}]})");
    const Trade::LootBoxEntry* guns = lootBoxes.Get(Ecs::Lootbox::LootBoxId("Box.Guns"));
    ASSERT_NE(guns, nullptr);
    ASSERT_EQ(guns->ConsumableItems.size(), 1u);
    EXPECT_EQ(guns->ConsumableItems[0].Item.Value(), "Key.Bronze");
    EXPECT_EQ(guns->ConsumableItems[0].Quantity, 2);
    ASSERT_EQ(guns->Items.size(), 2u);
    EXPECT_FLOAT_EQ(guns->Items[1].Probability(), 0.75f) << "an item weighs by its chance";

    const Trade::LootCrateEntry* rare = lootCrates.Get(Ecs::Lootbox::LootCrateId("Crate.Rare.A"));
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->Duration, 600);
    EXPECT_FLOAT_EQ(rare->Probability(), 2.0f);
    EXPECT_EQ(rare->ProductAliasId.Value(), "Alias.Crate.Rare");
    EXPECT_EQ(rare->Grade, Zelk::Storekeeper::EGrade::Rare);
    // A box named twice in the content counts twice; the list is not reduced to distinct ids.
    EXPECT_EQ(rare->Content.size(), 2u);

    // This is a reference to the shared list, so everything about the Rare crates has to be
    // checked before the next call by grade. A caller who wants to keep the result must copy it.
    const std::vector<const Trade::LootCrateEntry*>& rares = lootCrates.Get(Zelk::Storekeeper::EGrade::Rare);
    ASSERT_EQ(rares.size(), 2u);
    EXPECT_EQ(rares[0]->Id.Value(), "Crate.Rare.A");
    EXPECT_EQ(rares[1]->Id.Value(), "Crate.Rare.B");
    // From here on rares shows the Epic crates too, as both names refer to one list.
    const std::vector<const Trade::LootCrateEntry*>& epics = lootCrates.Get(Zelk::Storekeeper::EGrade::Epic);
    EXPECT_EQ(&epics, &rares) << "one list serves every grade";
    ASSERT_EQ(epics.size(), 1u);
    EXPECT_EQ(epics[0]->Id.Value(), "Crate.Epic");
    // A grade without crates gives an empty list, which also shows that the Epic entry was cleared
    // out first.
    EXPECT_TRUE(lootCrates.Get(Zelk::Storekeeper::EGrade::Common).empty());

    // Started after the lookups by grade, so the two errors are those of the two unknown ids, in
    // the order they were asked for.
    Platform::LogCapture log;
    EXPECT_EQ(lootCrates.Get(Ecs::Lootbox::LootCrateId("Crate.None")), nullptr);
    EXPECT_EQ(lootBoxes.Get(Ecs::Lootbox::LootBoxId("Box.None")), nullptr);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_NE(log.Lines()[0].text.find("\"Crate.None\" was not found in db Trade.LootCrateDatabase!"),
              std::string::npos);
}

// The calendar's days are found by their index, and listed in the table's order.
TEST_F(ProductDatabaseFillerTest, DropBoxesAreKeyedByTheirIds) {
    // The type is given as a number, and 2 stands for GuaranteedCountRarity. The second row leaves
    // it out and gets GuaranteedReward.
    Fill(R"({"DropboxEntries": [
               {"Id": "Dropbox.A", "DropboxType": 2, "PossibleLootboxes": [{"LootboxId": "Box.Guns", "Chance": 0.5}]},
               {"Id": "Dropbox.B", "GuaranteedLootboxes": ["Box.Guns", "Box.Guns"]}]})");
    // The entry is held as a value, so the second lookup cannot change what a holds.
    const Ui::Dropboxes::DropboxEntry a = dropboxes.Get(Ui::Dropboxes::DropboxId("Dropbox.A"));
    EXPECT_EQ(a.DropboxType, Ui::Dropboxes::EDropboxType::GuaranteedCountRarity);
    ASSERT_EQ(a.PossibleCount(), 1);
    EXPECT_FLOAT_EQ(a.PossibleLootboxes[0].Chance, 0.5f);
    const Ui::Dropboxes::DropboxEntry b = dropboxes.Get(Ui::Dropboxes::DropboxId("Dropbox.B"));
    EXPECT_EQ(b.DropboxType, Ui::Dropboxes::EDropboxType::GuaranteedReward);
    // The same box listed twice is two guaranteed boxes.
    EXPECT_EQ(b.GuaranteedCount(), 2);
}

TEST_F(ProductDatabaseFillerTest, DailyRewardsAreKeyedByTheirDay) {
    // Day 1 stands before day 0 in the table, so a lookup by day and a lookup by position give
    // different answers.
    Fill(R"({"DailyRewards": [{"Id": 1, "Item": "Bandage", "Amount": 2, "SpecialShow": true},
                              {"Id": 0, "Item": "Currency.Coins", "Amount": 50, "Coins": 10}]})");
    EXPECT_EQ(dailyRewards.AvailableRewardsAmount(), 2);
    // Finds the row whose Id is 0, which is the second row, and not the row at index 0.
    const Ui::Offers::Database::DailyReward* first = dailyRewards.GetReward(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Item.Value(), "Currency.Coins");
    EXPECT_EQ(first->Coins, 10);
    // A condition that accepts every row brings back the whole table, which shows the order it is
    // kept in.
    const auto all = dailyRewards.Find([](const Ui::Offers::Database::DailyReward&) { return true; });
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0]->Id, 1) << "table order, not day order";
}

// The presentation rows are the offers' product settings, found by product under the store's marker.
TEST_F(ProductDatabaseFillerTest, ProductSettingsRowsArePresentationEntriesByProduct) {
    Fill(R"({"ProductSettings": [{"Id": "Pack.Starter", "SetId": "Set.Hunter", "BackgroundReference": "Offers/Back"},
                                 {"Id": "Pack.Other"}]})");
    // The database hands out the general presentation type; the cast shows that the entry behind
    // it is the one with the set and the pictures.
    const auto* entry = dynamic_cast<const Ui::Offers::Database::ProductSettingsEntry*>(
        productSettings.Get(Trade::ProductId("Pack.Starter")).get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SetId, Storekeeper::BonusSetId("Set.Hunter"));
    // The picture is a plain text in the row and becomes the key of a reference. A picture the row
    // leaves out gives an empty reference, not an error.
    EXPECT_EQ(entry->BackgroundReference.Key, "Offers/Back");
    EXPECT_TRUE(entry->IconReference.IsEmpty());
    EXPECT_TRUE(productSettings.Has(Trade::ProductId("Pack.Other")));
    // The Id is the key of the table, so a row without one is refused as soon as the asset is
    // read.
    EXPECT_THROW(StoreTests::ReadAsset(R"({"ProductSettings": [{"SetId": "Set.Hunter"}]})"), Platform::DataException);
}

TEST_F(ProductDatabaseFillerTest, ADrawingTubeWithANegativeWeightIsDamagedContent) {
    // Refused on reading, before any table is filled: ReadAsset alone throws.
    EXPECT_THROW(StoreTests::ReadAsset(R"({"DrawingTubeLootBoxEntries": [{"Id": "A", "DrawingTubeId": "Tube.1",
        "Items": [{"Item": "Drawing.Axe", "Chance": -1}]}]})"),
                 Platform::DataException);
}

TEST(ProductsAssetTest, DamagedRowsAreRefusedNamingFileArrayRowAndField) {
    struct Case {
        const char* asset;
        const char* where;
    };
    // The cases go from a field left out, through an unknown currency, a paid price without a SKU,
    // a negative price and a quantity of 1e10 that does not fit in 32 bits, to fields the format
    // does not know. An inner field is named by its path, such as Items[0].Quantity, and an
    // unknown name is refused in a row as well as at the top level.
    for (
        const Case& c : {
            Case{R"({"ProductEntries": [{"Id": "P"}]})",
                 "products.json: ProductEntries: row [0] (id \"P\"), field \"Price\""},
            Case{R"({"ProductEntries": [{"Id": "P", "Price": {"Currency": "Gold"}}]})", "field \"Price.Currency\""},
            Case{R"({"ProductEntries": [{"Id": "P", "Price": {"Currency": "Paid"}}]})", "field \"Price.Sku\""},
            Case{R"({"ProductEntries": [{"Id": "P", "Price": {"Currency": "Coins", "Price": -1}}]})",
                 "field \"Price.Price\""},
            Case{
                R"({"ProductEntries": [{"Id": "P", "Price": {"Currency": "Free"}, "Items": [{"Item": "C", "Quantity": 1e10}]}]})",
                "field \"Items[0].Quantity\""},
            Case{R"({"SkuEntries": [{"Id": "S", "Android": "a", "RealPrice": 1, "Price": 2}]})",
                 "field \"Price\": unknown field"},
            Case{R"({"Loot": []})", "field \"Loot\": unknown field"},
        }) {
        SCOPED_TRACE(c.asset);
        try {
            (void)StoreTests::ReadAsset(c.asset);
            ADD_FAILURE() << "no error";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
        }
    }
}

TEST(ProductsAssetTest, TheShippedCatalogueFillsWithoutAnErrorAndHoldsEveryKindOfPrice) {
    StoreTests::Catalogue catalogue;
    Platform::LogCapture log;
    // VARNHOLT_CONTENT_DIR has to be defined by the build as the path of the content folder. The
    // file read is the real catalogue, so an edit to the content can fail this test without a
    // change in the code.
    std::ifstream file(std::string(VARNHOLT_CONTENT_DIR) + "/store/products.json");
    ASSERT_TRUE(file) << "content/store/products.json";
    // The extra brackets around the first iterator are needed: without them the line would declare
    // a function named text.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    catalogue.Fill(text);
    // An unknown product on a shelf is only logged and does not stop Fill, so the log has to be
    // checked as well.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    std::vector<Trade::EPurchaseMethod> methods;
    bool coins = false;
    for (const auto& product : catalogue.products.Values()) {
        methods.push_back(product->Price().PurchaseMethod());
        const auto* currency = dynamic_cast<const Trade::CurrencyPrice*>(&product->Price());
        // Several currencies share the purchase method Currency, so coins are recognised by the
        // price's own type. The other three methods are looked for below.
        coins = coins || (currency != nullptr && currency->CurrencyType() == Trade::ECurrencyType::Coins);
    }
    EXPECT_TRUE(coins);
    for (const auto method :
         {Trade::EPurchaseMethod::Advertise, Trade::EPurchaseMethod::Free, Trade::EPurchaseMethod::Paid}) {
        EXPECT_NE(std::find(methods.begin(), methods.end(), method), methods.end()) << Trade::ToString(method);
    }
}

// The offers' window draws each row an offer's product grants from the items table (coins aside):
// a row the table lacks stops the window with an error as the offer shows.
TEST(ProductsAssetTest, EveryRowAShippedOfferGrantsIsCoinsOrAnItemOfTheItemsTable) {
    // Checks with EXPECT because ASSERT cannot be used in a function that returns a value. If the
    // file does not open, parsing the empty stream throws and ends the test.
    const auto read = [](const std::string& name) {
        std::ifstream file(std::string(VARNHOLT_CONTENT_DIR) + name);
        EXPECT_TRUE(file) << name;
        return nlohmann::json::parse(file);
    };
    // Works on the raw JSON, not on a filled catalogue, as the items table is a file of its own
    // that Fill is not given.
    const nlohmann::json store = read("/store/products.json");
    std::set<std::string> items;
    for (const auto& row : read("/items/items.json")) items.insert(row.at("Id").get<std::string>());
    // A set, because several offers may sell the same product; it must count once to match seen at
    // the end.
    std::set<std::string> offered;
    for (const auto& offer : store.at("OfferEntries")) offered.insert(offer.at("ProductId").get<std::string>());
    ASSERT_FALSE(offered.empty());
    std::size_t seen = 0;
    for (const auto& product : store.at("ProductEntries")) {
        const std::string id = product.at("Id").get<std::string>();
        // Skips products that no offer sells and those without an Items field. An offered product
        // skipped for that reason is caught by the count at the end.
        if (offered.count(id) == 0 || !product.contains("Items")) continue;
        ++seen;
        for (const auto& row : product.at("Items")) {
            const std::string item = row.at("Item").get<std::string>();
            // Coins need no row in the items table, so they are let through by name; any other
            // item must have its Id there.
            EXPECT_TRUE(item == "Currency.Coins" || items.count(item) == 1) << id << " grants " << item;
        }
    }
    // Each offered product must have been met with its items. One that has no product row, or no
    // Items field, would otherwise pass unnoticed, as the loop simply never looks at it.
    EXPECT_EQ(seen, offered.size());
}

} // namespace
