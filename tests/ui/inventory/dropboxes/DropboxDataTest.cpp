// The drop box id, the settings' look-ups and defaults, the table and the rows of reward elements.

#include "DropboxWorld.h"

#include "platform/core/Exception.h"
#include "ui/inventory/dropboxes/DropboxLootboxes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace DropboxTests {
namespace {

using Ui::Dropboxes::DropboxLootboxes;
using Ui::Dropboxes::DropboxSettings;

// The printed text cannot tell an unset id from None(); only comparing them does. Code that has to
// know the difference must not go through ToString().
TEST(DropboxId, AnUnsetIdPrintsEmptyYetIsNotNone) {
    const DropboxId unset;
    EXPECT_EQ(unset.ToString(), "");
    EXPECT_EQ(DropboxId::None().ToString(), "");
    EXPECT_FALSE(unset.HasValue());
    EXPECT_NE(unset, DropboxId::None());
    EXPECT_EQ(DropboxId::None(), DropboxId(""));
    EXPECT_EQ(DropboxId("Box.A"), DropboxId("Box.A"));
    // Ids are compared with case.
    EXPECT_NE(DropboxId("Box.A"), DropboxId("box.a"));
}

TEST(DropboxSettings, TheFirstRowOfAGradeGivesItsCount) {
    DropboxSettings settings;
    // Rare has two rows, 5 and 7. The look-up stops at the first, so the 7 is never returned.
    settings.RollsByGrade = {{EGrade::Rare, 5}, {EGrade::Epic, 10}, {EGrade::Rare, 7}};
    EXPECT_EQ(settings.GetRollByGrade(EGrade::Rare), 5);
    EXPECT_EQ(settings.GetRollByGrade(EGrade::Epic), 10);
    try {
        (void)settings.GetRollByGrade(EGrade::Legendary);
        // FAIL() records the failure and returns without throwing, so the catch below cannot
        // swallow it. An exception of an unrelated type would escape and fail the test as well.
        FAIL() << "a grade without a row was counted";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Roll count not found for grade 'Legendary'!");
    }
}

TEST(DropboxSettings, ProductsOfAnIdWithoutARowAreRefused) {
    DropboxSettings settings;
    // Rows with the same id are not merged: only the first row's products are found, and Box.A.2
    // stays out of reach of GetProducts.
    settings.ProductsByDropbox = {{DropboxId("Box.A"), {Trade::ProductId("Box.A.1")}},
                                  {DropboxId("Box.A"), {Trade::ProductId("Box.A.2")}}};
    EXPECT_EQ(settings.GetProducts(DropboxId("Box.A")).ProductIds.front(), Trade::ProductId("Box.A.1"));
    try {
        (void)settings.GetProducts(DropboxId("Box.B"));
        FAIL() << "an id without a row had products";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Products not found for dropboxId 'Box.B'!");
    }
}

// Both pause fields are absent from the text, so 0.06 and 0.2 can come only from the defaults,
// while the durations that are given are read as written.
TEST(DropboxSettings, AFileThatLeavesThePausesOutGetsTheirDefaults) {
    const auto settings = DropboxSettings::Read(nlohmann::json::parse(R"({
        "ProductsByDropbox": [{"DropboxId": "Box.A", "ProductIds": ["Box.A.1", "Box.A.5", "Box.A.10"]}],
        "ElementSelectDuration": 0.1, "RewardElementSelectDuration": 0.6,
        "RollsByGrade": [{"Grade": "Rare", "RollCount": 5}]})"),
                                                "dropbox_settings.json");
    EXPECT_FLOAT_EQ(settings->PauseBetweenHideReceivedRewards, 0.06f);
    EXPECT_FLOAT_EQ(settings->PauseAfterHideReceivedRewards, 0.2f);
    EXPECT_FLOAT_EQ(settings->ElementSelectDuration, 0.1f);
    ASSERT_EQ(settings->GetProducts(DropboxId("Box.A")).ProductIds.size(), 3u);
    EXPECT_EQ(settings->GetRollByGrade(EGrade::Rare), 5);
}

