// The where-to-find window's source finders: the shop's products and packs in shelf order, the drop
// boxes whose loot boxes hold the item, the locations (never the base, read once) and the mutants
// and animals that drop the item at the player's level.

#include "ui/guidance/where_to_find/WhereToFindProviders.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/NpcEntry.h"
#include "ai/npc/NpcLoot.h"
#include "character/Character.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/keys/ItemRecord.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "services/databases/ADatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WhereToFindProvidersTest {

using Trade::EProductCategory;
using Ui::WhereToFind::EWhereToFindType;
using Ui::WhereToFind::WhereToFindEntries;
using Ui::WhereToFind::WhereToFindEntry;
using Zelk::Storekeeper::ItemId;

// A concrete table to which the tests add their own drop boxes; the base class supplies the
// storage and only needs a name.
class Dropboxes final : public Databases::ADatabase<Ui::Dropboxes::DropboxId, Ui::Dropboxes::DropboxEntry> {
public:
    Dropboxes() : ADatabase("Dropboxes") {}
};

// Drop boxes go through this helper too: a product sells one by holding a record whose id is the
// drop box's id, such as "Dropbox.Common".
Trade::ItemRecord Record(const std::string& id) { return {Trade::TradeItemId(id), Trade::ETradeItemType::Item, "", 1}; }

// The finder is built together with the empty tables and the tests fill them afterwards, so it has
// to read the tables when Fill is called and not when it is constructed.
struct Shop : ::testing::Test {
    // Adds to the catalogue only. Placing the product on the shelf is a separate step, which lets
    // a test shelve a product that the catalogue lacks.
    void Product(const std::string& id, std::vector<Trade::ItemRecord> records) {
        products.Add(Trade::ProductId(id), std::make_shared<Trade::Product>(
                                               Trade::ProductId(id),
                                               std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Coins,
                                                                                      Trade::ECurrencyType::Coins, 10),
                                               Trade::Outcome(std::move(records)), Trade::Discount()));
    }
    // Entries are appended, so the order of the calls is the shelf order that the expected lists
    // follow. The reference is used only until the next append, which may move the entries.
    void Shelf(const std::string& id, EProductCategory category, EProductCategory filter = EProductCategory::None) {
        TradeImplementation::Assets::ShopShelfEntry& entry = asset.ShopShelf.emplace_back();
        entry.Id = Trade::ProductId(id);
        entry.Category = category;
        entry.FilterCategory = filter;
    }
    // Every item gets the same two numbers, so the tests tell loot boxes apart by their item ids
    // alone.
    void LootBox(const std::string& id, const std::vector<std::string>& items) {
        Trade::LootBoxEntry entry;
        entry.Id = Ecs::Lootbox::LootBoxId(id);
        for (const std::string& item : items) entry.Items.emplace_back(Trade::TradeItemId(item), 1, 1.0f);
        lootBoxes.Add(std::move(entry));
    }
    // Starts from a new list on each call, so one answer cannot contain entries of the one before.
    WhereToFindEntries Fill(const std::string& item) {
        WhereToFindEntries list;
        shop.Fill(list, ItemId(item));
        return list;
    }

    // The tables are declared above the providers, and the providers above the finder, because
    // each is constructed from the ones before it.
    TradeImplementation::ProductDatabase products;
    TradeImplementation::Assets::ProductsDatabaseAsset asset;
    Trade::LootBoxDatabase lootBoxes;
    Dropboxes dropboxes;
    Ui::WhereToFind::DefaultWhereToFindShopCategoryProvider standard{{products}};
    Ui::WhereToFind::DropboxWhereToFindShopCategoryProvider dropbox{{products, dropboxes, lootBoxes}};
    Ui::WhereToFind::WhereToFindInShop shop{{asset}, {&standard, &dropbox}};
};

