// The loot box, drop box and daily reward tables read from the products asset, and what their
// databases give for an id or a predicate.

#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using TradeImplementation::Assets::ProductsDatabaseAsset;

// Several rows leave fields out, and reading must accept that: "Loot.Food" has no ConsumableItems
// and no Chance, and the last daily reward has no Item. Daily reward ids start at 0, so the three
// rows are 0, 1 and 2.
const char* const Tables = R"({
  "LootBoxEntries": [
    {"Id": "Loot.Guns", "ConsumableItems": [{"Item": "Key.Guns", "Quantity": 2}],
     "Items": [{"Item": "Pistol", "Quantity": 1, "Chance": 0.25}, {"Item": "Ammo.9mm", "Quantity": 12, "Chance": 0.75}]},
    {"Id": "Loot.Food", "Items": [{"Item": "Bread", "Quantity": 2}]}
  ],
  "DropboxEntries": [
    {"Id": "Dropbox.Weapons", "DropboxType": 1, "GuaranteedLootboxes": ["Loot.Guns"],
     "PossibleLootboxes": [{"LootboxId": "Loot.Food", "Chance": 0.5}]}
  ],
  "DailyRewards": [
    {"Id": 0, "Item": "Currency.Coins", "Amount": 50},
    {"Id": 1, "Item": "Bandage", "Amount": 2, "IsSpecial": true, "SpecialShow": true},
    {"Id": 2, "Coins": 100, "ResetTimer": true}
  ]
})";

TEST(RewardTables, TheDatabasesGiveTheAssetsRowsByIdAndInOrder) {
    const auto asset = ProductsDatabaseAsset::Read(nlohmann::json::parse(Tables), "products.json");

    Trade::LootBoxDatabase lootBoxes;
    // The databases start empty and are filled row by row from the asset. The file name goes along
    // with each loot box row.
    for (const Trade::LootBoxEntry& row : asset->LootBoxEntries) lootBoxes.AddContent(row, "products.json");
    const Trade::LootBoxEntry* guns = lootBoxes.Get(Ecs::Lootbox::LootBoxId("Loot.Guns"));
    ASSERT_NE(guns, nullptr);
    // Sizes are asserted, not merely expected, because the lines after them index into the vector
    // and a short one would be read past its end.
    ASSERT_EQ(guns->Items.size(), 2u);
    EXPECT_EQ(guns->Items[1].Item.Value(), "Ammo.9mm");
    EXPECT_EQ(guns->Items[1].Quantity, 12);
    EXPECT_FLOAT_EQ(guns->Items[0].Chance, 0.25f);
    ASSERT_EQ(guns->ConsumableItems.size(), 1u);
    EXPECT_EQ(guns->ConsumableItems[0].Item.Value(), "Key.Guns");
    EXPECT_EQ(guns->ConsumableItems[0].Quantity, 2);

    ASSERT_EQ(asset->DropboxEntries.size(), 1u);
    const Ui::Dropboxes::DropboxEntry& weapons = asset->DropboxEntries[0];
    EXPECT_EQ(weapons.Id, Ui::Dropboxes::DropboxId("Dropbox.Weapons"));
    // The document holds the number 1 for DropboxType, which the reader turns into the enum value
    // Random.
    EXPECT_EQ(weapons.DropboxType, Ui::Dropboxes::EDropboxType::Random);
    EXPECT_EQ(weapons.GuaranteedCount(), 1);
    ASSERT_EQ(weapons.PossibleCount(), 1);
    EXPECT_EQ(weapons.PossibleLootboxes[0].LootboxId.Value(), "Loot.Food");

    Ui::Offers::Database::DailyRewardDatabase days;
    // The loop variable has to be a reference: Add gets the address of the row inside the asset,
    // while a by-value variable would give the address of a copy that dies at the end of each
    // pass.
    for (const Ui::Offers::Database::DailyReward& row : asset->DailyRewards) days.Add(row.Id, &row);
    EXPECT_EQ(days.AvailableRewardsAmount(), 3);
    // Of the ids 0, 1 and 2 the predicate takes the last two, and they come in the order of the
    // table: the bandage first, then the coins.
    const auto special = days.Find([](const Ui::Offers::Database::DailyReward& day) { return day.Id >= 1; });
    ASSERT_TRUE(special.has_value());
    ASSERT_EQ(special->size(), 2u);
    EXPECT_EQ((*special)[0]->Item.Value(), "Bandage");
    EXPECT_TRUE((*special)[0]->IsSpecial && (*special)[0]->SpecialShow);
    EXPECT_EQ((*special)[1]->Coins, 100);
    EXPECT_TRUE((*special)[1]->ResetTimer);
    // The highest id is 2, so nothing matches. The result is then an empty optional, not a list of
    // size 0, and callers must test it before dereferencing.
    EXPECT_FALSE(days.Find([](const Ui::Offers::Database::DailyReward& day) { return day.Id > 2; }).has_value())
        << "no match gives no list at all";
    ASSERT_NE(days.GetReward(2), nullptr);
    EXPECT_EQ(days.GetReward(2)->Coins, 100);
}

