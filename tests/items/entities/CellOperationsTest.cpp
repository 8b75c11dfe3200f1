// The cell gestures through their handlers: select, drop, split, remove and swap, with the rules of
// blocked cells, put filters, broken cells and masked containers.

#include "ItemLayerScene.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/entities/cells/CellProcessors.h"
#include "items/entities/cells/CellStackProcessors.h"
#include "items/storekeeper/DropItemToEarthHandler.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellsManipulator.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ItemLayer::EContainerType;
using ItemLayer::Store::CellId;
using ItemLayer::Store::ICell;
using ItemLayer::Store::ItemId;
using ItemLayer::Store::ItemInstanceId;

// What the remove path is told, in order: the applicator, then the drop to earth.
struct RemoveLog {
    // One list for both recorders, so the order between the applicator's call and the drop can be
    // checked, not just that both happened.
    std::vector<std::string> calls;
};

// Only writes down the calls and changes no item, so whatever happens to an item in these tests
// comes from the processors and the drop.
struct RecordingApplicator final : ItemLayer::Store::IItemApplicatorProvider {
    explicit RecordingApplicator(RemoveLog& into) : log(into) {}
    void OnAdded(const ItemInstanceId& instance) override { log.calls.push_back("OnAdded " + instance.ToString()); }
    void OnRemoved(const ItemInstanceId& instance) override { log.calls.push_back("OnRemoved " + instance.ToString()); }
    // A reference, not a copy: the log has to outlive the recorder, which Gestures ensures by
    // declaring it first.
    RemoveLog& log;
};

// The library's drop, which only clears the cell, telling the log what it was asked.
struct RecordingEarth final : ItemLayer::Store::IDropItemToEarthHandler {
    RecordingEarth(RemoveLog& into, ItemLayer::Store::ICellsManipulator& cells) : log(into), inner(cells) {}
    void Drop(CellId cell, bool drop) override {
        // Logged before the call is passed on, so the entry is there even if the inner drop fails.
        // The inner handler then really empties the cell, which the tests check through the scene.
        log.calls.push_back("Drop " + cell.ToString() + (drop ? " to the ground" : " without loot"));
        inner.Drop(cell, drop);
    }
    RemoveLog& log;
    ItemLayer::Store::DefaultDropItemToEarthHandler inner;
};

// The handlers and listeners of the cell gestures, wired as the item layer binds them.
struct Gestures : ItemLayer::Scene {
    // Ten cells each leave plenty of room. Tests about full containers pass smaller sizes, such as
    // 4 and 2, so that a few items fill them.
    explicit Gestures(std::int32_t pockets = 10, std::int32_t backpack = 10) : Scene(pockets, backpack) {}

    // The members from here on depend on declaration order: log, recorders, processors, handlers
    // made from the processors, and last the drop processor, which takes three of those handlers.
    RemoveLog removeLog;
    RecordingApplicator applicator{removeLog};
    RecordingEarth earth{removeLog, manipulator};
    Ecs::Storekeeper::EntitySwapCellProcessor swapProcessor{world.cells, manipulator, world.storekeeper,
                                                            factory,     database,    messages};
    Ecs::Storekeeper::EntitySplitCellProcessor splitProcessor{
        manipulator, world.cells, select, world.storekeeper, umpire, world.containerManipulator, messages, database};
    Ecs::Storekeeper::EntityRemoveCellProcessor removeProcessor{world.cells, select, applicator, earth,
                                                                world.storekeeper};
    ItemLayer::Store::SelectCellProcessor selectProcessor{world.cells, select, world.storekeeper};
    ItemLayer::Store::CellSwapHandler swapHandler{{&swapProcessor}};
    ItemLayer::Store::CellSplitHandler splitHandler{{&splitProcessor}};
    ItemLayer::Store::CellRemoveHandler removeHandler{{&removeProcessor}};
    ItemLayer::Store::CellSelectHandler selectHandler{{&selectProcessor}};
    // The drop is the hub of the gestures. It takes the swap, split and remove handlers, so a drop
    // onto the drop area ends in a removal, onto the split area in a split, and onto another cell
    // in a swap.
    Ecs::Storekeeper::EntityDropCellProcessor dropProcessor{world.cells, put,          select,       world.storekeeper,
                                                            swapHandler, splitHandler, removeHandler};
    ItemLayer::Store::CellDropHandler dropHandler{{&dropProcessor}};
    Ecs::Storekeeper::SwapCellsProcessor swapCells{world.cells, world.storekeeper, swapHandler};