// Sold alone and inside a three-item pack: a Shop entry and a Pack entry, in shelf order; shelf
// entries filtered to other tabs, and categories no provider serves, give nothing.
TEST_F(Shop, AloneAndInAPackInShelfOrder) {
    Product("Offer.Planks", {Record("Planks")});
    Product("Pack.Builder", {Record("Nails"), Record("Planks"), Record("Rope")});
    // This product and the next both hold Planks, so only their shelf entries can keep them out of
    // the result.
    Product("Offer.Coins", {Record("Planks")});
    Product("Offer.Tab", {Record("Planks")});
    Shelf("Offer.Planks", EProductCategory::Equipment);
    // A filter category does not by itself remove an entry: Buildings filtered to Boosters is
    // listed, while Equipment filtered to Buildings further down is not.
    Shelf("Pack.Builder", EProductCategory::Buildings, EProductCategory::Boosters);
    Shelf("Offer.Coins", EProductCategory::None);
    Shelf("Offer.Tab", EProductCategory::Equipment, EProductCategory::Buildings);
    // Four shelved products hold Planks and two are listed. The one-record product gives a Shop
    // entry and the three-record product a Pack entry.
    EXPECT_EQ(Fill("Planks"), (WhereToFindEntries{{EWhereToFindType::Shop, 0, "Offer.Planks"},
                                                  {EWhereToFindType::Pack, 0, "Pack.Builder"}}));
    // Rope is the last of the pack's three records, so the search must look past the first record.
    EXPECT_EQ(Fill("Rope"), (WhereToFindEntries{{EWhereToFindType::Pack, 0, "Pack.Builder"}}));
    // An item that no product holds gives an empty list, not an error.
    EXPECT_TRUE(Fill("Stone").empty());
}

// The item is reached through several tables: the shelf entry names a product, its record names a
// drop box, the drop box names loot boxes, and these hold the items.
TEST_F(Shop, ADropBoxListsTheItemOfAGuaranteedOrAPossibleLootBox) {
    LootBox("Box.Tools", {"Hammer"});
    LootBox("Box.Rare", {"Rifle"});
    Ui::Dropboxes::DropboxEntry box;
    box.Id = Ui::Dropboxes::DropboxId(std::string("Dropbox.Common"));
    box.GuaranteedLootboxes = {Ecs::Lootbox::LootBoxId(std::string("Box.Tools"))};
    // Rifle is only in this possible box and Hammer only in the guaranteed one, so each item
    // proves one of the two lists.
    box.PossibleLootboxes = {{Ecs::Lootbox::LootBoxId(std::string("Box.Rare")), 0.1f}};
    dropboxes.Add(box.Id, box);
    Product("Offer.Dropbox", {Record("Dropbox.Common")});
    Shelf("Offer.Dropbox", EProductCategory::Dropbox);
    for (const char* item : {"Hammer", "Rifle"})
        EXPECT_EQ(Fill(item), (WhereToFindEntries{{EWhereToFindType::Dropbox, 0, "Offer.Dropbox"}})) << item;
    // Planks is in neither loot box, so a drop box on the shelf is not listed for just any item.
    EXPECT_TRUE(Fill("Planks").empty());
}

// A shelf entry whose product is missing, a drop-box product that names no drop box, and a drop
// box missing from its table are configuration errors, never a read of an empty list.
TEST_F(Shop, AMissingProductOrDropBoxIsAConfigurationError) {
    // Each case breaks the chain one step later: no product in the catalogue, a product without
    // records, and a record whose drop box is not in the table.
    const struct {
        const char* product;
        EProductCategory category;
        bool inCatalogue;
        std::vector<Trade::ItemRecord> records;
    } cases[] = {
        {"Offer.Gone", EProductCategory::Equipment, false, {}},
        {"Offer.NoRecord", EProductCategory::Dropbox, true, {}},
        {"Offer.NoDropbox", EProductCategory::Dropbox, true, {Record("Dropbox.Missing")}},
    };
    for (const auto& c : cases) {
        // A broken entry left from the previous case would throw first and hide whether the
        // current one does.
        asset.ShopShelf.clear();
        if (c.inCatalogue) Product(c.product, c.records);
        Shelf(c.product, c.category);
        // None of the cases holds Planks. The error must come from walking the shelf, whether or
        // not the item asked for could have matched.
        EXPECT_THROW(Fill("Planks"), Platform::Exception) << c.product;
    }
}

