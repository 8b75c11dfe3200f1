// Tapping, double tapping, holding and dragging cells: the drawer views' pointer handlers, the replay
// of a widget's recorded touches, the empty cells that catch a drop, and the dragged item's icon.

#include "ui/inventory/cells/CellDragAndDrop.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "ui/inventory/cells/CellWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CellDragAndDropTest {

namespace {

using Ui::Hud::ETouchState;
using Ui::Hud::TouchEvent;
using Zelk::Storekeeper::CellId;

// What the controller was told, one line per call.
struct Recorder final : Ui::Inventory::IDraggableCellController {
    void OnSelect(CellId cell) override { calls.push_back("select " + std::to_string(cell.Value())); }
    void OnBegin(CellId cell, Platform::Vector2 at) override { calls.push_back("begin " + Text(cell, at)); }
    void OnDoubleClick(CellId cell) override { calls.push_back("double " + std::to_string(cell.Value())); }
    void OnDrag(CellId cell, Platform::Vector2 at) override { calls.push_back("drag " + Text(cell, at)); }
    // An empty destination is written as "nothing", while the special cells keep their negative
    // numbers, so a drop on no cell at all reads differently from a drop on cell -1.
    void OnEnd(CellId cell, Platform::Vector2 at, std::optional<CellId> destination) override {
        calls.push_back("end " + Text(cell, at) + " to " +
                        (destination ? std::to_string(destination->Value()) : std::string("nothing")));
    }
    // Coordinates are cut to whole numbers, so 30.0f and 40.0f come out as "30,40". Positions used
    // with this recorder should be whole, or different positions could give the same text.
    static std::string Text(CellId cell, Platform::Vector2 at) {
        return std::to_string(cell.Value()) + " at " + std::to_string(static_cast<int>(at.x)) + "," +
               std::to_string(static_cast<int>(at.y));
    }
    std::vector<std::string> calls;
};

// The smallest concrete drawer view: it draws nothing and gives the tests access to two inherited
// fields. Show sets the flag that decides whether clicks and drags are reported, and Pressed reads
// what a press or release left behind.
struct TestCellView final : Ui::Inventory::ACellDrawerView {
    void Redraw() override {}
    void Show(bool item) { _isActive = item; }
    bool Pressed() const { return _pressed; }
};

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class DrawerCellTest : public ::testing::Test {
protected:
    // The cell gets number 7, which is the number in the expected calls, and starts out active
    // because an inactive cell reports neither clicks nor drags.
    DrawerCellTest() {
        host.AddScene("Cells");
        view = &host.CreateObject("Cell").AddBehaviour<TestCellView>();
        view->Build(CellId(7));
        view->SetDraggable(controller, time);
        view->Show(true);
    }
    // The clock has to be set before the click, since the handler tells a pair from two single
    // clicks by the time between them.
    void ClickAt(double seconds) {
        time.SetRealtimeSinceStartup(seconds);
        view->OnPointerClick(data);
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    Recorder controller;
    TestCellView* view = nullptr;
    Platform::Ui::PointerEventData data;
};

TEST_F(DrawerCellTest, ClicksCloseTogetherAreADoubleClick) {
    // The limit for a pair lies between the gaps of the first two rows: 0.32 seconds still counts,
    // 0.34 does not. Every click selects first, and the one that completes a pair then reports the
    // double click. In the last row the click at 10.4 comes 0.2 seconds after the one before it,
    // yet only selects, because that earlier click was already used up by a pair.
    const struct {
        std::vector<double> at;
        std::vector<std::string> calls;
    } rows[] = {
        {{10.0, 10.32}, {"select 7", "select 7", "double 7"}},
        {{10.0, 10.34}, {"select 7", "select 7"}},
        // The third quick click starts a new pair.
        {{10.0, 10.2, 10.4}, {"select 7", "select 7", "double 7", "select 7"}},
    };
    // The loop variable has to be a reference, because the row's index is worked out from its
    // address. Row 1 is shifted by 100 seconds, so its clicks fall at 110.0 and 110.34 and keep
    // their gap.
    for (const auto& row : rows) {
        controller.calls.clear();
        // Far from the last row's clicks.
        for (double t : row.at) ClickAt(t + 100.0 * static_cast<double>(&row - rows));
        EXPECT_EQ(controller.calls, row.calls) << row.at.size() << " clicks, last at " << row.at.back();
    }
}

TEST_F(DrawerCellTest, ACellWithoutAnItemIgnoresClicksAndDrags) {
    view->Show(false);
    // On an active cell two clicks 0.1 seconds apart would give two selects and a double click;
    // here even the selects must stay away.
    ClickAt(10.0);
    ClickAt(10.1);
    view->OnBeginDrag(data);
    view->OnDrag(data);
    view->OnEndDrag(data);
    EXPECT_TRUE(controller.calls.empty());
}

// The destination comes from the object the pointer's raycast hit. No object at all gives cell -1,
// the trash bin -2, the split cell -3 and another cell's view its own number. An object with none
// of these behaviours gives an empty destination, which is not the same as hitting nothing.
TEST_F(DrawerCellTest, ADragEndsOnWhatIsUnderThePointer) {
    Platform::Engine::SceneObject& trash = host.CreateObject("Trash");
    trash.AddBehaviour<Ui::InventoryUi::TrashBinCellView>();
    Platform::Engine::SceneObject& split = host.CreateObject("Split");
    split.AddBehaviour<Ui::InventoryUi::SplitCellView>();
    Platform::Engine::SceneObject& other = host.CreateObject("Other");
    other.AddBehaviour<TestCellView>().Build(CellId(12));
    Platform::Engine::SceneObject& plain = host.CreateObject("Plain");

    data.position = {30.0f, 40.0f};
    view->OnBeginDrag(data);
    view->OnDrag(data);
    const struct {
        Platform::Engine::SceneObject* target;
        const char* call;
    } rows[] = {{nullptr, "end 7 at 30,40 to -1"},
                {&trash, "end 7 at 30,40 to -2"},
                {&split, "end 7 at 30,40 to -3"},
                {&other, "end 7 at 30,40 to 12"},
                {&plain, "end 7 at 30,40 to nothing"}};
    // One begin serves all the rows, since an end is reported each time the handler is called;
    // only the newest call is compared in each round.
    for (const auto& row : rows) {
        data.pointerCurrentRaycast.gameObject = row.target;
        view->OnEndDrag(data);
        EXPECT_EQ(controller.calls.back(), row.call);
    }
    // The ends were appended behind these two calls, so the begin and the drag still sit at the
    // front of the list.
    EXPECT_EQ(controller.calls[0], "begin 7 at 30,40");
    EXPECT_EQ(controller.calls[1], "drag 7 at 30,40");
}

TEST_F(DrawerCellTest, APressMarksItsElementUntilReleased) {
    IndexedDudero dudero;
    DuderoEntity* element = dudero.CreateEntity();
    view->SetUiElement(element);
    // The handlers take the event by reference, but the element keeps a weak handle to it. The
    // event must therefore be owned by a shared pointer, or locking the handle below could not
    // give back this same object.
    auto shared = std::make_shared<Platform::Ui::PointerEventData>();

    view->OnPointerUp(*shared);
    EXPECT_FALSE(element->hasPointerUp()) << "no press, no release";
    view->OnPointerDown(*shared);
    ASSERT_TRUE(element->hasBeforePointerDown());
    EXPECT_EQ(element->beforePointerDown().Frames, 4);
    EXPECT_EQ(element->beforePointerDown().Data.lock().get(), shared.get());
    // Leaving the cell counts as a release too: the element gets its pointer-up mark and the
    // view's pressed flag drops, without any OnPointerUp call after the press.
    view->OnPointerExit(*shared);
    EXPECT_TRUE(element->hasPointerUp());
    EXPECT_FALSE(view->Pressed());
}

// Here the cells are bare entities without a view. Their recorded touches are put on the element,
// and the systems turn them into controller calls and interactable flags.
class WidgetCellTest : public ::testing::Test {
protected:
    WidgetCellTest() {
        items.InitializeEntityIndices();
        cell = Widget(CellId(5));
    }
    // The touch subscribers start as an empty list, so whatever reaches the controller comes from
    // the system and not from a callback on the element.
    DuderoEntity* Widget(CellId id) {
        DuderoEntity* element = dudero.CreateEntity();
        element->AddUiType(Ecs::Duderos::EUiType::InventoryCell);
        element->AddCellId(id);
        element->AddOnTouchSubscribers(std::vector<Ecs::Duderos::TouchCallback>{});
        return element;
    }
    // Both systems run over the same batch, the replay first and the drop catcher second, as one
    // frame's worth of work. A call without a time puts the clock back to zero, so tests that care
    // about tap gaps must pass one.
    void Touch(DuderoEntity& element, std::vector<TouchEvent> touches, double at = 0.0) {
        time.SetRealtimeSinceStartup(at);
        element.ReplaceTouchEvents(std::move(touches));
        draggable.Execute();
        enabler.Execute();
    }
    // The position is fixed, which is why all drag calls below read "at 3,4". Without a target the
    // touch stands for a pointer over nothing.
    static TouchEvent Of(ETouchState state, Platform::Engine::SceneObject* target = nullptr) {
        TouchEvent touch;
        touch.State = state;
        touch.Position = {3.0f, 4.0f};
        if (target != nullptr) touch.Target = target->GetRef();
        return touch;
    }

    IndexedDudero dudero;
    ItemsContext items;
    Platform::Engine::EngineTime time;
    Recorder controller;
    // Both systems are built from the members above them. Members are initialised in the order of
    // declaration, so these two lines must stay below the contexts, the clock and the controller.
    Ui::InventoryUi::CellDraggableSystem draggable{{controller, time}, dudero};
    Ui::InventoryUi::CellRaycastTargerEnablerSystem enabler{{dudero}, dudero};
    DuderoEntity* cell = nullptr;
};

// The tap comes 0.1 seconds after the clock's zero. If a missing timestamp were read as a tap at
// time zero, the gap would be short enough for a pair and this would wrongly report a double
// click.
TEST_F(WidgetCellTest, AFirstClickIsNeverADoubleClick) {
    Touch(*cell, {Of(ETouchState::Click)}, 0.1);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"select 5"}));
    EXPECT_DOUBLE_EQ(cell->timestamp().Value, 0.1);
}