// The rows cover an unknown grade name, a negative duration, an unknown field name and a row
// lacking its id. A field inside a list is reported by its path with a zero-based index, as in
// RollsByGrade[0].Grade.
TEST(DropboxSettings, ADamagedFileIsRefusedNamingTheField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"RollsByGrade": [{"Grade": "Shiny", "RollCount": 5}]})", "RollsByGrade[0].Grade"},
        {R"({"ElementSelectDuration": -1})", "ElementSelectDuration"},
        {R"({"ElementSelectDurations": 1})", "ElementSelectDurations"},
        {R"({"ProductsByDropbox": [{"ProductIds": []}]})", "ProductsByDropbox[0].DropboxId"},
    };
    for (const auto& c : cases) {
        try {
            (void)DropboxSettings::Read(nlohmann::json::parse(c.text), "dropbox_settings.json");
            // Unlike FAIL(), this goes on with the remaining cases.
            ADD_FAILURE() << c.text << " was read";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("dropbox_settings.json"), std::string::npos) << message;
            // The quotes belong to the search: without them, ElementSelectDuration would also be
            // found inside ElementSelectDurations.
            EXPECT_NE(message.find(std::string("\"") + c.field + "\""), std::string::npos) << message;
        }
    }
}

// A missing id does not throw here, unlike the settings' look-ups. The caller has to check
// Id.HasValue(), because the type of the empty entry, GuaranteedReward, is also that of real
// entries.
TEST(DropboxDatabase, AMissingIdGivesTheEmptyEntry) {
    Ui::Dropboxes::DropboxDatabase table;
    table.Add(DropboxId("Box.A"), World::Entry(EDropboxType::Random, {{"Loot.Rare", 0.5f}}));
    EXPECT_EQ(table.Get(DropboxId("Box.A")).PossibleCount(), 1);
    const DropboxEntry missing = table.Get(DropboxId("Box.B"));
    EXPECT_FALSE(missing.Id.HasValue());
    EXPECT_EQ(missing.DropboxType, EDropboxType::GuaranteedReward);
    EXPECT_EQ(missing.PossibleCount() + missing.GuaranteedCount(), 0);
}

TEST(DropboxRows, ALootBoxListedTwiceGivesTwoRuns) {
    World world;
    const DropboxEntry entry =
        World::Entry(EDropboxType::Random, {{"Loot.Rare", 0.5f}, {"Loot.Epic", 0.5f}, {"Loot.Rare", 0.5f}},
                     {"Loot.Common", "Loot.Epic"});
    std::vector<std::string> possible;
    for (const Trade::LootBoxItem& item : DropboxLootboxes::GetPossibleRow(entry, world.lootBoxes))
        possible.push_back(item.Item.Value());
    EXPECT_EQ(possible, (std::vector<std::string>{"Gun.Rare", "Knife.Rare", "Gun.Rare", "Gun.Epic", "Gun.Epic",
                                                  "Gun.Rare", "Knife.Rare", "Gun.Rare"}));
    // Two items from Loot.Common and two from Loot.Epic.
    EXPECT_EQ(DropboxLootboxes::GetGuaranteedRow(entry, world.lootBoxes).size(), 4u);
}

TEST(DropboxRows, ALootBoxsGradeIsItsFirstItemsAndAnEmptyOneHasNone) {
    World world;
    world.Box("Loot.Mixed", {Prize("Gun.Epic"), Prize("Gun.Common")});
    world.Box("Loot.Empty", {});
    EXPECT_EQ(DropboxLootboxes::GetGrade(*world.lootBoxes.Get(Ecs::Lootbox::LootBoxId("Loot.Mixed")), world.items),
              EGrade::Epic);
    // An empty loot box has no first item to take a grade from, and this is reported by an
    // exception, not by EGrade::None.
    EXPECT_THROW(
        (void)DropboxLootboxes::GetGrade(*world.lootBoxes.Get(Ecs::Lootbox::LootBoxId("Loot.Empty")), world.items),
        Platform::Exception);
}

TEST(DropboxRewardsEntry, ClearEmptiesTheFourLists) {
    Ui::Dropboxes::DropboxRewardsEntry row;
    row.Items = {Prize("Gun.Rare")};
    row.RewardIndexes = {0};
    row.RollIndexes = {0};
    // A null entity is enough because Clear() only drops the pointers. Giving elements back to
    // their pool is the work of DropboxElementsFactory::ClearItems.
    row.Entities = {nullptr};
    row.Clear();
    EXPECT_TRUE(row.Items.empty() && row.RewardIndexes.empty() && row.RollIndexes.empty() && row.Entities.empty());
}

} // namespace
} // namespace DropboxTests