TEST(WhereToFindInLocations, TheLocationsWhoseLootHoldsTheItemButNeverTheBaseReadOnce) {
    MapContext map;
    // Returns the entity so that the test can destroy one later. The reward value is the same for
    // each item and plays no part in the expected entries.
    const auto location = [&map](const std::string& id, const std::string& name, std::int32_t danger,
                                 std::vector<std::string> items) -> MapEntity& {
        MapEntity& entity = *map.CreateEntity();
        entity.AddLocation(Plan::LocationId(id));
        Platform::InsertionOrderedMap<ItemId, float> rewards;
        for (const std::string& item : items) rewards.Set(ItemId(item), 1.5f);
        entity.AddRewardsExtended(rewards);
        entity.AddName(name);
        entity.AddDanger(danger);
        return entity;
    };
    // The base holds Planks like the others, so being the base is the only thing that can leave it
    // out.
    location("Location.Base", "Base", 1, {"Planks"});
    location("Location.City", "City", 4, {"Planks", "Nails"});
    MapEntity& forest = location("Location.Forest", "Forest", 2, {"Planks"});
    Ui::WhereToFind::WhereToFindInLocations finder{map};
    WhereToFindEntries list;
    finder.Fill(list, ItemId(std::string("Planks")));
    // An entry takes its number from the location's danger and its target from the name, not from
    // the id: City gives 4 and "City".
    EXPECT_EQ(list,
              (WhereToFindEntries{{EWhereToFindType::Location, 4, "City"}, {EWhereToFindType::Location, 2, "Forest"}}));
    // Read at the first fill: a location made later is not listed, one destroyed is skipped.
    location("Location.Cafe", "Cafe", 3, {"Planks"});
    forest.Destroy();
    // Fill appends to the list it is given, so the entries of the first call are removed before
    // the second.
    list.clear();
    finder.Fill(list, ItemId(std::string("Planks")));
    EXPECT_EQ(list, (WhereToFindEntries{{EWhereToFindType::Location, 4, "City"}}));
}

// The three creatures drop the same item, so only the team and the level band decide who is
// listed.
TEST(WhereToFindInEnemies, MutantsAndAnimalsWhoseBandForThePlayersLevelHoldsTheItem) {
    const auto npc = [](const std::string& id, Ecs::Umpire::ETeam team) {
        Ecs::Npc::NpcEntry entry;
        entry.Id = Ecs::Npc::NpcId(id);
        entry.Team = team;
        return entry;
    };
    // Makes one band per creature, with both ends included: for 5 to 10, levels 5 and 10 match
    // while 4 and 11 do not.
    const auto loot = [](const std::string& id, std::int32_t from, std::int32_t to) {
        Ecs::Npc::NpcLootEntry entry;
        entry.Id = Ecs::Npc::NpcId(id);
        Ecs::Npc::NpcLootLevel& band = entry.Levels.emplace_back();
        band.From = from;
        band.To = to;
        band.Loot.push_back({ItemId(std::string("Meat")), 0.5f, 1, 1});
        return entry;
    };
    Ecs::Npc::NpcDatabase::Tables tables;
    tables.List = {npc("Mutant", Ecs::Umpire::ETeam::Mutants), npc("Dog", Ecs::Umpire::ETeam::Animals),
                   npc("Trader", Ecs::Umpire::ETeam::Neutral)};
    // The trader's band covers each level tested below, so its absence from the lists comes from
    // its neutral team.
    tables.Loot = {loot("Mutant", 5, 10), loot("Trader", 1, 20), loot("Dog", 1, 20)};
    const Ecs::Npc::NpcDatabase npcs{tables};
    UmpireContext umpire;
    UmpireEntity& player = *umpire.CreateEntity();
    player.isPlayer(true);
    // The test and the player entity share this sheet. Changing its level in the loop is therefore
    // seen through the entity, without replacing the component.
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    player.AddCharacter(sheet);
    // One finder serves all the cases, so the level has to be read again on each fill; a level
    // kept from the first case would list only the dog throughout.
    Ui::WhereToFind::WhereToFindInEnemies finder{{npcs, umpire}};

    const struct {
        std::int32_t level;
        WhereToFindEntries listed;
    } cases[] = {
        {4, {{EWhereToFindType::Enemy, 0, "Dog"}}},
        {5, {{EWhereToFindType::Enemy, 0, "Mutant"}, {EWhereToFindType::Enemy, 0, "Dog"}}},
        {10, {{EWhereToFindType::Enemy, 0, "Mutant"}, {EWhereToFindType::Enemy, 0, "Dog"}}},
        {11, {{EWhereToFindType::Enemy, 0, "Dog"}}},
    };
    for (const auto& c : cases) {
        sheet->Level = c.level;
        WhereToFindEntries list;
        finder.Fill(list, ItemId(std::string("Meat")));
        EXPECT_EQ(list, c.listed) << "level " << c.level;
    }
}

} // namespace WhereToFindProvidersTest