TEST_F(WidgetCellTest, ASecondQuickTapAfterARedrawOfTheSameCellIsADoubleTap) {
    Touch(*cell, {Of(ETouchState::Click)}, 20.0);
    ItemsEntity* item = items.CreateEntity();
    item->AddQuantity(2);
    // The redraw between the taps must leave the stored tap time alone; otherwise the tap at 20.2
    // would have nothing to pair with.
    Ui::InventoryUi::DuderoCellsDrawerExtensions::Refresh(*cell, *item);
    Touch(*cell, {Of(ETouchState::Click)}, 20.2);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"select 5", "select 5", "double 5"}));
    // Completing the pair puts the stored time back to zero, so the tap at 20.3 is not measured
    // against the one at 20.2 and only selects.
    EXPECT_DOUBLE_EQ(cell->timestamp().Value, 0.0);
    // Three quick taps: one double tap.
    Touch(*cell, {Of(ETouchState::Click)}, 20.3);
    EXPECT_EQ(controller.calls.back(), "select 5");
}

TEST_F(WidgetCellTest, TouchesReplayInOrder) {
    Platform::Engine::SceneHost host;
    host.AddScene("Cells");
    Platform::Engine::SceneObject& trash = host.CreateObject("Trash");
    trash.AddBehaviour<Ui::InventoryUi::TrashBinCellView>();
    // A press only marks the element and tells the controller nothing, which is why the full call
    // list checked further down starts with the begin.
    Touch(*cell, {Of(ETouchState::Pressed)});
    ASSERT_TRUE(cell->hasBeforePointerDown());
    EXPECT_EQ(cell->beforePointerDown().Frames, 3);
    EXPECT_FALSE(cell->hasPointerUp());

    // Four touches in a single batch must come out as four calls in the same order. The two ends
    // differ only in their target: the trash bin gives -2, no target gives -1.
    Touch(*cell, {Of(ETouchState::BeginDrag), Of(ETouchState::Drag), Of(ETouchState::EndDrag, &trash),
                  Of(ETouchState::EndDrag)});
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"begin 5 at 3,4", "drag 5 at 3,4", "end 5 at 3,4 to -2",
                                                          "end 5 at 3,4 to -1"}));
    EXPECT_TRUE(cell->hasPointerUp()) << "a drag cancels the long press";
}

