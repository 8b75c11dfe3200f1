// Claiming an opened crate's loot: what the player's bags can't hold waits in the slot, the
// get-items button lays it out again later, and leftovers beyond the table's cells stay in the slot.

#include "core/ids/InstanceIdGenerator.h"
#include "economy/lootbox/ILootboxSelection.h"
#include "economy/lootbox/LootboxFactory.h"
#include "economy/lootbox/open/LootboxOperations.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/storekeeper/CellsManipulator.h"
#include "support/economy/LootboxSlots.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LootboxTests {
namespace {

using Blueprints::Ingredient;
using Ui::Styles::ELootCrateState;
using Zelk::Storekeeper::ItemId;

// Runs the claimer against a two-cell table and test doubles for the selection, the cell writer
// and the player's bags, then checks where the loot ended up. Loot moves between three places: the
// slot's ingredient list, the table's cells and the bags' record of what was taken. The two
// doubles that touch cells share one table entity, so the fixture has to create it and hand it
// over before the claimer runs. Switching the bags between full and free steers a claim down its
// failing or succeeding path.
class NoSelection final : public Ecs::Lootbox::ILootboxSelection {
public:
    void SelectIndex(std::int32_t) override {}
    void RefreshSelection() override { ++refreshes; }
    int refreshes = 0;
};

// The table's cells, put and cleared by id, over the miniature item layer.
class TableCells final : public Zelk::Storekeeper::ICellsManipulator {
public:
    explicit TableCells(Support::Items::EntityContainerWorld& world) : _world(world) {}
    void Put(Zelk::Storekeeper::CellId cell, const ItemId& id, std::int32_t amount) override {
        // A cell holds an item instance rather than an item id, so a new instance is made for
        // every put and its id is stored with the amount.
        Zelk::Storekeeper::ICell& target = Find(cell);
        target.Set(_world.itemFactory.Make(id).itemInstanceId().Value, amount);
    }
    void Swap(Zelk::Storekeeper::CellId, Zelk::Storekeeper::CellId) override {}
    void ClearCell(Zelk::Storekeeper::CellId cell) override { Find(cell).Reset(); }
    void Split(Zelk::Storekeeper::CellId) override {}
    StorekeeperEntity* table = nullptr;

private:
    Zelk::Storekeeper::ICell& Find(Zelk::Storekeeper::CellId id) {
        for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*table))
            if (cell->Id() == id) return *cell;
        throw std::logic_error("no such cell");
    }
    Support::Items::EntityContainerWorld& _world;
};

// Pockets that take everything, or nothing while they are full.
class Bags final : public Ecs::Storekeeper::ITakeAllController {
public:
    void SetContainers(InstanceId, std::span<const Ecs::Storekeeper::EContainerType>,
                       Zelk::Storekeeper::ContainerId) override {}
    void Clear() override {}
    bool Take(Zelk::Storekeeper::ETossSide) override {
        // Refusal comes before a cell is touched, so a full take moves nothing and the loot is
        // still on the table for the claimer to collect.
        if (full) return false;
        for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*table)) {
            if (cell->IsEmpty()) continue;
            taken.push_back({cell->Item().Target, cell->Quantity()});
            cell->Reset();
        }
        return true;
    }
    bool full = false;
    StorekeeperEntity* table = nullptr;
    std::vector<Ingredient> taken;
};

struct Claim : ::testing::Test {
    Support::Items::EntityContainerWorld world;
    GameContext game;
    NoSelection selection;
    TableCells cells{world};
    Bags bags;
    // Members are built in declaration order, so the doubles, the world and the game must stay
    // declared above the claimer that receives them.
    Ecs::Lootbox::LootboxClaimer claimer{{bags, cells, selection, world.storekeeper, game}};
    Support::Economy::LootboxSlotParts parts;
    Ecs::Lootbox::LootboxFactory factory{parts.Needs()};
    StorekeeperEntity* table = nullptr;

    Claim() {
        table = world.factory.Create(2, Ecs::Storekeeper::EContainerType::Virtual);
        cells.table = table;
        bags.table = table;
        GameEntity& player = *game.CreateEntity();
        player.AddId(Gaming::InstanceIdGenerator::GetNext());
        player.isPlayer(true);
        Trade::LootCrateEntry row;
        row.Id = Ecs::Lootbox::LootCrateId("Crate");
        row.ProductAliasId = Trade::ProductAliasId("Alias");
        parts.crates.AddContent(row, "test");
    }

    LootboxEntity& Opened() {
        LootboxEntity& slot = factory.Create(Ecs::Lootbox::LootCrateId("Crate"), 0, ELootCrateState::Opened);
        return slot;
    }
};

TEST_F(Claim, FullBagsLeaveTheLootInTheOpenedCrateUntilTheGetItemsButton) {
    world.Put(*table, 0, "Wood", 4);
    world.Put(*table, 1, "Nails", 9);
    LootboxEntity& slot = Opened();
    bags.full = true;
    // Wood 4 and Nails 9 go from cells 0 and 1 into the slot's list in cell order, and the cells
    // are left empty, so the loot exists in one place.
    claimer.CollectToIngredient(slot);
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::Opened);
    ASSERT_EQ(slot.ingredients().List.size(), 2u);
    EXPECT_EQ(slot.ingredients().List[0].Item, ItemId("Wood"));
    EXPECT_EQ(slot.ingredients().List[1].Quantity, 9);
    for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*table)) EXPECT_TRUE(cell->IsEmpty());

    bags.full = false;
    // With room again the take succeeds, and a claim that leaves no loot behind also drops the
    // crate id and returns the slot to Empty.
    claimer.GetItems(slot);
    ASSERT_EQ(bags.taken.size(), 2u);
    EXPECT_EQ(bags.taken[1].Item, ItemId("Nails"));
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::Empty);
    EXPECT_FALSE(slot.hasLootCrateId());
    EXPECT_TRUE(slot.ingredients().List.empty());
}

TEST_F(Claim, LootBeyondTheTablesCellsStaysInTheSlot) {
    LootboxEntity& slot = Opened();
    slot.AddIngredients({{ItemId("A"), 1}, {ItemId("B"), 2}, {ItemId("C"), 3}});
    bags.full = true;
    // A and B fill the two cells while C stays in the list; after the refused take, A and B are
    // appended behind it, which gives the order C, A, B.
    claimer.GetItems(slot);
    // Nothing fitted: all three wait in the slot, none lost, none read past the table's two cells.
    ASSERT_EQ(slot.ingredients().List.size(), 3u);
    EXPECT_EQ(slot.ingredients().List[0].Item, ItemId("C"));
    EXPECT_EQ(slot.ingredients().List[1].Item, ItemId("A"));
    EXPECT_EQ(slot.ingredients().List[2].Item, ItemId("B"));

    bags.full = false;
    claimer.GetItems(slot);
    // C and A were first in the list and got the two cells, so B is left and the slot has to stay
    // Opened; the next call takes B and empties it.
    EXPECT_EQ(bags.taken.size(), 2u);
    ASSERT_EQ(slot.ingredients().List.size(), 1u);
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::Opened);
    claimer.GetItems(slot);
    EXPECT_EQ(bags.taken.size(), 3u);
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::Empty);
}

} // namespace
} // namespace LootboxTests
