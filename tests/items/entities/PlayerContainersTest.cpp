// The player's nine containers and the restore of the saved inventory into them: creation order,
// sizes, filters and flags, the fists, the backpack sized from the bag on the spine, and saves that
// can't be read in full.

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/player/CreatePlayerInventorySystem.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "items/entities/player/RestorePlayerInventoryController.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "support/items/ContainerWorld.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::EStorekeeperFilter;
using Saves::ItemSaveEntry;
using Strings = std::vector<std::string>;
using Zelk::Storekeeper::ItemId;

// Owner id of the containers in these tests. It shows up in their names, as in "#7.Pockets".
const InstanceId PlayerContainersPlayer(7);

// Items as the item factory makes them: the two bags are worn cloth with a backpack size of their
// own (the rucksack's row has the inventory slots parameter, the sack's has none); an unknown kind
// can't be made.
struct Factory final : Ecs::Storekeeper::IStorekeeperItemsFactory {
    // Fills the two bag rows once, so bags of one kind share a row. The rucksack's 10 slots differ
    // on purpose from the sizes the tests save: a record of 30 has to give 30 cells, which shows
    // that the saved size is used and not the row's.
    explicit Factory(Support::Items::FakeItemEntities& items) : _items(items) {
        rucksack->ParentId = ItemId("Rucksack");
        rucksack->TypeId = Ecs::Shared::ECloth::Bag;
        rucksack->Parameters.push_back({::Storekeeper::Clothes::EClothParameter::InventorySlotsMax, 10.0F, 0.0F});
        sack->ParentId = ItemId("Sack");
        sack->TypeId = Ecs::Shared::ECloth::Bag;
    }
    ItemsEntity& Create(const ItemId& id) override {
        // Thrown before the count and before an entity is made, so a kind that can't be made
        // leaves no trace in either.
        if (id.Value() == "Unknown") throw Platform::Exception("No item " + id.Value());
        ++made[id.Value()];
        ItemsEntity& item = _items.Make(id);
        if (id.Value() == "Rucksack" || id.Value() == "Sack") {
            item.AddCloth(id.Value() == "Rucksack" ? rucksack : sack);
            // Starts at 0, so a backpack with cells owes its size to the saved record and not to
            // this factory.
            item.AddBackpackSize(0);
        }
        return item;
    }
    Support::Items::FakeItemEntities& _items;
    std::shared_ptr<::Storekeeper::Clothes::ClothItem> rucksack = std::make_shared<::Storekeeper::Clothes::ClothItem>();
    std::shared_ptr<::Storekeeper::Clothes::ClothItem> sack = std::make_shared<::Storekeeper::Clothes::ClothItem>();
    // Entities made, by kind. Tests read it to prove that a record passed over did not leave an
    // item behind.
    std::map<std::string, int> made;
};

// A saved item of one unit unless told otherwise. The backpack size matters for a bag on the
// spine; other records leave it at 0.
ItemSaveEntry Record(EContainerType container, std::int32_t cell, const std::string& id, std::int32_t quantity = 1,
                     std::int32_t backpackSize = 0) {
    ItemSaveEntry record;
    record.Id = ItemId(id);
    record.Container = container;
    record.Cell = cell;
    record.Quantity = quantity;
    record.BackpackSize = backpackSize;
    return record;
}

// The whole restore chain on real contexts, with fakes for the item factory and the save store. It
// is kept apart from the gtest fixture so that a test can build a new one for each row of a table.
// Members are built in the order they are declared, and the later ones take references to the
// earlier ones, so the order has to stay.
struct PlayerScene {
    Support::Items::EntityContainerWorld world;
    GameContext game;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Factory factory{world.itemFactory};
    Support::Persistence::MemoryDataService store;
    Ecs::Umpire::Systems::LoadInventoryHelper loader{factory, store};
    Ecs::Umpire::Systems::RestorePlayerInventoryController restore{world.storekeeper, world.items,  sharedProvider,
                                                                   factory,           world.resize, loader};
    Ecs::Umpire::Systems::CreatePlayerInventorySystem system{{world.factory, restore}, game};

