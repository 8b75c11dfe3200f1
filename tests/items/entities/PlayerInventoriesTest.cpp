// The player inventory facades: which containers each one carries into and searches, the pet while
// it follows, the base's chests and the mailbox, trade ids, use and the best consumable for a need.

#include "TransferScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Shared::ECloth;
using Ecs::Storekeeper::EContainerType;
using Storekeeper::EConsumableParameter;
using TransferWorld::Player;
using TransferWorld::Scene;
using TransferWorld::Strings;
using Zelk::Storekeeper::ItemId;

// Counting, finding and removing must agree on whether the pet's backpack takes part.
TEST(PlayerInventoriesTest, ThePetsBackpackCountsOnlyWhileThePetFollows) {
    struct PetCase {
        const char* name;
        bool pet;
        bool follows;
        std::int32_t count;
        Strings refreshed;
    };
    // The pet's backpack holds 4 wood in each case, but it adds to the 3 in the player's backpack
    // only in the last row: 3 + 4 = 7.
    const PetCase cases[] = {
        {"no pet", false, false, 3, {"compound"}},
        {"a pet that follows no one", true, false, 3, {"compound"}},
        {"a following pet", true, true, 7, {"compound", "petBackpack"}},
    };
    for (const PetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        if (c.pet) scene.BringFollowingPet(c.follows);
        scene.Give("backpack", 2, "Wood", 3);
        scene.Give("petBackpack", 0, "Wood", 4);
        EXPECT_EQ(scene.inventory.Count(ItemId("Wood")), c.count);
        EXPECT_TRUE(scene.inventory.Has(ItemId("Wood")));
        // The player's own containers are searched before the pet's, so the backpack's wood is
        // found even when the pet has more.
        EXPECT_EQ(scene.inventory.Find(ItemId("Wood")), scene.Cell("backpack", 2).Item());

        // Drops the marks left by the setup, so that Changed() lists what Remove alone touched.
        scene.ClearChanged();
        // Asking for more than is held is allowed: it takes what there is and leaves 0.
        scene.inventory.Remove(ItemId("Wood"), 100);
        EXPECT_EQ(scene.inventory.Count(ItemId("Wood")), 0);
        // The player's side is refreshed through the compound container, not through the pockets
        // or the backpack by name.
        EXPECT_EQ(scene.Changed(), c.refreshed);
    }
}

TEST(PlayerInventoriesTest, AddGoesWholeIntoTheFirstContainerWithRoomForAllOfIt) {
    // Two pocket cells of a kind stacking by 5 give room for 10; the pet's five cells room for 25.
    Scene scene(2, 0);
    scene.BringFollowingPet(true);
    // Pockets and pet together could take 35, but 30 fits in neither of them alone.
    EXPECT_FALSE(scene.inventory.IsEnoughSpace(ItemId("Stone"), 30));
    // 15 is too much for the pockets' 10, so they stay empty and the whole amount goes to the pet
    // as three stacks of 5.
    EXPECT_TRUE(scene.inventory.Add(ItemId("Stone"), 15).Fits());
    EXPECT_EQ(scene.Describe("pockets"), "_ _");
    EXPECT_EQ(scene.Describe("petBackpack"), "Stone:5 Stone:5 Stone:5 _ _");

    // What fits nowhere is not added at all, and is reported whole.
    const Ecs::Storekeeper::AddResult left = scene.inventory.Add(ItemId("Stone"), 30);
    EXPECT_EQ(left.Item, ItemId("Stone"));
    EXPECT_EQ(left.Left, 30);
    EXPECT_EQ(scene.inventory.Count(ItemId("Stone")), 15);
}