    // The position is the same for every drop, since these tests vary only the cell and the
    // destination.
    void Drop(CellId cell, std::optional<CellId> destination) { dropHandler.Process(cell, {3, 4}, destination); }
    // Goes through the drop handler and not straight to the swap, so the put filters and the
    // checks for empty cells apply as in a real drag.
    void Drag(const std::string& from, std::int32_t fromIndex, const std::string& to, std::int32_t toIndex) {
        Drop(Id(from, fromIndex), Id(to, toIndex));
    }
    void Select(const std::string& container, std::int32_t index) { selectHandler.Process(Id(container, index)); }
    bool Selected(const std::string& container, std::int32_t index) { return Cell(container, index).IsSelected(); }
};

// --- Handlers ---

// Every listener kind at once; each call is logged with its arguments, and a failing one throws.
struct AllListeners final : ItemLayer::Store::IOnSelectListener,
                            ItemLayer::Store::IOnDoubleClickListener,
                            ItemLayer::Store::IOnSplitListener,
                            ItemLayer::Store::IOnRemoveListener,
                            ItemLayer::Store::IOnSwapListener,
                            ItemLayer::Store::IOnBeginDragListener,
                            ItemLayer::Store::IOnDragListener,
                            ItemLayer::Store::IOnDropListener {
    // Two listeners can be given the same log, which is how the order between them becomes
    // visible.
    AllListeners(std::string who, std::vector<std::string>& into) : name(std::move(who)), log(into) {}

    void OnSelect(CellId cell) override { Log("OnSelect " + cell.ToString()); }
    void OnDoubleClick(CellId cell) override { Log("OnDoubleClick " + cell.ToString()); }
    void OnSplit(CellId cell) override { Log("OnSplit " + cell.ToString()); }
    void OnRemove(CellId cell, bool drop) override { Log("OnRemove " + cell.ToString() + (drop ? " drop" : "")); }
    void OnSwap(CellId current, CellId other) override { Log("OnSwap " + current.ToString() + " " + other.ToString()); }
    void OnBeginDrag(CellId cell, Platform::Vector2 at) override { Log("OnBeginDrag " + cell.ToString() + At(at)); }
    void OnDrag(CellId cell, Platform::Vector2 at) override { Log("OnDrag " + cell.ToString() + At(at)); }
    void OnDrop(CellId cell, Platform::Vector2 at, std::optional<CellId> destination) override {
        // A missing destination prints as "none", while a special cell prints its raw number, so
        // CellId::Split() appears as -3.
        Log("OnDrop " + cell.ToString() + At(at) + " " + (destination ? destination->ToString() : "none"));
    }

    static std::string At(Platform::Vector2 at) {
        // The cast to int drops the fraction and keeps the expected texts short: 1 and 2 print as
        // "1,2" and not as "1.000000,2.000000".
        return " at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    }
    void Log(const std::string& call) {
        // Written before the throw, so a failing listener's own call is still in the log and the
        // test can tell it from one that was never called.
        log.push_back(name + " " + call);
        if (fails) throw std::runtime_error(name + " failed");
    }

    std::string name;
    std::vector<std::string>& log;
    bool fails = false;
};

// Runs each handler twice over the same pair of listeners. The first round checks the order, the
// second that an exception leaves the handler and the later listener is not called.
TEST(CellHandlers, EachCallsEveryListenerInBindingOrderAndAFailureStopsTheRest) {
    namespace S = ItemLayer::Store;
    struct Case {
        const char* gesture;
        // Each handler has its own type and its own Process arguments, so a case carries a
        // function that builds the handler from the two listeners and calls it.
        std::function<void(AllListeners&, AllListeners&)> process;
        const char* call;
    };
    const Case cases[] = {
        {"select",
         [](auto& a, auto& b) {
             S::CellSelectHandler({&a, &b}).Process(CellId(4));
         },
         "OnSelect 4"},
        {"double click",
         [](auto& a, auto& b) {
             S::CellDoubleClickHandler({&a, &b}).Process(CellId(4));
         },
         "OnDoubleClick 4"},
        {"split",
         [](auto& a, auto& b) {
             S::CellSplitHandler({&a, &b}).Process(CellId(4));
         },
         "OnSplit 4"},
        {"remove",
         [](auto& a, auto& b) {
             S::CellRemoveHandler({&a, &b}).Process(CellId(4), true);
         },
         "OnRemove 4 drop"},
        {"swap",
         [](auto& a, auto& b) {
             S::CellSwapHandler({&a, &b}).Process(CellId(4), CellId(5));
         },
         "OnSwap 4 5"},
        {"begin drag",
         [](auto& a, auto& b) {
             S::CellBeginDragHandler({&a, &b}).Process(CellId(4), {1, 2});
         },
         "OnBeginDrag 4 at 1,2"},
        {"drag",
         [](auto& a, auto& b) {
             S::CellDragHandler({&a, &b}).Process(CellId(4), {1, 2});
         },
         "OnDrag 4 at 1,2"},
        {"drop",
         [](auto& a, auto& b) {
             S::CellDropHandler({&a, &b}).Process(CellId(4), {1, 2}, CellId::Split());
         },
         "OnDrop 4 at 1,2 -3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        std::vector<std::string> log;
        AllListeners first("first", log);
        AllListeners second("second", log);
        c.process(first, second);
        EXPECT_EQ(log, (std::vector<std::string>{std::string("first ") + c.call, std::string("second ") + c.call}));

        // Emptied so the second round starts from nothing and its single entry can only be the
        // failing call.
        log.clear();
        first.fails = true;
        // The handler does not catch the exception or carry on with the next listener. Whoever
        // adds a listener that may throw also silences those bound after it.
        EXPECT_THROW(c.process(first, second), std::runtime_error);
        EXPECT_EQ(log, std::vector<std::string>{std::string("first ") + c.call});
    }
}

// --- Select ---

TEST(SelectCellProcessor, OneCellIsSelectedAndTappingItAgainKeepsIt) {
    Gestures scene;
    scene.Give("pockets", 0, "Wood", 3);
    scene.Give("backpack", 2, "Stone", 2);

    scene.Select("pockets", 0);
    EXPECT_TRUE(scene.Selected("pockets", 0));
    // Selecting marks the container as changed. Giving the two items did not, or the backpack
    // would be listed too.
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"pockets"});

    scene.ClearChanged();
    scene.Select("backpack", 2);
    EXPECT_FALSE(scene.Selected("pockets", 0));
    EXPECT_TRUE(scene.Selected("backpack", 2));
    // Both are marked, the backpack for gaining the selection and the pockets for losing it.
    EXPECT_EQ(scene.Changed(), (std::vector<std::string>{"backpack", "pockets"}));

    scene.ClearChanged();
    // A second tap does not toggle the selection off, but it still marks the container again.
    scene.Select("backpack", 2);
    EXPECT_TRUE(scene.Selected("backpack", 2));
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"backpack"});
}

