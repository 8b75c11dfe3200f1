// Holding, hint widgets, the panel a selection goes to, the drop targets of a drag and the click
// pass-through surface.

#include "ui/inventory/cells/CellPressAndSelection.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/ui/Controls.h"
#include "support/ui/UiFixture.h"
#include "world/map/markers/MapBehaviours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CellPressAndSelectionTest {

namespace {

using Ui::Hud::ETouchState;
using Ui::Hud::TouchEvent;
using Zelk::Storekeeper::CellId;

// The constructor sets up the entity indices, so a fixture that declares this member ahead of its
// system hands that system a context whose indices already exist.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

TouchEvent Of(ETouchState state) {
    TouchEvent touch;
    touch.State = state;
    return touch;
}

// --- Hold ---

class HoldTest : public ::testing::Test {
protected:
    // The run on which the press became a pointer down, 0 when it never did within 10 runs; the
    // release comes before the given run.
    int FiresOn(int frames, int releaseBefore = 0, bool byTouch = false) {
        // Each call takes a fresh entity, so a release or pointer down left by one row of the
        // table cannot leak into the next.
        DuderoEntity* element = dudero.CreateEntity();
        // This local pointer keeps the event data alive for the whole loop. The record is read
        // back through lock(), which gives null once the last owner is gone, so the comparison
        // further down needs an owner here.
        auto data = std::make_shared<Platform::Ui::PointerEventData>();
        element->AddBeforePointerDown(data, frames);
        for (int run = 1; run <= 10; ++run) {
            // Runs are counted from 1, so a releaseBefore of 0 matches no run and means that the
            // press is held throughout. With 3, runs 1 and 2 execute with the press held and run 3
            // is the first to see the release.
            if (run == releaseBefore) {
                if (byTouch)
                    element->ReplaceTouchEvents(std::vector<TouchEvent>{Of(ETouchState::Released)});
                else
                    element->ReplacePointerUp({});
            }
            system.Execute();
            if (element->hasPointerDown()) {
                EXPECT_EQ(element->pointerDown().Data.lock(), data) << "the press's own data";
                // Firing replaces the pending record: once the pointer down exists, the press must
                // no longer be waiting, or it could fire a second time.
                EXPECT_FALSE(element->hasBeforePointerDown());
                return run;
            }
        }
        // Reached only when none of the ten runs fired. The press must then be gone, not merely
        // late, which a return value of 0 alone could not tell apart.
        EXPECT_FALSE(element->hasBeforePointerDown()) << "a released press is forgotten";
        return 0;
    }