    // Runs before Start creates the first entity in either context.
    PlayerScene() {
        game.InitializeEntityIndices();
        shared.InitializeEntityIndices();
    }

    // The saved player, then its creature on the location; nullopt: a Shared player without Inventory.
    void Start(std::optional<std::vector<ItemSaveEntry>> records) {
        // Sets the unique player first, since the next line goes through playerEntity() and needs
        // it to exist.
        shared.isPlayer(true);
        // An empty list and nullopt are different cases: the first adds an Inventory with nothing
        // in it, the second adds no component at all.
        if (records) shared.playerEntity()->AddInventory(*records);
        GameEntity* player = game.CreateEntity();
        player->AddId(PlayerContainersPlayer);
        player->isPlayer(true);
        // Run by hand once the saved inventory, the id and the player flag are all in place. When
        // Start returns, the containers exist and are filled.
        system.Execute();
    }

    StorekeeperEntity& Container(EContainerType type) {
        return Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(world.storekeeper, PlayerContainersPlayer,
                                                                           type);
    }
    // Visible cells as text, one word a cell: "Wood:3 _" is three wood and then an empty cell.
    std::string Describe(EContainerType type) {
        return Support::Items::Describe(Zelk::Storekeeper::ContainerCells::Visible(Container(type)));
    }
};

// Each test gets its own scene through the second base.
struct PlayerContainersTest : ::testing::Test, PlayerScene {};

TEST_F(PlayerContainersTest, ANewPlayerGetsItsNineContainersAndStartingItems) {
    // The pocket records skip cell 1, to show that items return to their saved cells and are not
    // packed together. No bag is on the spine, so the backpack has no cells.
    Start(std::vector<ItemSaveEntry>{Record(EContainerType::Pockets, 0, "Wood", 3),
                                     Record(EContainerType::Pockets, 2, "Stone", 1),
                                     Record(EContainerType::Belt, 0, "Pill", 2)});

    struct Expected {
        EContainerType type;
        std::size_t cells;
        std::optional<EStorekeeperFilter> filter;
        bool shared;
    };
    // Rows stand in creation order, which the loop checks through rising ids. Compound has 10
    // cells here: the 10 of the pockets and 0 of the backpack.
    const Expected expected[] = {
        {EContainerType::Pockets, 10, std::nullopt, true},
        {EContainerType::Backpack, 0, std::nullopt, true},
        {EContainerType::Compound, 10, std::nullopt, false},
        {EContainerType::Cloth, 4, EStorekeeperFilter::Cloth, false},
        {EContainerType::MeleeWeapon, 1, EStorekeeperFilter::MeleeWeapon, false},
        {EContainerType::RangedWeapon, 1, EStorekeeperFilter::RangedWeapon, false},
        {EContainerType::Belt, 1, EStorekeeperFilter::Belt, false},
        {EContainerType::Spine, 1, EStorekeeperFilter::Backpack, false},
        {EContainerType::Fists, 1, std::nullopt, false},
    };
    const auto& owned = GetEntitiesWithOwner(world.storekeeper, PlayerContainersPlayer);
    // With nine different types looked up below, a count of nine rules out an extra or doubled
    // container.
    ASSERT_EQ(owned.Count(), 9u);
    // Below zero, so that a first id of 0 also passes as greater.
    std::int32_t previous = -1;
    for (const Expected& e : expected) {
        SCOPED_TRACE(Ecs::Storekeeper::ToString(e.type));
        const StorekeeperEntity& container = Container(e.type);
        const auto id = static_cast<std::int32_t>(container.container().Id);
        EXPECT_GT(id, previous);
        previous = id;
        EXPECT_EQ(container.name().Value, "#7." + Ecs::Storekeeper::ToString(e.type));
        EXPECT_EQ(Zelk::Storekeeper::ContainerCells::Visible(container).size(), e.cells);
        EXPECT_EQ(container.hasFilter(), e.filter.has_value());
        // Reads the filter only when it is both expected and there; a mismatch was already
        // reported by the check above.
        if (e.filter && container.hasFilter()) {
            EXPECT_EQ(container.filter().Type, *e.filter);
        }
        EXPECT_TRUE(container.isPlayerProperty());
        EXPECT_EQ(container.isSharedContainer(), e.shared);
        EXPECT_EQ(container.hasAdvertiseWatched(), e.type == EContainerType::Backpack);
    }
    EXPECT_EQ(Container(EContainerType::Backpack).advertiseWatched().Amount, -1);
    // The backpack's 50 cells are pooled from the start while none of them is visible. A bag shows
    // part of the pool, so no bag can give more than 50.
    EXPECT_EQ(Container(EContainerType::Backpack).cellsPool().Array->size(), 50u);
    EXPECT_TRUE(Container(EContainerType::Backpack).isDynamic());

    EXPECT_EQ(Describe(EContainerType::Pockets), "Wood:3 _ Stone:1 _ _ _ _ _ _ _");
    EXPECT_EQ(Describe(EContainerType::Belt), "Pill:2");
    EXPECT_EQ(Describe(EContainerType::Fists), "Weapon.Fists:1");
    EXPECT_TRUE(Container(EContainerType::Pockets).isChanged());
}