// A filter that keeps one container's cells from being acted on.
struct SelectBlocked final : ItemLayer::Store::ICellFilterSelect {
    explicit SelectBlocked(ItemLayer::Store::ContainerId blocked) : container(blocked) {}
    // Compares containers and not cells, so one filter covers every cell of the container, empty
    // ones included.
    bool IsBlocked(const ICell& cell) const override { return cell.Container() == container; }
    ItemLayer::Store::ContainerId container;
};

TEST(SelectCellProcessor, EmptyAndSelectBlockedCellsAreLeftAsTheyAre) {
    Gestures scene;
    scene.Give("pockets", 0, "Wood", 3);
    // Selected beforehand so the test can see that a refused selection also leaves the old one in
    // place.
    scene.Select("pockets", 0);
    scene.ClearChanged();

    // Cell 1 is empty, so nothing there can be selected.
    scene.Select("pockets", 1);
    SelectBlocked chest(scene.containers.at("chest")->container().Id);
    scene.select.Register(chest);
    // Comes after ClearChanged, yet the empty Changed() below still holds, because giving an item
    // marks nothing.
    scene.Give("chest", 0, "Wood", 1);
    scene.Select("chest", 0);

    EXPECT_TRUE(scene.Selected("pockets", 0));
    EXPECT_FALSE(scene.Selected("chest", 0));
    EXPECT_TRUE(scene.Changed().empty());
    // The filter was declared after the scene and is destroyed before it, so it is taken out of
    // the scene's filters while it is still alive.
    scene.select.Unregister(chest);
}

// --- Drop ---