    // Declared before the system because members are built in order and the system's constructor
    // takes this context.
    IndexedDudero dudero;
    Ui::InventoryUi::SetPointerDownSystem system{dudero};
};

TEST_F(HoldTest, APressBecomesAPointerDownAfterItsFramesUnlessReleasedFirst) {
    // The expected run is the frame count plus two: 3 frames fire on run 5 and 4 frames on run 6.
    // The last row releases just before run 6, the very run that would have fired, so a release
    // has to win over a count that ends in the same run.
    const struct {
        const char* what;
        int frames;
        int releaseBefore;
        bool byTouch;
        int firesOn;
    } rows[] = {
        {"a widget press", 3, 0, false, 5},
        {"a drawer press", 4, 0, false, 6},
        {"released after 2 runs", 3, 3, false, 0},
        {"a released touch after 2 runs", 3, 3, true, 0},
        {"released just before it fires", 4, 6, false, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FiresOn(row.frames, row.releaseBefore, row.byTouch), row.firesOn) << row.what;
}

// The cells leave PointerDown and PointerUp for the hint input, which takes them once it has acted
// on them (the hints' own tests run the two together); left alone both records stay, and a release
// that stays cancels the next press of its element at once.
TEST_F(HoldTest, TheRecordsStayForTheHintInputToTake) {
    DuderoEntity* element = dudero.CreateEntity();
    // Zero frames still need two runs, in line with the frame count plus two of the table above.
    // The press carries no event data, so firing must not depend on having any.
    element->AddBeforePointerDown(Ecs::Duderos::PointerEventDataRef{}, 0);
    system.Execute();
    system.Execute();
    ASSERT_TRUE(element->hasPointerDown());
    // One run more after the firing shows that the system does not take its own pointer down away
    // again.
    system.Execute();
    EXPECT_TRUE(element->hasPointerDown());

    element->ReplacePointerUp({});
    // Three frames would fire on the fifth run, so a record that is gone after a single run was
    // removed by the standing release and not by the count.
    element->ReplaceBeforePointerDown(Ecs::Duderos::PointerEventDataRef{}, 3);
    system.Execute();
    EXPECT_FALSE(element->hasBeforePointerDown());
    EXPECT_TRUE(element->hasPointerUp());
}

// --- Hint widgets ---

class HintWidgetTest : public ::testing::Test {
protected:
    // The hint starts with a click time of 0.0, the same value that a quick second click resets it
    // to. The subscriber list is empty, so what the tests observe on the element comes from the
    // system itself.
    HintWidgetTest() {
        hint = dudero.CreateEntity();
        hint->AddUiType(Ecs::Duderos::EUiType::Hint);
        hint->AddOnTouchSubscribers(std::vector<Ecs::Duderos::TouchCallback>{});
        hint->AddTimestamp(0.0);
    }
    // The clock is set before the system executes, because a click is stamped with the time read
    // during that run. Replacing the touches is what gives the system something to react to.
    void Touch(std::vector<TouchEvent> touches, double at = 0.0) {
        time.SetRealtimeSinceStartup(at);
        hint->ReplaceTouchEvents(std::move(touches));
        system.Execute();
    }

    IndexedDudero dudero;
    // Tests move this clock after the system has been built from it, and the stamped click times
    // have to follow those moves.
    Platform::Engine::EngineTime time;
    Ui::InventoryUi::ResourceInfoDraggableSystem system{{time}, dudero};
    DuderoEntity* hint = nullptr;
};

TEST_F(HintWidgetTest, APressShowsTheHintAtOnceAndQuickClicksResetTheTime) {
    Touch({Of(ETouchState::Pressed)});
    EXPECT_TRUE(hint->hasPointerDown()) << "no hold delay";
    EXPECT_FALSE(hint->hasBeforePointerDown());

    // The first click is 50 seconds away from the initial 0.0, so it counts as a single click and
    // its time is stored. The next one, 0.2 seconds later, is quick and puts the time back to 0.0.
    Touch({Of(ETouchState::Click)}, 50.0);
    EXPECT_DOUBLE_EQ(hint->timestamp().Value, 50.0);
    Touch({Of(ETouchState::Click)}, 50.2);
    EXPECT_DOUBLE_EQ(hint->timestamp().Value, 0.0);
    // Although only 0.2 seconds after the previous click, this one is measured against the stored
    // 0.0 and not against 50.2. It therefore starts a new series, and a third quick click does not
    // pair with the second.
    Touch({Of(ETouchState::Click)}, 50.4);
    EXPECT_DOUBLE_EQ(hint->timestamp().Value, 50.4) << "far from 0 again";

    // The pointer down from the first press is still on the element, and left there it would make
    // the check after the next touches fail.
    hint->RemovePointerDown();
    // The five states arrive in one batch with the clock at 60.0. If one of them were taken for a
    // click, the stored time would move away from 50.4.
    Touch({Of(ETouchState::Released), Of(ETouchState::BeginDrag), Of(ETouchState::Drag), Of(ETouchState::EndDrag),
           Of(ETouchState::Exit)},
          60.0);
    EXPECT_FALSE(hint->hasPointerDown());
    EXPECT_DOUBLE_EQ(hint->timestamp().Value, 50.4);
}

TEST_F(HintWidgetTest, OnlyHintWidgetsAreHeardAndAnUnknownStateFails) {
    // The cell has a subscriber list and a Pressed touch, which on a hint gives a pointer down at
    // once. The widget type is the difference under test.
    DuderoEntity* cell = dudero.CreateEntity();
    cell->AddUiType(Ecs::Duderos::EUiType::InventoryCell);
    cell->AddOnTouchSubscribers(std::vector<Ecs::Duderos::TouchCallback>{});
    cell->ReplaceTouchEvents(std::vector<TouchEvent>{Of(ETouchState::Pressed)});
    system.Execute();
    EXPECT_FALSE(cell->hasPointerDown());

    // A state outside the enumeration is a broken precondition: an assert where asserts are on,
    // and otherwise no exception of its own.
    hint->ReplaceTouchEvents(std::vector<TouchEvent>{Of(static_cast<ETouchState>(7))});
#if VARNHOLT_ASSERTS
    // A type of the test's own, so the catch below accepts the hook's exception and no other.
    struct Broken {
        std::string message;
    };
    // Throwing from the hook leaves Execute at the failed assert and carries the message out to
    // the test.
    Platform::ScopedAssertHook hook(
        [](std::string_view, std::string_view message, const char*, int) { throw Broken{std::string(message)}; });
    try {
        system.Execute();
        FAIL() << "no failure";
    } catch (const Broken& broken) {
        // The message is compared in full and contains the number of the state, here the 7 cast
        // above.
        EXPECT_EQ(broken.message, "State 7 does not exits");
    }
#else
    EXPECT_NO_THROW(system.Execute());
#endif
}

// --- Selection routing ---

struct TestPanel final : Ui::Inventory::IOnItemSelect {
    // The panels hold a reference to one shared log, so the log shows which panel was called as
    // well as the order of the calls. The log has to outlive them.
    TestPanel(std::vector<std::string>& into, std::string called, int at, bool shown)
        : log(into), name(std::move(called)), order(at), available(shown) {}
    int Order() const override { return order; }
    // Reads the field on each call, which lets a test switch a panel off after it was bound.
    bool Available() const override { return available; }
    void OnSelect(ItemsEntity& item) override {
        // Reads the item's cell id, so an item passed to this panel must have one.
        log.push_back(name + " select " + std::to_string(item.cellId().Id.Value()));
    }
    // Deselection comes without an item, so it can also be reported when the item no longer
    // exists.
    void OnDeselect() override { log.push_back(name + " deselect"); }

    std::vector<std::string>& log;
    std::string name;
    int order;
    bool available;
};

class RoutingTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the system is already in place when the item
    // is created. The indices are set up before that first entity.
    RoutingTest() {
        items.InitializeEntityIndices();
        item = items.CreateEntity();
        item->AddCellId(CellId(4));
    }

    ItemsContext items;
    std::vector<std::string> log;
    // Bound menu first: the order, not the binding, decides.
    TestPanel menu{log, "menu", 1000, true};
    TestPanel scout{log, "scout", 50, true};
    // The system receives the addresses of the panels, which is why both are declared before it
    // and live longer.
    Ui::InventoryUi::SelectItemMenusSystem system{{{&menu, &scout}}, items};
    ItemsEntity* item = nullptr;
};

TEST_F(RoutingTest, TheAvailablePanelOfLowestOrderTakesSelectionsThenTheMenu) {
    item->isSelected(true);
    system.Execute();
    item->isSelected(false);
    system.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"scout select 4", "scout deselect"}));

    log.clear();
    // The system was built while the scout panel was available. The menu can only take the next
    // selection if availability is asked at selection time instead of being fixed at binding.
    scout.available = false;
    item->isSelected(true);
    system.Execute();
    item->isSelected(false);
    system.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"menu select 4", "menu deselect"}));
}