TEST_F(WidgetCellTest, AnUnknownStateFails) {
    TouchEvent odd;
    // A value outside the named states must stop the replay with an exception that carries the
    // number, rather than being skipped. The message is compared word for word, so rewording it
    // breaks this test.
    odd.State = static_cast<ETouchState>(9);
    cell->ReplaceTouchEvents(std::vector<TouchEvent>{odd});
    try {
        draggable.Execute();
        FAIL() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "State 9 does not exits");
    }
}

TEST_F(WidgetCellTest, EmptyCellsCatchTheDropOnlyDuringADrag) {
    DuderoEntity* empty = Widget(CellId(6));
    empty->isEmpty(true);
    Touch(*cell, {Of(ETouchState::BeginDrag)});
    EXPECT_TRUE(cell->isInteractable());
    EXPECT_TRUE(empty->isInteractable());
    Touch(*cell, {Of(ETouchState::Drag)});
    EXPECT_TRUE(empty->isInteractable());
    // The batch holds a drag and its end together, and the end decides: the empty cell stops
    // catching although a drag came earlier in the same batch.
    Touch(*cell, {Of(ETouchState::Drag), Of(ETouchState::EndDrag)});
    EXPECT_FALSE(empty->isInteractable());
    Touch(*cell, {Of(ETouchState::Drag)});
    Touch(*cell, {Of(ETouchState::Click)});
    EXPECT_FALSE(empty->isInteractable()) << "any other touch ends it";
}