TEST(EntityDropCellProcessor, DropsWithoutADestinationFromNoCellOrOfAnEmptyCellChangeNothing) {
    Gestures scene;
    scene.Give("pockets", 0, "Wood", 3);
    scene.Select("pockets", 0);
    scene.ClearChanged();

    // Five drops that must end early: no destination, the None cell as destination, the None cell
    // as source, and an empty source cell twice, once onto a cell and once onto the drop area.
    scene.Drop(scene.Id("pockets", 0), std::nullopt);
    scene.Drop(scene.Id("pockets", 0), CellId::None());
    scene.Drop(CellId::None(), scene.Id("pockets", 1));
    scene.Drop(scene.Id("pockets", 1), scene.Id("pockets", 2));
    scene.Drop(scene.Id("pockets", 1), CellId::Drop());

    EXPECT_EQ(scene.Describe("pockets"), "Wood:3 _ _ _ _ _ _ _ _ _");
    // The selection survives, unlike after a drop onto a broken cell, so these drops stop before
    // anything is unselected.
    EXPECT_TRUE(scene.Selected("pockets", 0));
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_TRUE(scene.removeLog.calls.empty());
}

// The drop area goes through the remove handler with the drop flag off. The item leaves its cell
// and is destroyed, and nothing is left on the ground.
TEST(EntityDropCellProcessor, OntoTheDropAreaTheItemIsDestroyedWithoutLoot) {
    Gestures scene;
    ItemsEntity& wood = scene.Give("pockets", 3, "Wood", 7);
    // Taken before the drop, so the expected log does not depend on what the removed item still
    // carries.
    const std::string instance = wood.itemInstanceId().Value.ToString();

    scene.Drop(scene.Id("pockets", 3), CellId::Drop());

    EXPECT_TRUE(scene.Cell("pockets", 3).IsEmpty());
    EXPECT_TRUE(wood.isDestroyed());
    EXPECT_FALSE(wood.hasCellId());
    // The applicator hears of the removal before the cell is cleared, so it is called while the
    // item is still in place.
    EXPECT_EQ(scene.removeLog.calls,
              (std::vector<std::string>{"OnRemoved " + instance,
                                        "Drop " + scene.Id("pockets", 3).ToString() + " without loot"}));
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"pockets"});
}

TEST(EntityDropCellProcessor, OntoTheSplitAreaTheStackIsSplit) {
    Gestures scene;
    scene.Give("pockets", 0, "Wood", 7);
    scene.Drop(scene.Id("pockets", 0), CellId::Split());
    // Of 7, half rounded down is 3. That part moves to the first free cell and 4 stay.
    EXPECT_EQ(scene.Describe("pockets"), "Wood:4 Wood:3 _ _ _ _ _ _ _ _");
}

// An occupied destination makes the two items change places, and an empty one simply takes the
// item. In both cases the containers on each end are marked.
TEST(EntityDropCellProcessor, AMoveBetweenCellsUnselectsBothAndMarksBothContainers) {
    Gestures scene;
    scene.Give("pockets", 0, "Wood", 3);
    scene.Give("chest", 1, "Stone", 2);
    scene.Select("pockets", 0);
    scene.ClearChanged();

    scene.Drag("pockets", 0, "chest", 1);
    EXPECT_EQ(scene.Describe("pockets"), "Stone:2 _ _ _ _ _ _ _ _ _");
    EXPECT_EQ(scene.Describe("chest"), "_ Wood:3 _ _");
    EXPECT_FALSE(scene.Selected("pockets", 0));
    EXPECT_FALSE(scene.Selected("chest", 1));
    EXPECT_EQ(scene.Changed(), (std::vector<std::string>{"chest", "pockets"}));

    scene.ClearChanged();
    scene.Drag("pockets", 0, "pockets", 5);
    EXPECT_EQ(scene.Describe("pockets"), "_ _ _ _ _ Stone:2 _ _ _ _");
    // Source and destination are in the same container, which is listed once and not twice.
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"pockets"});
}

TEST(EntityDropCellProcessor, APutFilterRefusalIsSilent) {
    Platform::LogCapture log;
    Gestures scene;
    scene.Give("pockets", 0, "Hat");
    // The cloth cell does not accept this item, so the drop ends before the swap.
    scene.Drag("pockets", 0, "cloth", 3);
    EXPECT_EQ(scene.Describe("cloth"), "_ _ _ _");
    EXPECT_EQ(scene.Describe("pockets"), "Hat:1 _ _ _ _ _ _ _ _ _");
    // No message and no mark, in contrast to a blocked cell, which answers with
    // "Message.Action.Impossible".
    EXPECT_TRUE(scene.Messages().empty());
    EXPECT_TRUE(scene.Changed().empty());
}

