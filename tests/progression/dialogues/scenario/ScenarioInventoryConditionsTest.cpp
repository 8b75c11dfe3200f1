// The scenario conditions on the player's containers and items, each read from a blueprint.

#include "ConditionWorld.h"

#include <gtest/gtest.h>

namespace ScenarioConditionTests {
namespace {

using Ecs::Storekeeper::EContainerType;
using W = ConditionWorld;

// An unfinished fragment: each user appends "_inventoryContainers", and the two tests outside the
// table also add the braces around it.
constexpr const char* Machete = R"("Kind": "HasItemsInInventoryCondition", "_items": ["Weapon.Machete"])";

// Gives the brain its list of required items. A row that skips this call has a brain with no such
// list, and the condition must then answer false even when the pockets hold an axe.
void Required(W& w, std::vector<Zelk::Storekeeper::ItemId> items) { w.brain.AddScenarioRequiredItems(items); }

// The number given to Container is its count of cells, and the one given to Put is a cell index
// from 0. Rows differ mostly in these two numbers, so the edge cases are a container of 0 cells
// and an item outside the first cell.
TEST(ScenarioInventoryConditionsTest, EachConditionAnswersItsTable) {
    RunTable({
        {"a backpack on the spine", R"("Kind": "HasBackpackCondition")",
         [](W& w) {
             w.Player();
             w.Put(w.Container(EContainerType::Spine, 1), 0, "Backpack.Small");
         },
         true},
        {"an empty spine", R"("Kind": "HasBackpackCondition")",
         [](W& w) {
             w.Player();
             // The one cell exists but holds nothing, which separates an empty cell from a missing
             // one.
             w.Container(EContainerType::Spine, 1);
         },
         false},
        // The first cell of no cells was read past the end.
        {"a spine without cells", R"("Kind": "HasBackpackCondition")",
         [](W& w) {
             w.Player();
             w.Container(EContainerType::Spine, 0);
         },
         false},
        {"no player", R"("Kind": "HasBackpackCondition")", nullptr, false},
        {"every backpack cell broken", R"("Kind": "BackpackCellsBrokenCondition")",
         [](W& w) {
             w.Player();
             // Both cells are marked, because the condition asks for the whole backpack to be
             // broken.
             for (const auto& cell : *w.Container(EContainerType::Backpack, 2).cells().Array) cell->IsBroken(true);
         },
         true},
        {"one backpack cell whole", R"("Kind": "BackpackCellsBrokenCondition")",
         [](W& w) {
             w.Player();
             // Of the two cells just the first is broken. A condition satisfied by any broken cell
             // would wrongly answer true here.
             w.Container(EContainerType::Backpack, 2).cells().Array->front()->IsBroken(true);
         },
         false},
        {"a backpack without cells", R"("Kind": "BackpackCellsBrokenCondition")",
         [](W& w) {
             w.Player();
             // With 0 cells there is no whole cell to contradict the condition, so it holds.
             w.Container(EContainerType::Backpack, 0);
         },
         true},
        {"an item in the quick slot", R"("Kind": "QuickSlotEmptyCondition")",
         [](W& w) {
             w.Player();
             // Index 0 is the quick slot as this condition sees it; an item there makes the answer
             // false.
             w.Put(w.Container(EContainerType::Belt, 2), 0, "Food.Can");
         },
         false},
        {"an item in the second slot only", R"("Kind": "QuickSlotEmptyCondition")",
         [](W& w) {
             w.Player();
             // The belt is not empty, yet the answer is true: a can at index 1 lies outside the
             // slot that is looked at.
             w.Put(w.Container(EContainerType::Belt, 2), 1, "Food.Can");
         },
         true},
        {"a belt without cells", R"("Kind": "QuickSlotEmptyCondition")",
         [](W& w) {
             w.Player();
             // A missing first cell counts as an empty slot, so the answer is true. For the spine
             // a missing cell gives false, because there the question is whether something is
             // present.
             w.Container(EContainerType::Belt, 0);
         },
         true},
        {"the machete in its slot", std::string(Machete) + R"(, "_inventoryContainers": ["MeleeWeapon"])",
         [](W& w) {
             w.Player();
             w.Put(w.Container(EContainerType::MeleeWeapon, 1), 0, "Weapon.Machete");
         },
         true},
        {"the machete in the pockets", std::string(Machete) + R"(, "_inventoryContainers": ["MeleeWeapon"])",
         [](W& w) {
             w.Player();
             // The listed container has to exist even though it is empty. Without it the condition
             // would throw, as the test after the table shows, and the row would not reach its
             // false.
             w.Container(EContainerType::MeleeWeapon, 1);
             // The item is on the player but in a container that the blueprint does not list, so
             // it must not be found.
             w.Put(w.Container(EContainerType::Pockets, 2), 1, "Weapon.Machete");
         },
         false},
        {"the second type holds it", std::string(Machete) + R"(, "_inventoryContainers": ["Pockets", "MeleeWeapon"])",
         [](W& w) {
             w.Player();
             // The first listed type is present and empty, which forces the search to go on to the
             // second instead of stopping at the first miss.
             w.Container(EContainerType::Pockets, 2);
             w.Put(w.Container(EContainerType::MeleeWeapon, 1), 0, "Weapon.Machete");
         },
         true},
        {"no container types", std::string(Machete) + R"(, "_inventoryContainers": [])", [](W& w) { w.Player(); },
         false},
        {"a required item in the pockets",
         R"("Kind": "HasRequiredItemsInContainerCondition", "_containerTypes": ["Backpack", "Pockets"])",
         [](W& w) {
             w.Player();
             w.Container(EContainerType::Backpack, 1);
             w.Put(w.Container(EContainerType::Pockets, 3), 2, "Weapon.Axe");
             // Two items are required and one is held. The axe in the last of three pocket cells
             // is enough, so the condition asks for any required item, not for the full list.
             Required(w, {Zelk::Storekeeper::ItemId("Food.Can"), Zelk::Storekeeper::ItemId("Weapon.Axe")});
         },
         true},
        {"only other items", R"("Kind": "HasRequiredItemsInContainerCondition", "_containerTypes": ["Pockets"])",
         [](W& w) {
             w.Player();
             w.Put(w.Container(EContainerType::Pockets, 1), 0, "Weapon.Machete");
             Required(w, {Zelk::Storekeeper::ItemId("Weapon.Axe")});
         },
         false},
        {"a brain that set no required items",
         R"("Kind": "HasRequiredItemsInContainerCondition", "_containerTypes": ["Pockets"])",
         [](W& w) {
             w.Player();
             w.Put(w.Container(EContainerType::Pockets, 1), 0, "Weapon.Axe");
         },
         false},
        {"a broken weapon", R"("Kind": "HasBrokenWeaponInInventoryCondition", "_inventoryContainers": ["Pockets"])",
         [](W& w) {
             w.Player();
             ItemsEntity& axe = w.Put(w.Container(EContainerType::Pockets, 2), 1, "Weapon.Axe");
             axe.AddItemType(Zelk::Storekeeper::EItemType::Weapon);
             // The flag and the weapon type are both needed: the next two rows each take one of
             // them away and expect false.
             axe.isBroken(true);
         },
         true, false},
        {"a broken tool", R"("Kind": "HasBrokenWeaponInInventoryCondition", "_inventoryContainers": ["Pockets"])",
         [](W& w) {
             w.Player();
             ItemsEntity& pick = w.Put(w.Container(EContainerType::Pockets, 1), 0, "Tool.Pick");
             // Broken like the axe above, but a tool, so the type is what turns the answer to
             // false.
             pick.AddItemType(Zelk::Storekeeper::EItemType::Tool);
             pick.isBroken(true);
         },
         false, false},
        {"a whole weapon", R"("Kind": "HasBrokenWeaponInInventoryCondition", "_inventoryContainers": ["Pockets"])",
         [](W& w) {
             w.Player();
             w.Put(w.Container(EContainerType::Pockets, 1), 0, "Weapon.Axe")
                 .AddItemType(Zelk::Storekeeper::EItemType::Weapon);
         },
         false, false},
        {"the required item selected", R"("Kind": "CellWithRequiredItemSelectedCondition")",
         [](W& w) {
             w.Player();
             w.Put(w.Container(EContainerType::Pockets, 1), 0, "Weapon.Axe").isSelected(true);
             Required(w, {Zelk::Storekeeper::ItemId("Weapon.Axe")});
         },
         true},
        {"a selected item in no cell", R"("Kind": "CellWithRequiredItemSelectedCondition")",
         [](W& w) {
             // Created directly and not put into a container, so the item has no cell. It is both
             // selected and required, which leaves the missing cell as the reason for false.
             w.Item(Zelk::Storekeeper::ItemInstanceId(5, Zelk::Storekeeper::ItemId("Weapon.Axe"))).isSelected(true);
             Required(w, {Zelk::Storekeeper::ItemId("Weapon.Axe")});
         },
         false},
        {"nothing selected", R"("Kind": "CellWithRequiredItemSelectedCondition")",
         [](W& w) {
             w.Player();
             // Here the cell and the requirement are in place and the selection is missing.
             w.Put(w.Container(EContainerType::Pockets, 1), 0, "Weapon.Axe");
             Required(w, {Zelk::Storekeeper::ItemId("Weapon.Axe")});
         },
         false},
    });
}

// Asking about a container that the player does not have is an error, in contrast to an existing
// container without the item, which answers false.
TEST(ScenarioInventoryConditionsTest, APlayerWithoutAListedContainerIsTheContainersError) {
    ConditionWorld world;
    world.Player();
    try {
        world.Ask(std::string("{") + Machete + R"(, "_inventoryContainers": ["MeleeWeapon"]})");
        // Reached if Ask returns normally; without it the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        // The whole text is compared, including the container type's name and the owner's number,
        // so changing the wording or the player's id in the test world breaks this line.
        EXPECT_STREQ(error.what(), "Container \"MeleeWeapon\" for owner \"#7\" was not found!");
    }
}

TEST(ScenarioInventoryConditionsTest, AnUnknownContainerTypeIsRefusedOnRead) {
    ConditionWorld world;
    // The world has no player, and the condition is read but never asked. The error therefore has
    // to come from turning the name "Saddlebag" into a container type.
    EXPECT_THROW(world.Condition(std::string("{") + Machete + R"(, "_inventoryContainers": ["Saddlebag"]})"),
                 Platform::DataException);
}

} // namespace
} // namespace ScenarioConditionTests