TEST(DraggablePanelControllerTest, TheIconFollowsTheDragOfACellWithAnItem) {
    ItemsContext items;
    items.InitializeEntityIndices();
    Ui::InventoryUi::DraggablePanelPresenter presenter;
    Ui::InventoryUi::DraggablePanelController panel{items, presenter};
    int cleared = 0;
    presenter.OnClear.Subscribe(Dudero::Delegate<void()>::Of(presenter, [&] { ++cleared; }));
    ItemsEntity* item = items.CreateEntity();
    item->AddCellId(CellId(3));
    auto sprite = std::make_shared<Platform::Ui::Sprite>("Axe", 1.0f, 1.0f);
    item->AddIconSprite(sprite);

    // Cell 4 has no item in the context, so the begin finds no sprite and leaves the icon null
    // instead of failing.
    panel.OnBeginDrag(CellId(4), {1.0f, 1.0f});
    EXPECT_EQ(presenter.Icon.Value(), nullptr) << "no item, no icon";
    panel.OnBeginDrag(CellId(3), {5.0f, 6.0f});
    EXPECT_EQ(presenter.Icon.Value(), sprite);
    // Beginning a drag hands over the sprite but leaves the panel's visible flag off.
    EXPECT_FALSE(presenter.Visible.Value());
    panel.OnDrag(CellId(3), {7.0f, 8.0f});
    EXPECT_EQ(presenter.Position.Value().x, 7.0f);
    // A drop without a destination clears the icon as well. The count covers the whole test, so
    // the begin on the empty cell and the drag must not have fired the clear.
    panel.OnDrop(CellId(3), {7.0f, 8.0f}, std::nullopt);
    EXPECT_EQ(cleared, 1);
    presenter.Dispose();
}

// Each gesture reaches the storage's listeners of its kind unchanged.
struct Listeners final : Zelk::Storekeeper::IOnSelectListener,
                         Zelk::Storekeeper::IOnDoubleClickListener,
                         Zelk::Storekeeper::IOnBeginDragListener,
                         Zelk::Storekeeper::IOnDragListener,
                         Zelk::Storekeeper::IOnDropListener {
    void OnSelect(CellId cell) override { record.OnSelect(cell); }
    void OnDoubleClick(CellId cell) override { record.OnDoubleClick(cell); }
    // The storage's names differ from the recorder's: a begin drag is written as "begin" and a
    // drop as "end", so the expected lines read like those of the drawer view tests.
    void OnBeginDrag(CellId cell, Platform::Vector2 at) override { record.OnBegin(cell, at); }
    void OnDrag(CellId cell, Platform::Vector2 at) override { record.OnDrag(cell, at); }
    void OnDrop(CellId cell, Platform::Vector2 at, std::optional<CellId> to) override { record.OnEnd(cell, at, to); }
    Recorder record;
};

// Each call passes from the controller to one handler and from there to the registered listener.
// The controller adds nothing of its own: the double click below produces one line, without a
// select in front of it, and both a special cell and an empty destination arrive as they were
// given.
TEST(DraggableCellControllerTest, ForwardsEachGestureToItsHandler) {
    Listeners listeners;
    Zelk::Storekeeper::CellSelectHandler select({&listeners});
    Zelk::Storekeeper::CellDoubleClickHandler doubleClick({&listeners});
    Zelk::Storekeeper::CellBeginDragHandler begin({&listeners});
    Zelk::Storekeeper::CellDragHandler drag({&listeners});
    Zelk::Storekeeper::CellDropHandler drop({&listeners});
    Ui::InventoryUi::DraggableCellController controller{select, doubleClick, begin, drag, drop};
    controller.OnSelect(CellId(1));
    controller.OnDoubleClick(CellId(1));
    controller.OnBegin(CellId(1), {2.0f, 3.0f});
    controller.OnDrag(CellId(1), {4.0f, 5.0f});
    controller.OnEnd(CellId(1), {4.0f, 5.0f}, CellId::Split());
    controller.OnEnd(CellId(1), {4.0f, 5.0f}, std::nullopt);
    EXPECT_EQ(listeners.record.calls,
              (std::vector<std::string>{"select 1", "double 1", "begin 1 at 2,3", "drag 1 at 4,5", "end 1 at 4,5 to -3",
                                        "end 1 at 4,5 to nothing"}));
}

} // namespace

} // namespace CellDragAndDropTest