// A broken cell behaves unlike a put filter: the item stays where it was, but the selection is
// cleared and both containers are marked as if the move had taken place.
TEST(EntityDropCellProcessor, ADropOntoABrokenCellMovesNothingButUnselectsAndMarks) {
    Gestures scene;
    scene.Give("pockets", 0, "Wood", 3);
    scene.Select("pockets", 0);
    scene.Cell("backpack", 4).IsBroken(true);
    scene.ClearChanged();

    scene.Drag("pockets", 0, "backpack", 4);
    EXPECT_EQ(scene.Describe("pockets"), "Wood:3 _ _ _ _ _ _ _ _ _");
    EXPECT_TRUE(scene.Cell("backpack", 4).IsEmpty());
    EXPECT_FALSE(scene.Selected("pockets", 0));
    EXPECT_EQ(scene.Changed(), (std::vector<std::string>{"backpack", "pockets"}));
}

// --- Remove ---

TEST(EntityRemoveCellProcessor, AnItemWithAnOwnerIsNeverRemoved) {
    Gestures scene;
    ItemsEntity& bag = scene.Give("spine", 0, "Sack");
    // The rest of the test depends on this: the scene gives an item on the spine an owner, and the
    // owner is what forbids the removal.
    ASSERT_TRUE(bag.hasOwner());

    // Tries both ways in, the drop area and the remove handler itself, so the rule has to sit in
    // the remove processor and not just in the drop.
    scene.Drop(scene.Id("spine", 0), CellId::Drop());
    scene.removeHandler.Process(scene.Id("spine", 0), true);

    EXPECT_EQ(scene.Describe("spine"), "Sack:1");
    EXPECT_FALSE(bag.isDestroyed());
    EXPECT_TRUE(scene.removeLog.calls.empty());
    EXPECT_TRUE(scene.Changed().empty());
}

TEST(EntityRemoveCellProcessor, PassesTheDropFlagOnAndLeavesEmptyAndBlockedCellsAlone) {
    Gestures scene;
    scene.Give("chest", 0, "Wood", 2);
    scene.Give("pockets", 0, "Wood", 2);
    SelectBlocked chest(scene.containers.at("chest")->container().Id);
    scene.select.Register(chest);

    scene.removeHandler.Process(scene.Id("pockets", 1), true);
    scene.removeHandler.Process(scene.Id("chest", 0), true);
    // Neither the empty cell nor the filtered one got as far as the applicator, so a refusal has
    // no side effect to undo.
    EXPECT_TRUE(scene.removeLog.calls.empty());

    scene.removeHandler.Process(scene.Id("pockets", 0), true);
    // Must be an ASSERT, because calls[1] is read next. Entry 0 is the applicator's OnRemoved.
    ASSERT_EQ(scene.removeLog.calls.size(), 2u);
    // The flag passed here is true, so the item goes to the ground; the drop area passes false.
    EXPECT_EQ(scene.removeLog.calls[1], "Drop " + scene.Id("pockets", 0).ToString() + " to the ground");
    EXPECT_EQ(scene.Describe("chest"), "Wood:2 _ _ _");
    scene.select.Unregister(chest);
}

// --- Split ---

