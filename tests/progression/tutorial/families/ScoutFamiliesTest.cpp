/*
 * Runs the scout station steps and the inventory item step directly, without a runner, against
 * small worlds of elements, structures and containers. A test sets up slots, wish lists, queues or
 * cells, enters the step, then changes the world between Execute calls and checks the result, the
 * path and the arrow. The step and its world share the same contexts, so a change made through the
 * world is what the next Execute sees. Exit is checked for taking back what the step laid.
 */
#include "StationFamilyWorld.h"

#include "progression/tutorial/families/InventoryItemTutorialStep.h"
#include "progression/tutorial/families/ScoutTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialFamilies {
namespace {

using Ecs::Duderos::Tutorial::ABaseScoutAcceptTutorialStep;
using Ecs::Duderos::Tutorial::Quest5::ABasePressAddInScoutStationTutorialStep;
using Ecs::Storekeeper::EContainerType;
using Ecs::Tutorial::ASelectInventoryItemTutorialStep;
using Stations::Ui::EScoutSlotState;

// Used both as the scout the steps name and as the id of the structure built in ScoutWorld; the
// steps find their station only while the two agree.
const Ecs::Building::BuildingId DogHouse{"Station.DogHouse"};

// A step that asks for two items, one of which is also its Item. That overlap is what the wish
// list cases turn on: asking for Item alone fails the step, while asking for the other alone does
// not.
class AddFirstItem final : public ABasePressAddInScoutStationTutorialStep {
public:
    using ABasePressAddInScoutStationTutorialStep::ABasePressAddInScoutStationTutorialStep;
    std::int32_t Index() const override { return 20050; }
    const std::string& Id() const override { return id; }
    const ItemId& Item() const override { return item; }
    const std::vector<ItemId>& Items() const override { return items; }
    const Ecs::Building::BuildingId& Scout() const override { return DogHouse; }

    // The overrides return references to these members, so a reference taken from a step lasts
    // only as long as the step does.
    std::string id = "AddFirstItem";
    ItemId item{"Branch"};
    // Branch, the step's Item, is listed here too. Full cover therefore means two distinct items,
    // Branch and Rope.
    std::vector<ItemId> items{ItemId("Branch"), ItemId("Rope")};
};

// Concrete accept step for the same scout. It supplies only the names; the rules being tested come
// from the base class.
class ScoutAccept final : public ABaseScoutAcceptTutorialStep {
public:
    using ABaseScoutAcceptTutorialStep::ABaseScoutAcceptTutorialStep;
    std::int32_t Index() const override { return 20060; }
    const std::string& Id() const override { return id; }
    const std::string& AcceptButton() const override { return button; }
    const Ecs::Building::BuildingId& StationScout() const override { return DogHouse; }

    std::string id = "BaseScoutAcceptBranchAndRope";
    std::string button = "Root.Scout.Panel.Accept";
};

// The dog house as the scout, with recipes giving branches (twice), rope and a bone.
struct ScoutWorld : StationFamilyWorld {
    // The body can use scout because the member's initializer has already created the station by
    // then.
    ScoutWorld() {
        // Two recipes give Branch so that a wish list of two blueprints can still cover only one
        // item. Bone is a result that neither step item matches.
        scout.AddBlueprints(std::make_shared<std::vector<Blueprints::BlueprintRef>>(
            std::vector<Blueprints::BlueprintRef>{Recipe("SearchBranch", "Branch"),
                                                  Recipe("SearchBranchMore", "Branch"), Recipe("SearchRope", "Rope"),
                                                  Recipe("SearchBone", "Bone")}));
    }
    // Replaces the whole wish list rather than adding to it, so a test can go from one list to the
    // next on the same world. The ids are blueprint ids, not the items the recipes give.
    void Wish(std::vector<std::string> blueprints) {
        auto list = std::make_shared<std::vector<Blueprints::BlueprintId>>();
        for (const std::string& id : blueprints) list->emplace_back(id);
        scout.ReplaceWishList(list);
    }
    AddFirstItem Step() { return AddFirstItem{dudero, storekeeper, game, navigator}; }