TEST_F(PlayerContainersTest, TheFistsAreFreshAndTypesThatAreNotRestoredStayOut) {
    // The saved fists give way to new ones, and the compound and chest records are dropped. The
    // hat is the one record here that is restored.
    Start(std::vector<ItemSaveEntry>{
        Record(EContainerType::Fists, 0, "OldFists"), Record(EContainerType::Compound, 0, "Wood"),
        Record(EContainerType::Chest, 0, "Stone"), Record(EContainerType::Cloth, 1, "Hat")});
    EXPECT_EQ(Describe(EContainerType::Fists), "Weapon.Fists:1");
    EXPECT_EQ(Describe(EContainerType::Cloth), "_ Hat:1 _ _");
    EXPECT_EQ(Describe(EContainerType::Pockets), "_ _ _ _ _ _ _ _ _ _");
    // Comparing the whole map proves that OldFists, Wood and Stone were not even made, which the
    // cells alone would not show.
    EXPECT_EQ(factory.made, (std::map<std::string, int>{{"Hat", 1}, {"Weapon.Fists", 1}}));
}

// The spine's record comes last in the save, yet both backpack items must land. This fails if
// records are loaded simply in saved order, because the backpack would still have no cells.
TEST_F(PlayerContainersTest, TheBackpackIsSizedFromTheBagOnTheSpineBeforeItsItems) {
    struct BagCase {
        const char* name;
        const char* bag;
        std::int32_t size;
        std::size_t cells;
        std::size_t errors;
        std::size_t warnings;
    };
    const BagCase cases[] = {
        {"a bag of 30", "Rucksack", 30, 30, 0, 0},
        // Without the slots parameter the bag still sizes the backpack, and its items still load.
        {"a bag without the slots parameter", "Sack", 12, 12, 1, 0},
        {"a size past the pool is cut to it", "Rucksack", 60, 50, 0, 1},
    };
    for (const BagCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerScene scene;
        // A new capture for each case, in place before Start, so counts don't carry over from one
        // bag to the next.
        Platform::LogCapture capture;
        // Stone in cell 11 needs at least 12 cells, just what the sack gives, so its last cell is
        // tested too.
        scene.Start(std::vector<ItemSaveEntry>{Record(EContainerType::Backpack, 0, "Wood", 4),
                                               Record(EContainerType::Backpack, 11, "Stone", 2),
                                               Record(EContainerType::Spine, 0, c.bag, 1, c.size)});
        const auto cells = Zelk::Storekeeper::ContainerCells::Visible(scene.Container(EContainerType::Backpack));
        // Has to stop the test on a mismatch: taking subspan(11, 1) of a shorter span is undefined
        // behaviour.
        ASSERT_EQ(cells.size(), c.cells);
        EXPECT_EQ(Support::Items::Describe(cells.subspan(0, 1)), "Wood:4");
        EXPECT_EQ(Support::Items::Describe(cells.subspan(11, 1)), "Stone:2");
        // Compound spans the pockets and the visible backpack: 40 cells for the bag of 30, 22 for
        // the sack and 60 for the size cut to 50.
        EXPECT_EQ(Zelk::Storekeeper::ContainerCells::Visible(scene.Container(EContainerType::Compound)).size(),
                  10 + c.cells);
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), c.errors);
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), c.warnings);
        if (c.errors > 0) {
            EXPECT_NE(capture.Lines()[0].text.find(c.bag), std::string::npos);
        }
    }
}