TEST(EntitySplitCellProcessor, TheLargerHalfStaysAndTheOtherGoesToTheFirstFreeCell) {
    struct Case {
        const char* why;
        std::int32_t quantity;
        // The exclusive end index for Fill, which starts at cell 1. With 4 the cells 1 to 3 are
        // taken and the four pockets are full; with 0 nothing is filled.
        std::int32_t usedPockets;
        std::string pockets;
        std::string backpack;
        std::vector<std::string> changed;
    };
    // The moving part is the quantity divided by 2, rounded down: 7 gives 3 and leaves 4, 5 gives
    // 2 and leaves 3, and 1 gives 0, so nothing moves and nothing is marked.
    const Case cases[] = {
        {"a single item stays", 1, 0, "Nails:1 _ _ _", "_ _", {}},
        {"7 into 4 and 3", 7, 0, "Nails:4 Nails:3 _ _", "_ _", {"pockets"}},
        {"full pockets send the half to the backpack",
         5,
         4,
         "Nails:3 Wood:1 Wood:1 Wood:1",
         "Nails:2 _",
         {"backpack", "pockets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Gestures scene(4, 2);
        scene.Give("pockets", 0, "Nails", c.quantity);
        scene.Fill("pockets", 1, c.usedPockets);
        // Leaves only the split's own marks to be compared with the case.
        scene.ClearChanged();

        scene.splitHandler.Process(scene.Id("pockets", 0));
        EXPECT_EQ(scene.Describe("pockets"), c.pockets);
        EXPECT_EQ(scene.Describe("backpack"), c.backpack);
        EXPECT_EQ(scene.Changed(), c.changed);
        EXPECT_TRUE(scene.Messages().empty());
    }
}

// Pockets and backpack serve as overflow for each other. The first split of 6 finds the backpack
// full and puts 3 into pocket cell 1, which also takes the last free cell of both.
TEST(EntitySplitCellProcessor, AFullBackpackSplitsIntoThePocketsAndWithNoRoomAtAllBothAreMarked) {
    Gestures scene(2, 2);
    scene.Give("backpack", 0, "Wood", 6);
    scene.Give("backpack", 1, "Stone", 1);
    scene.Give("pockets", 0, "Stone", 1);
    scene.splitHandler.Process(scene.Id("backpack", 0));
    EXPECT_EQ(scene.Describe("pockets"), "Stone:1 Wood:3");
    EXPECT_EQ(scene.Describe("backpack"), "Wood:3 Stone:1");

    scene.ClearChanged();
    scene.splitHandler.Process(scene.Id("backpack", 0));
    EXPECT_EQ(scene.Describe("pockets"), "Stone:1 Wood:3");
    EXPECT_EQ(scene.Describe("backpack"), "Wood:3 Stone:1");
    // Nothing moved this time, but both containers are still marked and no message is shown. A
    // mark therefore does not prove that the contents changed.
    EXPECT_EQ(scene.Changed(), (std::vector<std::string>{"backpack", "pockets"}));
    EXPECT_TRUE(scene.Messages().empty());
}

// A chest does not spill over: the ten pockets are empty here, yet the half is not sent there. The
// refusal shows a message and marks nothing, the reverse of the full pockets and backpack above.
TEST(EntitySplitCellProcessor, AStackInAFullChestIsRefusedWithTheMessage) {
    Gestures scene;
    scene.Give("chest", 0, "Wood", 8);
    // Cells 1 to 3 get one Wood each, which with the stack in cell 0 fills the four cells of the
    // chest.
    scene.Fill("chest", 1, 4);
    scene.splitHandler.Process(scene.Id("chest", 0));

    EXPECT_EQ(scene.Describe("chest"), "Wood:8 Wood:1 Wood:1 Wood:1");
    EXPECT_TRUE(scene.Changed().empty());
    // An ASSERT, since the first entry is read right after it.
    ASSERT_EQ(scene.messages.Entries().size(), 1u);
    const auto& entry = scene.messages.Entries()[0];
    EXPECT_EQ(entry.Key, "Message.Action.Impossible");
    EXPECT_EQ(entry.Domain, "");
    EXPECT_EQ(entry.Additional, "");
    EXPECT_EQ(entry.Style, Ui::Styles::ETextType::White);
    EXPECT_EQ(entry.IconId, "");
    EXPECT_EQ(entry.Duration, 3.0f);
}

// Two separate reasons to refuse: the blocked flag on the cell itself and a select filter over its
// container. Both are silent and leave the stack whole.
TEST(EntitySplitCellProcessor, ABlockedOrSelectBlockedStackIsNotSplit) {
    Gestures scene(4, 2);
    scene.Give("pockets", 0, "Wood", 6);
    scene.Cell("pockets", 0).IsBlocked(true);
    scene.splitHandler.Process(scene.Id("pockets", 0));
    EXPECT_EQ(scene.Describe("pockets"), "Wood:6 _ _ _");
    EXPECT_EQ(scene.Describe("backpack"), "_ _");

    // The flag is cleared first, so the second refusal can only come from the filter.
    scene.Cell("pockets", 0).IsBlocked(false);
    SelectBlocked pockets(scene.containers.at("pockets")->container().Id);
    scene.select.Register(pockets);
    scene.splitHandler.Process(scene.Id("pockets", 0));
    EXPECT_EQ(scene.Describe("pockets"), "Wood:6 _ _ _");
    scene.select.Unregister(pockets);
}

// A stack above the kind's stack size (the player's extra stack size) splits no more into the free
// cell than that cell takes, whether the kind drops an excess (Nails) or refuses it (Stone).
TEST(EntitySplitCellProcessor, MovesNoMoreThanTheFreeCellTakesAndLeavesTheRest) {
    for (const char* kind : {"Nails", "Stone"}) {
        SCOPED_TRACE(kind);
        Gestures scene(3, 2);
        ItemsEntity& stack = scene.Give("pockets", 0, kind, 14);
        // Set on this stack entity alone, which is why it may hold 14 while the new stack in the
        // free cell gets no such extra room.
        stack.ReplaceAdditionalStackSize(10);

        scene.splitHandler.Process(scene.Id("pockets", 0));
        // Half of 14 would be 7, but the free cell takes 5, so 9 stay. Moving 7 would lose 2 with
        // a kind that drops its excess.
        EXPECT_EQ(scene.Describe("pockets"), std::string(kind) + ":9 " + kind + ":5 _");
    }
}

// --- Swap: blocked cells ---

TEST(EntitySwapCellProcessor, BlockedCellsTakeNothingAndGiveOnlyWhatLandsWhole) {
    struct Case {
        const char* why;
        bool blockedSource;
        bool blockedDestination;
        const char* destinationItem; // "" for an empty cell
        std::int32_t destinationQuantity;
        std::string chest;
        std::string pockets;
        bool refused;
    };
    // Wood stacks to 10 here. 4 onto 6 makes exactly 10 and goes through; 4 onto 7 would make 11,
    // so it is refused entirely and not even the 3 that fit are moved. Another item is refused
    // because the exchange would put Stone into the blocked chest.
    const Case cases[] = {
        {"into a blocked container", false, true, "", 0, "Wood:4 _ _ _", "_ _ _ _", true},
        {"out of a blocked container into an empty cell", true, false, "", 0, "_ _ _ _", "Wood:4 _ _ _", false},
        {"onto a stack of the same item with room for all", true, false, "Wood", 6, "_ _ _ _", "Wood:10 _ _ _", false},
        {"onto a stack of the same item without room for all", true, false, "Wood", 7, "Wood:4 _ _ _", "Wood:7 _ _ _",
         true},
        {"onto another item", true, false, "Stone", 1, "Wood:4 _ _ _", "Stone:1 _ _ _", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Gestures scene(4, 2);
        scene.Give("chest", 0, "Wood", 4);
        if (*c.destinationItem != '\0') scene.Give("pockets", 0, c.destinationItem, c.destinationQuantity);
        // Blocks whole containers, cell by cell. The bound of 4 fits both the chest and the
        // pockets of this scene.
        for (std::int32_t index = 0; index < 4; ++index) {
            scene.Cell("chest", index).IsBlocked(c.blockedSource);
            scene.Cell("pockets", index).IsBlocked(c.blockedDestination);
        }
        scene.Drag("chest", 0, "pockets", 0);
        EXPECT_EQ(scene.Describe("chest"), c.chest);
        EXPECT_EQ(scene.Describe("pockets"), c.pockets);
        // Each refusal shows the message exactly once, and a successful move shows none.
        EXPECT_EQ(scene.Messages(),
                  c.refused ? std::vector<std::string>{"Message.Action.Impossible"} : std::vector<std::string>{});
    }
}

// --- Swap: masked containers ---

struct MaskedScene : Gestures {
    // A station chest whose cell 0 takes 5 Wood and cell 1 takes 2 Stone; cell 2 has no entry.
    MaskedScene() {
        StorekeeperEntity& station = Make("station", InstanceId(20), EContainerType::Chest, 3, std::nullopt);
        // The mask goes by position: entry 0 rules cell 0 and entry 1 rules cell 1. The station
        // has three cells and two entries, so cell 2 accepts nothing.
        station.AddCellsMask(std::make_shared<std::vector<Blueprints::Ingredient>>(
            std::vector<Blueprints::Ingredient>{{ItemId("Wood"), 5}, {ItemId("Stone"), 2}}));
    }
};

// The amount moved is the smaller of what is carried and what the cell still lacks. With 5 wanted
// and 4 held, a carried stack of 2 gives 1 and keeps 1.
TEST(EntitySwapCellProcessor, AMaskedCellTakesOnlyItsItemUpToItsQuantity) {
    struct Case {
        const char* why;
        std::int32_t carried;
        const char* carriedKind;
        std::int32_t held; // in station cell 0, 0 for empty
        std::int32_t into;
        std::string pockets;
        std::string station;
    };
    const Case cases[] = {
        {"8 onto the empty cell taking 5 leaves 3", 8, "Wood", 0, 0, "Wood:3 _", "Wood:5 _ _"},
        {"4 onto the empty cell taking 5 moves whole", 4, "Wood", 0, 0, "_ _", "Wood:4 _ _"},
        {"2 onto a cell holding 4 moves 1", 2, "Wood", 4, 0, "Wood:1 _", "Wood:5 _ _"},
        {"1 onto a cell holding 3 moves whole", 1, "Wood", 3, 0, "_ _", "Wood:4 _ _"},
        {"a full masked cell takes nothing more", 3, "Wood", 5, 0, "Wood:3 _", "Wood:5 _ _"},
        {"an item the mask does not name", 3, "Stone", 0, 0, "Stone:3 _", "_ _ _"},
        {"a cell the mask leaves out", 3, "Wood", 0, 2, "Wood:3 _", "_ _ _"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MaskedScene scene;
        // A small container of its own for the carried stack, so the expected text stays at two
        // cells.
        scene.Make("hands", InstanceId(21), EContainerType::Chest, 2, std::nullopt);
        scene.Give("hands", 0, c.carriedKind, c.carried);
        if (c.held > 0) scene.Give("station", 0, "Wood", c.held);
        scene.Drag("hands", 0, "station", c.into);
        EXPECT_EQ(scene.Describe("hands"), c.pockets);
        EXPECT_EQ(scene.Describe("station"), c.station);
        // Partial moves and refusals by the mask are both silent, unlike those of blocked cells.
        EXPECT_TRUE(scene.Messages().empty());
    }
}

// Dragging onto a masked cell evens it out in either direction, so the carried stack can grow. The
// second half shows that a wrong item already in a masked cell is not pushed out by the right one.
TEST(EntitySwapCellProcessor, AnOverfullMaskedCellGivesItsExcessBackAndAForeignItemStays) {
    MaskedScene scene;
    scene.Give("pockets", 0, "Wood", 2);
    ItemsEntity& held = scene.Give("station", 0, "Wood", 5);
    // Raises the quantity directly, past the 5 the mask allows for this cell.
    held.ReplaceQuantity(7);
    scene.Drag("pockets", 0, "station", 0);
    // The cell keeps 5 of its 7 and returns 2, so the carried 2 become 4.
    EXPECT_EQ(scene.Describe("pockets"), "Wood:4 _ _ _ _ _ _ _ _ _");
    EXPECT_EQ(scene.Describe("station"), "Wood:5 _ _");

    scene.Give("station", 1, "Wood", 1);
    scene.Give("pockets", 1, "Stone", 1);
    // The mask names Stone for cell 1, but the cell holds Wood. The Stone is welcome by the mask
    // and still stays in the pockets.
    scene.Drag("pockets", 1, "station", 1);
    EXPECT_EQ(scene.Describe("station"), "Wood:5 Wood:1 _");
    EXPECT_EQ(scene.Describe("pockets"), "Wood:4 Stone:1 _ _ _ _ _ _ _ _");
}

// 3 held and 2 carried make exactly 5, so nothing remains of the carried stack. Its entity is
// destroyed and not left behind with a quantity of 0.
TEST(EntitySwapCellProcessor, AStackThatFillsTheMaskedCellIsDestroyed) {
    MaskedScene scene;
    ItemsEntity& carried = scene.Give("pockets", 0, "Wood", 2);
    scene.Give("station", 0, "Wood", 3);
    scene.Drag("pockets", 0, "station", 0);
    EXPECT_TRUE(carried.isDestroyed());
    EXPECT_EQ(scene.Describe("station"), "Wood:5 _ _");
}

// --- Direct swap ---

TEST(SwapCellsProcessor, SwapsUnselectsAndMarksUnlessSilent) {
    // Both runs expect the same exchange and the same cleared selection, so the silent flag
    // suppresses the change marks and nothing else.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "loud");
        Gestures scene;
        scene.Give("pockets", 0, "Wood", 2);
        scene.Give("chest", 0, "Stone", 1);
        scene.Select("pockets", 0);
        scene.ClearChanged();

        scene.swapCells.Swap(scene.Id("pockets", 0), scene.Id("chest", 0), silent);
        EXPECT_EQ(scene.Describe("chest"), "Wood:2 _ _ _");
        // The Wood was selected in its old cell; the selection does not travel with it to the
        // chest.
        EXPECT_FALSE(scene.Selected("chest", 0));
        const std::vector<std::string> marked{"chest", "pockets"};
        EXPECT_EQ(scene.Changed(), silent ? std::vector<std::string>{} : marked);
    }
}

} // namespace