    // Kept as a reference, since the tests go on changing the structure's wish list and queue
    // after the step has been entered.
    StructureEntity& scout = Station(DogHouse, "DogHouse");
};

// With no slot chosen on entering, the step has nothing to wait for, so it ends on its first run:
// Success if the wished recipes cover every item, Failed otherwise.
TEST(ScoutFamiliesTest, NoSlotChosenAtEnterFailsUnlessTheWishListCoversItems) {
    struct Case {
        const char* name;
        std::vector<std::string> wishes;
        // Tells a scout with no wish list component from one whose list is empty. Both must fail,
        // but they reach the step as different states.
        bool withWishList;
        EPathProcessResult expected;
    };
    // Cover is counted in distinct items given, not in blueprints. SearchBranch with
    // SearchBranchMore gives Branch twice, so 1 of 2 and Failed; SearchRope with SearchBranch
    // gives 2 of 2 and Success. In the last case "Branch" is an item name, not one of the scout's
    // blueprint ids, so only Rope counts.
    const Case cases[] = {
        {"no wish list", {}, false, EPathProcessResult::Failed},
        {"an empty wish list", {}, true, EPathProcessResult::Failed},
        {"the wish list covers both", {"SearchRope", "SearchBranch"}, true, EPathProcessResult::Success},
        {"one of two asked, with Item", {"SearchBranch"}, true, EPathProcessResult::Failed},
        {"Item given twice still counts once", {"SearchBranch", "SearchBranchMore"}, true, EPathProcessResult::Failed},
        {"one of two asked, not Item", {"SearchRope"}, true, EPathProcessResult::Failed},
        {"a blueprint the scout lacks counts for nothing", {"SearchRope", "Branch"}, true, EPathProcessResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoutWorld world;
        // The slot exists but is merely Available. Only a SelectedToAdd slot counts as chosen, so
        // AvailableSlot stays without a value despite its name.
        world.Slot(0, EScoutSlotState::Available);
        if (c.withWishList) world.Wish(c.wishes);
        AddFirstItem step = world.Step();
        EXPECT_EQ(StationFamilyWorld::Run(step), c.expected);
        EXPECT_FALSE(step.AvailableSlot().has_value());
        EXPECT_FALSE(world.dudero.hasUiPath());
    }
}

// With a slot chosen, partial cover is judged by which item is asked. Rope alone keeps the step
// waiting, Branch alone fails it because Branch is Item, and both together pass.
TEST(ScoutFamiliesTest, OneOfTwoItemsAskedFailsOnlyWhenItIsItem) {
    ScoutWorld world;
    world.Slot(1, EScoutSlotState::SelectedToAdd);
    AddFirstItem step = world.Step();
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // Rope alone is asked: the slot still waits for the branch.
    world.Wish({"SearchRope"});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // No new Enter between the lists: the step reads the wish list afresh on each Execute, and the
    // Failed result here does not stick once both items are covered.
    world.Wish({"SearchBranch"});
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    world.Wish({"SearchBranch", "SearchRope"});
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

// Slots 0 and 1 are in states that do not count, and slots 2 and 3 both do, so the expected
// SearchSlot2 proves both the state filter and the lowest-first order.
TEST(ScoutFamiliesTest, EnterRemembersTheFirstSlotChosenAndExitForgetsIt) {
    ScoutWorld world;
    world.Slot(0, EScoutSlotState::Locked);
    world.Slot(1, EScoutSlotState::Available);
    world.Slot(2, EScoutSlotState::SelectedToAdd);
    world.Slot(3, EScoutSlotState::SelectedToAdd);
    // An element of the name that carries no scout slot is passed over.
    world.Element("Root.Scout.Panel.SearchSlot4");
    AddFirstItem step = world.Step();
    // The search can be asked before Enter; it is Enter that remembers the answer in AvailableSlot
    // and lays the path to it.
    EXPECT_EQ(step.SearchAvailableSlot(), "Root.Scout.Panel.SearchSlot2");

    step.Enter();
    EXPECT_EQ(step.AvailableSlot(), "Root.Scout.Panel.SearchSlot2");
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Scout.Panel.SearchSlot2"});
    // The arrow is turned on by hand so that the check after Exit has something to clear;
    // otherwise it would pass on an arrow that was never on.
    world.SwitchArrowOn();
    step.Exit();
    EXPECT_FALSE(step.AvailableSlot().has_value());
    EXPECT_FALSE(world.dudero.hasUiPath());
    EXPECT_FALSE(world.ArrowOn());
}

// The element check holds every name a step points at to an element its window builds.
TEST(ScoutFamiliesTest, TheAddStepPointsAtEachSearchSlotTheScoutPanelBuilds) {
    // This test adds no slot elements and does not enter the step, so the four names come from the
    // step itself and not from what happens to be on screen.
    ScoutWorld world;
    const AddFirstItem step = world.Step();
    EXPECT_EQ(step.PointsAt(),
              (std::vector<std::string>{"Root.Scout.Panel.SearchSlot0", "Root.Scout.Panel.SearchSlot1",
                                        "Root.Scout.Panel.SearchSlot2", "Root.Scout.Panel.SearchSlot3"}));
}

// The index is padded to two digits, so 3 becomes Cell03 and 0 becomes Cell00, while 12 stays
// Cell12. A cell element whose name is built any other way is not found.
TEST(ScoutFamiliesTest, CellElementsAreNamedByContainerTypeAndTwoDigitIndex) {
    EXPECT_EQ(ABasePressAddInScoutStationTutorialStep::CellName(EContainerType::Pockets, 3),
              "Root.Scout.InventoryPanel.Pockets.Cell03");
    EXPECT_EQ(ABasePressAddInScoutStationTutorialStep::CellName(EContainerType::Backpack, 12),
              "Root.Scout.InventoryPanel.Backpack.Cell12");
    EXPECT_EQ(ABasePressAddInScoutStationTutorialStep::CellName(EContainerType::Pockets, 0),
              "Root.Scout.InventoryPanel.Pockets.Cell00");

    ScoutWorld world;
    StorekeeperEntity& pockets = world.Container(EContainerType::Pockets, 4);
    // Rope sits in an earlier cell than the branch, so FindItem has to match the item and cannot
    // simply return the first filled cell.
    world.Put(pockets, 1, "Rope");
    world.Put(pockets, 3, "Branch");
    DuderoEntity& cell = world.Element("Root.Scout.InventoryPanel.Pockets.Cell03");
    AddFirstItem step = world.Step();
    // GetCell goes from container type and index to the element. FindItem reaches the same element
    // from the item, through the cell the item lies in.
    EXPECT_EQ(step.GetCell(EContainerType::Pockets, 3), &cell);
    EXPECT_EQ(step.FindItem(&pockets, ItemId("Branch")), &cell);
    // An item that is not in the container and a null container both give nullptr, so a caller may
    // pass a container lookup that found nothing.
    EXPECT_EQ(step.FindItem(&pockets, ItemId("Bone")), nullptr);
    EXPECT_EQ(step.FindItem(nullptr, ItemId("Branch")), nullptr);
}

TEST(ScoutFamiliesTest, TheSlotTurningActivePasses) {
    ScoutWorld world;
    // The reference is kept to change the slot's state after the step has been entered, as the
    // panel would during play.
    Stations::Ui::ScoutSlotElementBehaviour& slot = world.Slot(0, EScoutSlotState::SelectedToAdd);
    AddFirstItem step = world.Step();
    // Run leaves the step entered, so the later Execute goes on with the slot remembered here.
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::InProgress);
    slot.SetState(EScoutSlotState::Active);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

// Once the remembered slot has moved on without turning active, the step watches the cell that
// holds its item. The frames below take that branch through each stage: no item, item without an
// element, cell selected, cell deselected.
TEST(ScoutFamiliesTest, TheItemsCellHoldsTheStepWhileSelectedAndFailsOnceDeselected) {
    ScoutWorld world;
    Stations::Ui::ScoutSlotElementBehaviour& slot = world.Slot(0, EScoutSlotState::SelectedToAdd);
    // The pockets are left empty so that the search has to pass on to the backpack.
    world.Container(EContainerType::Pockets, 2);
    StorekeeperEntity& backpack = world.Container(EContainerType::Backpack, 14);
    AddFirstItem step = world.Step();
    step.Enter();
    // The panel moved the slot on: the item is looked for in the pockets, then the backpack.
    slot.SetState(EScoutSlotState::Available);
    // The item is in neither container yet. That is a reason to wait, not to fail.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.Put(backpack, 12, "Branch");
    // The branch now lies in cell 12 but no element of that name exists, so there is still nothing
    // to judge and the step keeps waiting.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    DuderoEntity& cell = world.Element("Root.Scout.InventoryPanel.Backpack.Cell12");
    cell.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // The only change since the last frame is the selection, so the failure comes from the
    // deselected cell and not from the slot or the item.
    cell.isSelected(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
}

// The window is judged first, then the queue, then the wish list. A closed window fails even with
// one search queued, a queued search passes even with an empty wish list, and without a queue a
// wish keeps the step waiting while no wish fails it.
TEST(ScoutFamiliesTest, AcceptPassesOnceTheSearchIsQueued) {
    struct Case {
        const char* name;
        bool open;
        std::vector<std::string> wishes;
        std::size_t queued;
        EPathProcessResult expected;
    };
    const Case cases[] = {
        {"wished, not accepted", true, {"SearchBranch"}, 0, EPathProcessResult::InProgress},
        {"accepted", true, {"SearchBranch"}, 1, EPathProcessResult::Success},
        {"accepted, wish list emptied", true, {}, 1, EPathProcessResult::Success},
        {"nothing wished nor queued", true, {}, 0, EPathProcessResult::Failed},
        {"window closed", false, {"SearchBranch"}, 1, EPathProcessResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoutWorld world;
        world.Wish(c.wishes);
        ScoutWorld::Queue(world.scout, c.queued);
        DuderoEntity& window = world.OpenWindow("Root.Scout", world.scout);
        // The window element exists in every case and only its active flag differs, so the closed
        // case tests an inactive window rather than a missing one.
        window.isActive(c.open);
        ScoutAccept step{world.dudero, world.navigator};
        EXPECT_EQ(StationFamilyWorld::Run(step), c.expected);
        // The path to the button is laid on entering, so it is there even in the cases whose first
        // result is Failed.
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Scout.Panel.Accept"});
        step.Exit();
        EXPECT_FALSE(world.dudero.hasUiPath());
    }
}

// Uses the plain station world, which has no dog house. The window element exists, so it is the
// missing structure that fails the step.
TEST(ScoutFamiliesTest, AcceptWithoutTheScoutFails) {
    StationFamilyWorld world;
    world.Element("Root.Scout");
    ScoutAccept step{world.dudero, world.navigator};
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Failed);
}

// --- Inventory item ---

class SelectGrilledMeat final : public ASelectInventoryItemTutorialStep {
public:
    using ASelectInventoryItemTutorialStep::ASelectInventoryItemTutorialStep;
    std::int32_t Index() const override { return 6020; }
    const std::string& Id() const override { return id; }
    const ItemId& Item() const override { return item; }
    // Names the menu entry that ends the path. The step lays it alone on entering and puts the
    // item's cell in front of it on the first Execute.
    const std::string& Window() const override { return window; }

    std::string id = "BaseSelectGrilledMeat";
    ItemId item{"GrilledMeat"};
    std::string window = "Root.Inventory.ContextMenu.Use";
};

// The inventory panel open, the grilled meat in the pockets' cell 4 and that cell's element.
struct InventoryWorld : StationFamilyWorld {
    InventoryWorld() {
        // The panel's name and the element's name have to agree, because the step works only while
        // the element named by the panel is active.
        inventoryPanel.OnData("Root.Inventory.Panel");
        Element("Root.Inventory.Panel");
        // The step goes from the item to the held instance, from there to its entity, and on to
        // the element with that entity's cell id. These two lines join the ends of that chain, and
        // breaking any link makes the step fail.
        goods.held["GrilledMeat"] = meat.itemInstanceId().Value;
        cell.AddCellId(meat.cellId().Id);
    }
    SelectGrilledMeat Step() { return SelectGrilledMeat{dudero, goods, inventoryPanel, contextMenu, items}; }

    // These three members depend on their order: the meat is put into the pockets, and the
    // constructor body then reads the meat's cell id into the cell.
    StorekeeperEntity& pockets = Container(EContainerType::Pockets, 6);
    ItemsEntity& meat = Put(pockets, 4, "GrilledMeat");
    DuderoEntity& cell = Element("Root.Inventory.Panel.Pockets.Cell04");
};

// The guidance builds up over frames: Enter lays the menu entry alone, the first Execute adds the
// cell in front of it, and the second puts the pointer on the cell.
TEST(InventoryItemFamilyTest, ThePathRunsToTheCellThenThePointerUntilTheCellIsSelected) {
    InventoryWorld world;
    SelectGrilledMeat step = world.Step();
    step.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{step.window});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.Inventory.Panel.Pockets.Cell04", step.window}));
    EXPECT_FALSE(world.cell.isPointAt());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(world.cell.isPointAt());
    world.cell.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    // The pointer is taken off in the frame that passes, before Exit has been called.
    EXPECT_FALSE(world.cell.isPointAt());
    world.SwitchArrowOn();
    step.Exit();
    EXPECT_FALSE(world.dudero.hasUiPath());
    EXPECT_FALSE(world.ArrowOn());
}

// Covers both ways for the path to be missing, the component removed and the component present
// with no names. Either is laid again by the next Execute, as the cell followed by the menu entry.
TEST(InventoryItemFamilyTest, AMissingPathIsLaidAgain) {
    InventoryWorld world;
    SelectGrilledMeat step = world.Step();
    step.Enter();
    world.dudero.RemoveUiPath();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.Inventory.Panel.Pockets.Cell04", step.window}));
    world.dudero.ReplaceUiPath({});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath().size(), 2U);
}

TEST(InventoryItemFamilyTest, TheMenusCurrentItemPasses) {
    InventoryWorld world;
    // With nothing held the usual way through the item's cell would fail, so the pass can only
    // come from the menu already showing the item.
    world.goods.held.clear();
    SelectGrilledMeat step = world.Step();
    world.contextMenu.CurrentItem.Value(world.meat.itemInstanceId().Value);
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Success);
}

TEST(InventoryItemFamilyTest, FailsWithoutThePanelTheItemItsEntityOrItsCell) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas below captures anything;
        // each works only on the world it is handed.
        void (*spoil)(InventoryWorld&);
    };
    const Case cases[] = {
        {"panel closed", [](InventoryWorld& w) { w.Find("Root.Inventory.Panel")->isActive(false); }},
        {"panel of another name", [](InventoryWorld& w) { w.inventoryPanel.OnData("Root.Chest.Panel"); }},
        {"no such item", [](InventoryWorld& w) { w.goods.held.clear(); }},
        {"no entity",
         [](InventoryWorld& w) { w.goods.held["GrilledMeat"] = ItemInstanceId(ItemId("GrilledMeat"), 9999); }},
        {"no cell element", [](InventoryWorld& w) { w.cell.Destroy(); }},
        {"another item in the menu",
         [](InventoryWorld& w) {
             // The held item is cleared as well, so the menu is the only thing left that could
             // pass the step. It shows Rope, which does not match.
             w.goods.held.clear();
             w.contextMenu.CurrentItem.Value(ItemInstanceId(ItemId("Rope"), 5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryWorld world;
        // The damage is done before the step is entered, so each case fails on its very first run.
        // Only one link is broken per case, which ties the failure to its name.
        c.spoil(world);
        SelectGrilledMeat step = world.Step();
        EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Failed);
    }
}

} // namespace
} // namespace Tests::TutorialFamilies
