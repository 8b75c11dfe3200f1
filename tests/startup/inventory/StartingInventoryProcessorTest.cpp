// A new character's starting set as stored item entries.

#include "startup/inventory/StartingInventoryProcessor.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Databases::ContainerSettings;
using Ecs::Databases::ContainerSettingsDatabase;
using Ecs::Databases::StartingInventory;
using Ecs::Storekeeper::EContainerType;
using Ecs::Umpire::Systems::StartingInventoryAsset;
using Ecs::Umpire::Systems::StartingInventoryProcessor;
using Ui::Organizers::EContainerCellType;

// Passes the quantity through unchecked, so a test can ask for 0 or a negative number.
Blueprints::Ingredient Give(const char* item, std::int32_t quantity) {
    Blueprints::Ingredient ingredient;
    ingredient.Item = Zelk::Storekeeper::ItemId(item);
    ingredient.Quantity = quantity;
    return ingredient;
}

// Cells are numbered by the ingredient's position, so an ingredient with nothing to give leaves its
// cell empty; the item's own cells become the entry's backpack size and special cells.
TEST(StartingInventoryProcessorTest, CellsFollowIngredientPositionsWithGapsAndCarryTheItemsCells) {
    // Filled in code because StartingInventoryAsset::Parse refuses a quantity of 0, and the gaps
    // need such ingredients.
    StartingInventoryAsset asset;
    // In the pockets, position 1 gives nothing, so cells 0 and 2 are filled. On the spine,
    // position 0 gives nothing, so the backpack lands in cell 1.
    asset.All.push_back({"Player",
                         {{EContainerType::Pockets, {Give("Bandage", 2), Give("Nothing", 0), Give("Bread", 1)}},
                          {EContainerType::Spine, {Give("Skipped", -1), Give("Backpack", 1)}}}});
    StartingInventory inventory({asset});
    ContainerSettingsDatabase cellsAsset;
    // Two separate rows of plain cells, 8 and 1, with Ads cells between them, so the test can tell
    // adding up from taking the first or last row.
    ContainerSettingsDatabase::Parse(
        cellsAsset,
        R"([{"Id": "Backpack", "Products": [{"Type": "Cell", "Quantity": 8}, {"Type": "Ads", "Quantity": 2}, {"Type": "Cell", "Quantity": 1}]}])",
        "container_settings.json", "[]", "cell_products.json");
    ContainerSettings settings(cellsAsset);
    const StartingInventoryProcessor processor(inventory, settings);

    // The list starts with one entry, so a Fill that cleared or overwrote it would miss the
    // expected size of 1 + 3 = 4.
    std::vector<Saves::ItemSaveEntry> entries(1);
    processor.Fill("Player", entries);
    ASSERT_EQ(entries.size(), 4u) << "appends after what the list held";
    struct Expected {
        const char* item;
        EContainerType container;
        std::int32_t cell;
        std::int32_t quantity;
    };
    // Cell numbers start again at 0 in each container: the backpack has cell 1 of the spine
    // although three ingredients come before its container's.
    const Expected expected[] = {{"Bandage", EContainerType::Pockets, 0, 2},
                                 {"Bread", EContainerType::Pockets, 2, 1},
                                 {"Backpack", EContainerType::Spine, 1, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Skips the entry that the list held before Fill.
        const Saves::ItemSaveEntry& entry = entries[i + 1];
        SCOPED_TRACE(expected[i].item);
        EXPECT_EQ(entry.Id.Value(), expected[i].item);
        EXPECT_EQ(entry.Container, expected[i].container);
        EXPECT_EQ(entry.Cell, expected[i].cell);
        EXPECT_EQ(entry.Quantity, expected[i].quantity);
        EXPECT_EQ(entry.Durability, -1.0f);
        EXPECT_EQ(entry.AdditionalDurability, 0.0f);
        EXPECT_EQ(entry.AdditionalDurabilityMax, 0.0f);
        EXPECT_TRUE(entry.IsAutoEquipProcessed);
    }
    // The plain cells add up to 8 + 1 = 9 and become the size. The Ads cells are left out of that
    // sum and kept as a special cell row.
    EXPECT_EQ(entries[3].BackpackSize, 9);
    EXPECT_EQ(*entries[3].CellSettings, (std::vector<Ecs::ContainerCell>{{EContainerCellType::Ads, 2}}));
    // The bandage has no settings row: its size is 0 and its cell list is present but empty, so it
    // can be dereferenced.
    EXPECT_EQ(entries[1].BackpackSize, 0);
    EXPECT_TRUE(entries[1].CellSettings->empty());

    std::vector<Saves::ItemSaveEntry> none;
    // An id without a starting set adds no entries and does not throw.
    processor.Fill("Wolf", none);
    EXPECT_TRUE(none.empty());
}

TEST(StartingInventoryProcessorTest, TheShippedPlayerSetGivesABackpackWithItsCells) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    StartingInventory inventory({StartingInventoryAsset::Load(content / "startup" / "starting_inventory.json")});
    ContainerSettingsDatabase asset;
    ContainerSettingsDatabase::Load(asset, content / "startup" / "container_settings.json",
                                    content / "startup" / "cell_products.json");
    ContainerSettings settings(asset);
    const StartingInventoryProcessor processor(inventory, settings);
    std::vector<Saves::ItemSaveEntry> entries;
    processor.Fill("Player", entries);
    ASSERT_FALSE(entries.empty());
    const auto backpack = std::find_if(entries.begin(), entries.end(),
                                       [](const Saves::ItemSaveEntry& e) { return e.Id.Value() == "Backpack"; });
    // Stops the test when the shipped set has no backpack, since the iterator is dereferenced
    // next.
    ASSERT_NE(backpack, entries.end());
    EXPECT_EQ(backpack->Container, EContainerType::Spine);
    // Tied to the shipped tables: changing the backpack's number of plain cells there means
    // changing this number as well.
    EXPECT_EQ(backpack->BackpackSize, 8);
}

} // namespace