TEST_F(RoutingTest, PanelsOfOneOrderKeepTheirBindingOrderAndNoneAvailableFails) {
    TestPanel first{log, "first", 50, true};
    TestPanel second{log, "second", 50, true};
    // The orders arrive as 1000, 50, 50 and come out as 50, 50, 1000. The two equal ones keep
    // their places relative to each other, which takes a stable sort. This second system is only
    // inspected and is not executed.
    Ui::InventoryUi::SelectItemMenusSystem tied{{{&menu, &first, &second}}, items};
    const auto& panels = tied.Panels();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0], &first);
    EXPECT_EQ(panels[1], &second);
    EXPECT_EQ(panels[2], &menu);

    menu.available = false;
    // The fixture's system knows just menu and scout, so switching these two off leaves it without
    // a panel; first and second belong to the other system.
    scout.available = false;
    item->isSelected(true);
    try {
        // Setting the selection flag outside the try block does not fail. The exception comes from
        // the run that looks for a panel.
        system.Execute();
        FAIL() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No context menu!");
    }
}

TEST_F(RoutingTest, AnItemDestroyedWhileSelectedIsLetGo) {
    item->isSelected(true);
    system.Execute();
    // The item goes away without its selection flag being cleared first. The system must still
    // send the deselect, or the panel would go on showing an item that is gone.
    item->Destroy();
    system.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"scout select 4", "scout deselect"}));
}

// --- Drop targets ---