// Two pocket cells of a kind stacking by 5 and no backpack: room for 10 in every facade.
TEST(PlayerInventoriesTest, EachFacadeReportsWhatFoundNoRoom) {
    using Add = Ecs::Storekeeper::AddResult (*)(Scene&, std::int32_t);
    // A plain function pointer is enough because the lambdas capture nothing; the scene is passed
    // in, so each case can have a new one.
    struct Case {
        const char* name;
        Add add;
    };
    const Case cases[] = {
        {"the player's inventory", [](Scene& s, std::int32_t n) { return s.inventory.Add(ItemId("Stone"), n); }},
        {"with the chests", [](Scene& s, std::int32_t n) { return s.inventoryAndChest.Add(ItemId("Stone"), n); }},
        {"by trade id", [](Scene& s, std::int32_t n) { return s.trade.Add(Trade::TradeItemId("Stone"), n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(2, 0);
        // 6 splits into a full stack of 5 and a second stack of 1.
        const Ecs::Storekeeper::AddResult added = c.add(scene, 6);
        EXPECT_TRUE(added.Fits());
        EXPECT_EQ(added.Left, 0);
        // Room for 4 more: a stack of 5 finds none and nothing of it goes in.
        const Ecs::Storekeeper::AddResult left = c.add(scene, 5);
        EXPECT_FALSE(left.Fits());
        EXPECT_EQ(left.Item, ItemId("Stone"));
        EXPECT_EQ(left.Left, 5);
        EXPECT_EQ(scene.Describe("pockets"), "Stone:5 Stone:1");
        // Exactly the room that is left: the stack of 1 grows to 5. It also shows that the refused
        // 5 took up no room.
        EXPECT_TRUE(c.add(scene, 4).Fits());
        EXPECT_EQ(scene.Describe("pockets"), "Stone:5 Stone:5");
    }
}

TEST(PlayerInventoriesTest, RoomMustBeInOneContainer) {
    Scene scene(2, 0);
    scene.BringFollowingPet(true);
    // Three of the pet's five cells are taken by wood, which leaves two cells of 5 for stones.
    scene.Fill("petBackpack", 0, 3, "Wood");
    // Room for 10 stones in the pockets and 10 in the pet's backpack.
    EXPECT_FALSE(scene.inventory.IsEnoughSpace(ItemId("Stone"), 15));
    EXPECT_TRUE(scene.inventory.IsEnoughSpace(ItemId("Stone"), 10));
}

// Wood spread over the places the chest facade reads: 1 in the pockets, 2 in a shared chest, 1 on
// the belt and 5 in the mailbox, 9 in all. The unshared chest holds another 9, so counting it by
// mistake would give 18.
struct Base : Scene {
    Base() {
        // The shared flag is what brings a chest into the search.
        Box("chest1", 2).isSharedContainer(true);
        Give("pockets", 0, "Wood", 1);
        Give("chest1", 1, "Wood", 2);
        Give("belt", 0, "Wood", 1);
        // Not shared: never searched.
        Give("chest", 0, "Wood", 9);
        mailbox.Add(ItemId("Wood"), 5);
        mailbox.Add(ItemId("Nails"), 3);
    }
};

TEST(PlayerInventoriesTest, TheChestFacadeCountsTheBaseTheBeltAndTheMailbox) {
    Base scene;
    EXPECT_EQ(scene.inventoryAndChest.Count(ItemId("Wood")), 9);
    // Nails lie only in the mailbox, so this count and Has below must look beyond the containers.
    EXPECT_EQ(scene.inventoryAndChest.Count(ItemId("Nails")), 3);
    EXPECT_TRUE(scene.inventoryAndChest.Has(ItemId("Nails")));
    // A mailbox item has no instance to hand out.
    EXPECT_EQ(scene.inventoryAndChest.Find(ItemId("Nails")), Zelk::Storekeeper::ItemInstanceId::None());
    EXPECT_EQ(scene.trade.Count(Trade::TradeItemId("Wood")), 9);
}

TEST(PlayerInventoriesTest, RemoveTakesFromTheContainersInOrderAndTheRestFromTheMailbox) {
    Base scene;
    // The pockets give their single wood and the shared chest the second one, which leaves 1 in
    // it.
    scene.inventoryAndChest.Remove(ItemId("Wood"), 2);
    EXPECT_EQ(scene.Describe("pockets"), "_ _ _ _ _ _ _ _ _ _");
    EXPECT_EQ(scene.Describe("chest1"), "_ Wood:1");

    // A second scene, because the first removal has already changed the counts.
    Base again;
    again.ClearChanged();
    // The containers hold 1 + 2 + 1 = 4 wood, so the other 3 come out of the mailbox, leaving 2 of
    // its 5.
    again.inventoryAndChest.Remove(ItemId("Wood"), 7);
    EXPECT_EQ(again.Describe("chest1"), "_ _");
    EXPECT_EQ(again.Describe("belt"), "_");
    EXPECT_EQ(again.mailbox.Count(ItemId("Wood")), 2);
    // The backpack is marked although it held no wood: the facade marks the containers it
    // searches, not just those it took from. The unshared chest stays out.
    EXPECT_EQ(again.Changed(), (Strings{"backpack", "belt", "chest1", "pockets"}));
}

TEST(PlayerInventoriesTest, TradeRoomIsAskedForOneUnit) {
    Scene scene(1, 0);
    scene.Give("pockets", 0, "Wood", 9);
    // The one pocket cell has room for a single wood more, so the real amount of 50 is refused
    // here, while the trade facade below accepts it.
    EXPECT_FALSE(scene.inventoryAndChest.IsEnoughSpace(ItemId("Wood"), 50));
    EXPECT_TRUE(scene.trade.IsEnoughSpace(Trade::TradeItemId("Wood"), 50));
    // Fills that last place, and now even one unit has no room.
    scene.Cell("pockets", 0).Add(1);
    EXPECT_FALSE(scene.trade.IsEnoughSpace(Trade::TradeItemId("Wood"), 50));
}

TEST(PlayerInventoriesTest, ClothIsLookedForInTheCarriedContainers) {
    Scene scene;
    ItemsEntity& hat = scene.Give("backpack", 4, "Hat");
    // The worn jacket sits in the cloth container, which this search leaves out, so looking for
    // Body finds nothing and gives null.
    scene.Give("cloth", 0, "Jacket");
    EXPECT_TRUE(scene.inventoryAndChest.HasCloth(ECloth::Head));
    EXPECT_EQ(scene.inventoryAndChest.FindCloth(ECloth::Head), &hat);
    EXPECT_FALSE(scene.inventoryAndChest.HasCloth(ECloth::Body));
    EXPECT_EQ(scene.inventoryAndChest.FindCloth(ECloth::Body), nullptr);
}

TEST(PlayerInventoriesTest, DropBoxesComeFromTheMotorcycleAndThePetFirst) {
    Scene scene;
    scene.Box("motorcycle", 2, EContainerType::Motorcycle);
    scene.Box("chest1", 2).isSharedContainer(true);
    // This pet follows no one, yet its backpack still counts for drop boxes, unlike in the
    // player's inventory.
    scene.BringFollowingPet(false);
    scene.Give("motorcycle", 0, "Pill", 2);
    scene.Give("petBackpack", 1, "Pill", 1);
    scene.Give("pockets", 3, "Pill", 1);
    scene.Give("chest1", 0, "Pill", 2);

    EXPECT_EQ(scene.dropboxes.Count(ItemId("Pill")), 6);
    scene.ClearChanged();
    // Takes 2 from the motorcycle, 1 from the pet and 1 from the pockets. That makes 4, so the
    // shared chest keeps its 2.
    scene.dropboxes.Remove(ItemId("Pill"), 4);
    EXPECT_EQ(scene.Describe("motorcycle"), "_ _");
    EXPECT_EQ(scene.Describe("petBackpack"), "_ _ _ _ _");
    EXPECT_EQ(scene.Cell("pockets", 3).Quantity(), 0);
    EXPECT_EQ(scene.Describe("chest1"), "Pill:2 _");
    EXPECT_EQ(scene.dropboxes.Count(ItemId("Pill")), 2);
    // The chest and the belt are marked too, though nothing was taken from them.
    EXPECT_EQ(scene.Changed(), (Strings{"backpack", "belt", "chest1", "motorcycle", "petBackpack", "pockets"}));
}

// Consumable rows in a given order.
class Consumables final : public ::Storekeeper::IConsumableItemsDatabase {
public:
    // Adds a row with one parameter at the end. The order of the calls matters, since All()
    // returns the rows in it and ties are settled by it.
    void Row(const std::string& item, EConsumableParameter parameter, float amount) {
        auto row = std::make_shared<::Storekeeper::ConsumableItem>();
        row->ParentId = ItemId(item);
        row->Parameters->push_back({parameter, amount});
        _rows.push_back(std::move(row));
    }
    // Throws for an unknown item instead of returning null. The reference points into the vector,
    // so it must not be kept across a later Row call, which may move the elements.
    const Zelk::Storekeeper::RecordPtr<::Storekeeper::ConsumableItem>& Get(const ItemId& id) const override {
        for (const auto& row : _rows) {
            if (row->Parent() == id) return row;
        }
        throw Platform::Exception("no row");
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<::Storekeeper::ConsumableItem>>& All() const override {
        return _rows;
    }
    bool Has(const ItemId& id) const override {
        for (const auto& row : _rows) {
            if (row->Parent() == id) return true;
        }
        return false;
    }

private:
    std::vector<Zelk::Storekeeper::RecordPtr<::Storekeeper::ConsumableItem>> _rows;
};

// A provider with a fixed answer that writes down each use as "first #1 Soup": its name, the
// character and the item.
struct Use final : Ecs::Storekeeper::IItemUseProvider {
    Use(bool accepts, std::vector<std::string>& log, std::string name)
        : _accepts(accepts), _log(log), _name(std::move(name)) {}
    bool IsUsable(const ItemsEntity&) override { return _accepts; }
    void OnUse(InstanceId character, ItemsEntity& item) override {
        _log.push_back(_name + " " + character.ToString() + " " + item.itemId().Id.Value());
    }
    bool _accepts;
    // Shared by all the providers of a scene, so the log also shows the order in which they ran.
    std::vector<std::string>& _log;
    std::string _name;
};

// The log is declared before the providers that refer to it, and they come before the interaction
// that takes their addresses. Keep this order, as members are built in it.
struct Interaction : Base {
    Consumables rows;
    std::vector<std::string> used;
    Use first{true, used, "first"};
    Use refuses{false, used, "refuses"};
    Use last{true, used, "last"};
    Ecs::Storekeeper::PlayerInventoryInteraction interaction{
        {world.items, game, inventoryAndChest, {&first, &refuses, &last}, rows}};
};

TEST(PlayerInventoriesTest, UsingAnItemAsksEveryAcceptingProvider) {
    Interaction scene;
    scene.Give("backpack", 0, "Soup", 2);
    scene.interaction.UseItem(ItemId("Soup"));
    // The refusing provider in the middle is skipped without stopping the one after it. Each
    // accepting provider runs once, although the stack holds 2.
    EXPECT_EQ(scene.used, (Strings{"first #1 Soup", "last #1 Soup"}));

    scene.used.clear();
    // Held only in the mailbox: nothing to use.
    scene.interaction.UseItem(ItemId("Nails"));
    // No soup entity has the instance number 999, so using it does nothing, even with other soup
    // in the backpack.
    scene.interaction.UseItem(Zelk::Storekeeper::ItemInstanceId(ItemId("Soup"), 999));
    EXPECT_TRUE(scene.used.empty());
}

TEST(PlayerInventoriesTest, TheBestConsumableKeepsTheEarlierRowOnATieAndSkipsMailboxItems) {
    Interaction scene;
    scene.rows.Row("Flask", EConsumableParameter::Hunger, 0.0F);
    // The highest hunger value, but nails are held only in the mailbox, so this row must be passed
    // over.
    scene.rows.Row("Nails", EConsumableParameter::Hunger, 90.0F);
    scene.rows.Row("Soup", EConsumableParameter::Hunger, 20.0F);
    scene.rows.Row("Pill", EConsumableParameter::Health, 50.0F);
    scene.rows.Row("Stone", EConsumableParameter::Hunger, 20.0F);
    scene.rows.Row("Wood", EConsumableParameter::Hunger, 20.0F);
    scene.Give("pockets", 5, "Flask");
    // Soup, Stone and Wood tie at 20. Stone has the larger stack in an earlier cell, so choosing
    // Soup shows that row order decides, not cell order or quantity.
    scene.Give("backpack", 1, "Stone", 4);
    scene.Give("backpack", 2, "Soup", 3);
    scene.Give("backpack", 3, "Pill", 1);

    const auto [found, best] = scene.interaction.FindItemWithMaxParameter(EConsumableParameter::Hunger);
    EXPECT_TRUE(found);
    EXPECT_EQ(best.Item, ItemId("Soup"));
    EXPECT_EQ(best.Quantity, 3);

    // No row has Thirst: the result is false with a default item id and a quantity of -1, which
    // can't be taken for a real stack.
    const auto [none, empty] = scene.interaction.FindItemWithMaxParameter(EConsumableParameter::Thirst);
    EXPECT_FALSE(none);
    EXPECT_EQ(empty.Item, ItemId{});
    EXPECT_EQ(empty.Quantity, -1);
}

} // namespace