TEST(RewardTables, AnUnknownIdIsLoggedAndGivesNone) {
    const auto asset = ProductsDatabaseAsset::Read(nlohmann::json::parse(Tables), "products.json");
    // Made after the asset is read, so that the count of errors below covers the two failed
    // lookups alone.
    Platform::LogCapture capture;
    // The database is a temporary without rows, gone at the end of the statement. That is fine for
    // a result that is only compared with null.
    EXPECT_EQ(Trade::LootBoxDatabase().Get(Ecs::Lootbox::LootBoxId("Loot.None")), nullptr);
    Ui::Offers::Database::DailyRewardDatabase days;
    for (const Ui::Offers::Database::DailyReward& row : asset->DailyRewards) days.Add(row.Id, &row);
    EXPECT_EQ(days.GetReward(9), nullptr);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_NE(capture.Lines()[1].text.find("\"9\" was not found in db DailyRewards.DailyRewardDatabase"),
              std::string::npos);
    EXPECT_NE(capture.Lines()[0].text.find("\"Loot.None\" was not found in db"), std::string::npos);
}

TEST(RewardTables, DamagedRowsAreRefusedNamingTheTableAndField) {
    // Each row pairs a document with text its error must contain. The second duplicate case
    // differs in Grade, so the id alone makes a duplicate. A DropboxType of 3 is refused although
    // 1 is read above, and a daily reward without Id is refused instead of being taken as day 0.
    const struct {
        const char* document;
        const char* named;
    } rows[] = {
        {R"({"LootBoxEntries": [{"Id": "A"}, {"Id": "A"}]})", "duplicate id"},
        {R"({"LootBoxEntries": [{"Id": "A", "Items": [{"Quantity": 1}]}]})", "Item"},
        {R"({"LootBoxEntries": [{"Id": "A", "ConsumableItems": [{"Quantity": 1}]}]})", "Item"},
        {R"({"LootBoxEntries": [{"Id": "A", "ConsumableItems": ["Key.Bronze"]}]})", "ConsumableItems"},
        {R"({"LootCrateEntries": [{"Id": "C"}, {"Id": "C", "Grade": "Rare"}]})", "duplicate id"},
        {R"({"LootCrateEntries": [{"Id": "C", "Grade": "Golden"}]})", "Grade"},
        {R"({"LootCrateEntries": [{"Id": "C", "Content": [""]}]})", "Content"},
        {R"({"LootCrateEntries": [{"Id": "C", "Duration": "long"}]})", "Duration"},
        {R"({"DropboxEntries": [{"Id": "D", "GuaranteedLootboxes": [""]}]})", "GuaranteedLootboxes"},
        {R"({"DropboxEntries": [{"Id": "D", "DropboxType": 3}]})", "DropboxType"},
        {R"({"DailyRewards": [{"Item": "Bandage"}]})", "Id"},
        {R"({"DailyRewards": [{"Id": 1, "Colour": "red"}]})", "unknown field"},
    };
    for (const auto& row : rows) {
        // The try block sits inside the loop so that one document's outcome does not keep the
        // remaining ones from being checked.
        try {
            // The documents are valid JSON, so parsing passes and the refusal comes from Read. An
            // exception of another type is not caught here and fails the test.
            ProductsDatabaseAsset::Read(nlohmann::json::parse(row.document), "products.json");
            ADD_FAILURE() << row.document << " was read";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(row.named), std::string::npos) << error.what();
            // The source name given to Read must be in the message too, or the error would not
            // tell which asset is damaged.
            EXPECT_NE(std::string(error.what()).find("products.json"), std::string::npos) << error.what();
        }
    }
}

} // namespace