TEST(OnCellDragTest, EveryInventoryCellTakesTheDropWhileTheDragLasts) {
    IndexedDudero dudero;
    DuderoEntity* empty = dudero.CreateEntity();
    empty->AddUiType(Ecs::Duderos::EUiType::InventoryCell);
    // The cell is marked empty and has no cell id, so becoming a drop target depends on neither an
    // item nor a match with the dragged cell.
    empty->isEmpty(true);
    DuderoEntity* button = dudero.CreateEntity();
    button->AddUiType(Ecs::Duderos::EUiType::Button);
    Ui::InventoryUi::OnCellDrag drag{dudero};

    drag.OnDrag(CellId(1), {1.0f, 1.0f});
    EXPECT_TRUE(empty->isInteractable());
    EXPECT_FALSE(button->isInteractable()) << "only inventory cells";
    // The drop goes from cell 1 to cell 2, and the element stands for neither, so the end of a
    // drag has to reset the cells in general and not just the two taking part.
    drag.OnDrop(CellId(1), {1.0f, 1.0f}, CellId(2));
    EXPECT_FALSE(empty->isInteractable());
}

// --- Click pass-through ---

// A clickable object that writes its name when clicked.
struct Clickable final : Platform::Engine::ABehaviour, Platform::Ui::IPointerClickHandler {
    explicit Clickable(std::vector<std::string>& into) : log(into) {}
    // Logs the object's name, so the log gives the order in which the click was delivered.
    void OnPointerClick(Platform::Ui::PointerEventData&) override { log.push_back(Owner().Name()); }
    std::vector<std::string>& log;
};

class PassThroughSurfaceTest : public Tests::UiFixture {
protected:
    // The boxes share one size and place, so a single pointer position meets the whole stack and
    // only sibling order decides who comes first.
    PassThroughSurfaceTest() {
        // Later siblings are drawn on top: the surface is the topmost.
        for (const char* name : {"Bottom", "Blocker", "Middle"}) {
            Box(*canvasObject, name, 100.0f, 100.0f, 50.0f, 50.0f).AddBehaviour<Clickable>(log);
        }
        // Has no click handler and lies between Middle and the surface, which makes it the first
        // object met beneath the surface.
        Box(*canvasObject, "Plain", 100.0f, 100.0f, 50.0f, 50.0f);
        Platform::Engine::SceneObject& surface = Box(*canvasObject, "Surface", 100.0f, 100.0f, 50.0f, 50.0f);
        drag = &surface.AddBehaviour<Ui::InventoryUi::MultipleDragBehaviour>(engine.loop, ui);
        // The surface is clickable as well, so its name would turn up in the log if it passed a
        // click to itself.
        surface.AddBehaviour<Clickable>(log);
        engine.loop.RunFrames(1);
        data.position = {100.0f, 100.0f};
    }
    // Searches the direct children of the canvas and returns null for an unknown name. The callers
    // dereference the result at once, so they must pass a name built above.
    Platform::Engine::SceneObject* Object(const char* name) {
        for (std::size_t i = 0; i < canvasObject->ChildCount(); ++i)
            if (canvasObject->Child(i).Name() == name) return &canvasObject->Child(i);
        return nullptr;
    }

    std::vector<std::string> log;
    Ui::InventoryUi::MultipleDragBehaviour* drag = nullptr;
    Platform::Ui::PointerEventData data;
};

TEST_F(PassThroughSurfaceTest, AClickReachesEveryClickableBeneathUpToTheFirstBlocker) {
    // Creation order is Bottom, Blocker, Middle, so delivery from the top down gives the reverse.
    drag->OnPointerClick(data);
    EXPECT_EQ(log, (std::vector<std::string>{"Middle", "Blocker", "Bottom"})) << "no blocker yet; not the surface";

    log.clear();
    // The blocker still receives the click itself; only what lies beneath it, here Bottom, is cut
    // off.
    Object("Blocker")->AddBehaviour<Ecs::Maps::BlockClickBubbleBehaviour>();
    // Plain lies above all the clickables, so if its marker counted, the log would stay empty.
    Object("Plain")->AddBehaviour<Ecs::Maps::BlockClickBubbleBehaviour>();
    drag->OnPointerClick(data);
    EXPECT_EQ(log, (std::vector<std::string>{"Middle", "Blocker"})) << "a marker without a click handler stops nothing";
}

TEST_F(PassThroughSurfaceTest, TheClickThatEndsADragGoesNowhere) {
    drag->OnBeginDrag(data);
    EXPECT_TRUE(drag->IsDrag());
    // This click is swallowed and at the same time clears the drag state, so exactly one click is
    // lost per drag.
    drag->OnPointerClick(data);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(drag->IsDrag());
    drag->OnPointerClick(data);
    EXPECT_EQ(log.size(), 3u) << "the next click passes again";
}

} // namespace

} // namespace CellPressAndSelectionTest