// Without a bag there is no cell 0 to put the wood in. The record is logged as an error, and the
// cell is found missing before the factory is asked, so no wood entity is made.
TEST_F(PlayerContainersTest, AnEmptySpineLeavesTheBackpackWithoutCells) {
    Platform::LogCapture capture;
    Start(std::vector<ItemSaveEntry>{Record(EContainerType::Backpack, 0, "Wood", 4)});
    EXPECT_TRUE(Zelk::Storekeeper::ContainerCells::Visible(Container(EContainerType::Backpack)).empty());
    EXPECT_EQ(factory.made.count("Wood"), 0u);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // The message names the container, the item and the cell, in that order.
    EXPECT_NE(capture.Lines()[0].text.find("[LoadInventoryHelper] Backpack, Wood, 0"), std::string::npos);
}

TEST_F(PlayerContainersTest, ARecordThatCantBeLoadedIsLoggedAndTheRestStillLoad) {
    Platform::LogCapture capture;
    // Three records fail for different reasons: cell 10 is past the last pocket cell, 9; the
    // factory throws for Unknown; Soup has a quantity of 0. Pill stands after them to show that
    // loading goes on.
    Start(std::vector<ItemSaveEntry>{
        Record(EContainerType::Pockets, 0, "Wood", 3), Record(EContainerType::Pockets, 10, "Stone"),
        Record(EContainerType::Pockets, 1, "Unknown"), Record(EContainerType::Pockets, 2, "Soup", 0),
        Record(EContainerType::Pockets, 3, "Pill", 2)});
    EXPECT_EQ(Describe(EContainerType::Pockets), "Wood:3 _ _ Pill:2 _ _ _ _ _ _");
    Strings errors;
    for (const auto& line : capture.Lines()) errors.push_back(line.text);
    // Lines of every level are collected, so three means one line for each failed record and
    // nothing else in the log. The indexing below relies on it.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("[LoadInventoryHelper] Pockets, Stone, 10"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("[LoadInventoryHelper] Pockets, Unknown, 1"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("[LoadInventoryHelper] Pockets, Soup, 2"), std::string::npos) << errors[2];
    // Each is told to the store too, which then knows the load was not whole.
    EXPECT_EQ(store.dropped,
              (Strings{"Stone in cell 10 of Pockets", "Unknown in cell 1 of Pockets", "Soup in cell 2 of Pockets"}));
    // Nothing was made for the records passed over.
    EXPECT_EQ(factory.made.count("Stone"), 0u);
    // Unknown isn't checked here, since Create throws before counting and its count would be 0
    // even if it had been asked for.
    EXPECT_EQ(factory.made.count("Soup"), 0u);
}

// A missing Inventory component counts as nothing saved: the containers are still created, and the
// fists don't depend on the save.
TEST_F(PlayerContainersTest, ASharedPlayerWithoutAnInventoryStartsWithOnlyTheFists) {
    Start(std::nullopt);
    EXPECT_EQ(Describe(EContainerType::Fists), "Weapon.Fists:1");
    EXPECT_EQ(Describe(EContainerType::Pockets), "_ _ _ _ _ _ _ _ _ _");
    EXPECT_TRUE(Zelk::Storekeeper::ContainerCells::Visible(Container(EContainerType::Backpack)).empty());
}

} // namespace
