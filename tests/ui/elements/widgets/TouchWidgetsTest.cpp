// The touch widgets: what each queues and selects for a tap, a drag and a finger that leaves, the
// object under the pointer as a drag-and-drop target, and delivery to the touch subscribers.

#include "ui/elements/widgets/TouchWidgets.h"

#include "WidgetPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Ui::Hud::ETouchState;

// Touches are queued on the element as they happen and handed to its subscribers by Systems(), so
// a test acts, runs the systems and then reads what Record collected.
struct Touches : Tests::WidgetPanel {
    // Every event a touch subscriber of the element hears, in order.
    std::vector<Ui::Hud::TouchEvent>& Record(DuderoEntity& element) {
        // The list is shared between the subscriber and the fixture. It lives on the heap, so the
        // returned reference stays valid when a later Record makes _heard grow.
        auto heard = std::make_shared<std::vector<Ui::Hud::TouchEvent>>();
        _heard.push_back(heard);
        Extensions::SubscribeOnTouch(
            element, [heard](DuderoEntity&, const Ui::Hud::TouchEvent& touch) { heard->push_back(touch); });
        return *heard;
    }

    static std::vector<ETouchState> States(const std::vector<Ui::Hud::TouchEvent>& events) {
        std::vector<ETouchState> states;
        for (const Ui::Hud::TouchEvent& event : events) states.push_back(event.State);
        return states;
    }

    // The widget of that name on a new box; its element is built under the panel.
    DuderoEntity* Build(const std::string& kind, SceneObject& object) {
        // Three names are matched. Anything else, a misspelt name included, falls through to
        // DragAndDropWidget.
        if (kind == "Selectable") return object.AddBehaviour<Dudero::SelectableWidget>().BuildHierarchy(dudero, panel);
        if (kind == "DraggableWithSelectable")
            return object.AddBehaviour<Dudero::DraggableWithSelectableWidget>().BuildHierarchy(dudero, panel);
        if (kind == "DuderoDrag")
            return object.AddBehaviour<Dudero::DuderoDragBehaviour>().BuildHierarchy(dudero, panel);
        DuderoEntity* element = object.AddBehaviour<Dudero::DragAndDropWidget>().BuildHierarchy(dudero, panel);
        // The empty mark is set on the element after the build, not on the widget, so it can
        // change while the widget lives.
        if (kind == "EmptyDragAndDrop") element->isEmpty(true);
        return element;
    }

private:
    // Keeps the recordings alive for as long as the fixture, even if an element and its
    // subscribers go first.
    std::vector<std::shared_ptr<std::vector<Ui::Hud::TouchEvent>>> _heard;
};

TEST_F(Touches, EachWidgetQueuesAndSelectsByItsTable) {
    using S = ETouchState;
    // An empty drag-and-drop element queues neither BeginDrag nor Drag, yet still EndDrag. In the
    // leave rows Released is absent because the finger is still down when the events are compared.
    // The DragPad rows expect no Exit.
    const struct {
        const char* widget;
        const char* gesture;
        EUiType type;
        std::vector<S> queued;
        bool selectedWhileHeld;
    } rows[] = {
        // A lifted finger leaves what it was over, so a tap ends with an exit.
        {"DragAndDrop", "tap", EUiType::DragAndDrop, {S::Pressed, S::Released, S::Click, S::Exit}, false},
        {"DragAndDrop",
         "drag",
         EUiType::DragAndDrop,
         {S::Pressed, S::BeginDrag, S::Drag, S::Drag, S::Released, S::EndDrag, S::Exit},
         false},
        {"EmptyDragAndDrop", "drag", EUiType::DragAndDrop, {S::Pressed, S::Released, S::EndDrag, S::Exit}, false},
        {"DragAndDrop", "leave", EUiType::DragAndDrop, {S::Pressed, S::Exit, S::BeginDrag, S::Drag}, false},
        {"DraggableWithSelectable", "tap", EUiType::DragPad, {S::Pressed, S::Released, S::Click}, true},
        {"DraggableWithSelectable",
         "drag",
         EUiType::DragPad,
         {S::Pressed, S::BeginDrag, S::Drag, S::Drag, S::Released, S::EndDrag},
         true},
        {"DraggableWithSelectable", "leave", EUiType::DragPad, {S::Pressed, S::BeginDrag, S::Drag}, true},
        {"DuderoDrag", "tap", EUiType::DragPad, {S::Pressed, S::Released, S::Click}, false},
        {"DuderoDrag", "leave", EUiType::DragPad, {S::Pressed, S::BeginDrag, S::Drag}, false},
        {"Selectable", "tap", EUiType::Widget, {}, true},
        {"Selectable", "leave", EUiType::Widget, {}, true},
    };
    int n = 0;
    for (const auto& row : rows) {
        // The running number keeps the names apart, as in DragAndDrop0 and DragAndDrop1, so each
        // row gets its own object and element.
        const std::string name = std::string(row.widget) + std::to_string(n++);
        SceneObject& object = NextBox(name.c_str());
        DuderoEntity* element = Build(row.widget, object);
        const std::string label = name + " " + row.gesture;
        EXPECT_EQ(element->uiType().Value, row.type) << label;
        // Null when the build gave the element no touch subscribers. Such a row checks only the
        // type and the selection; its queue is not compared.
        std::vector<Ui::Hud::TouchEvent>* heard = element->hasOnTouchSubscribers() ? &Record(*element) : nullptr;
        const Platform::Vector2 at = driver.CentreOf(object);
        driver.Press(at);
        // Read straight after the press, with no Systems() run between: the selection is set by
        // the touch itself, not by the queue.
        EXPECT_EQ(element->isSelected(), row.selectedWhileHeld) << label;
        if (std::string(row.gesture) == "tap") {
            driver.Release(at);
        } else if (std::string(row.gesture) == "drag") {
            // The first move starts the drag and gives BeginDrag and Drag; the second gives only
            // Drag. That makes the two Drag entries of the drag rows.
            driver.Move(at + Platform::Vector2{30.0f, 0.0f});
            driver.Move(at + Platform::Vector2{35.0f, 0.0f});
            driver.Release(at + Platform::Vector2{35.0f, 0.0f});
        } else {
            driver.Move(at + Platform::Vector2{0.0f, 400.0f}); // off the object, finger still down
        }
        Systems();
        if (heard != nullptr) {
            EXPECT_EQ(States(*heard), row.queued) << label;
        }
        // In the leave rows the finger is still down here, so leaving the object is enough to end
        // the selection.
        EXPECT_FALSE(element->isSelected()) << label;
        // The finger that left is lifted where nothing is, so the next row starts clean.
        if (std::string(row.gesture) == "leave") driver.Release(at + Platform::Vector2{0.0f, 400.0f});
        // Delivers whatever the late release queued, so that nothing is pending when the next row
        // begins.
        Systems();
    }
}

TEST_F(Touches, EventsOfOneFrameReachEachSubscriberInOrderInOneRun) {
    SceneObject& object = NextBox("Cell");
    DuderoEntity* element = Build("DragAndDrop", object);
    std::vector<std::string> log;
    for (const char* who : {"first", "second"}) {
        Extensions::SubscribeOnTouch(*element, [&log, who](DuderoEntity&, const Ui::Hud::TouchEvent& touch) {
            // The number is the state's enum value. With the order press, release, click, exit,
            // the expected log reads 1, 0, 2, 6.
            log.push_back(std::string(who) + " " + std::to_string(static_cast<int>(touch.State)));
        });
    }
    const Platform::Vector2 at = driver.CentreOf(object);
    // Both phases go into one step under the same finger id, so the whole tap falls within a
    // single frame.
    driver.Step({{at, Behaviours::ETouchPhase::Began, 3, {}}, {at, Behaviours::ETouchPhase::Ended, 3, {}}});
    EXPECT_EQ(element->touchEvents().List.size(), 4u); // press, release, click, exit
    // Nothing has been delivered yet: the four events wait on the element until the systems run.
    EXPECT_TRUE(log.empty());
    Systems();
    // Delivery goes subscriber by subscriber: the first hears its four events before the second
    // hears one.
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 0", "first 2", "first 6", "second 1", "second 0",
                                             "second 2", "second 6"}));
    EXPECT_TRUE(element->touchEvents().List.empty());
    // The queue was emptied by the delivery, so another run adds nothing: the log stays at 2 times
    // 4 entries.
    Systems();
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(Touches, ADropTargetIsTheObjectUnderTheFingerEvenAChildGraphic) {
    SceneObject& source = NextBox("From");
    DuderoEntity* element = Build("DragAndDrop", source);
    auto& heard = Record(*element);
    SceneObject& other = NextBox("To");
    // Icon is a child of To and carries no widget. The target of a release over it is Icon itself,
    // so a receiver that wants To has to look upwards from the child.
    SceneObject& icon = Box(other, "Icon", 50.0f, 50.0f, 60.0f, 60.0f);
    const Platform::Vector2 from = driver.CentreOf(source);
    // Press on From, a 20 unit move within reach of it, then the end over Icon. The events still
    // go to the element that was pressed.
    driver.Drag({from, from + Platform::Vector2{20.0f, 0.0f}, driver.CentreOf(icon)});
    Systems();
    ASSERT_GE(heard.size(), 5u);
    EXPECT_EQ(heard.front().State, ETouchState::Pressed);
    EXPECT_EQ(heard.front().Target.Get(), &source);
    EXPECT_EQ(heard.front().Finger, 0);
    const auto released = std::find_if(heard.begin(), heard.end(),
                                       [](const Ui::Hud::TouchEvent& e) { return e.State == ETouchState::Released; });
    // This has to be an ASSERT: going on with the end iterator would dereference it.
    ASSERT_NE(released, heard.end());
    EXPECT_EQ(released->Target.Get(), &icon);
    EXPECT_EQ(released->Position, driver.CentreOf(icon));

    // Released over nothing: no target.
    heard.clear();
    driver.Drag({from, from + Platform::Vector2{20.0f, 0.0f}, Platform::Vector2{1800.0f, 1000.0f}});
    Systems();
    const auto nowhere = std::find_if(heard.begin(), heard.end(),
                                      [](const Ui::Hud::TouchEvent& e) { return e.State == ETouchState::Released; });
    ASSERT_NE(nowhere, heard.end());
    EXPECT_EQ(nowhere->Target.Get(), nullptr);
    // The drag pads never name a target.
    SceneObject& pad = NextBox("Pad");
    DuderoEntity* padElement = Build("DuderoDrag", pad);
    auto& padHeard = Record(*padElement);
    driver.Tap(pad);
    Systems();
    // Without this, a pad that queued nothing would pass the loop below unchecked.
    ASSERT_FALSE(padHeard.empty());
    for (const auto& event : padHeard) EXPECT_EQ(event.Target.Get(), nullptr);
}

TEST_F(Touches, EventsWithoutAnElementAreDropped) {
    SceneObject& early = NextBox("Early");
    auto& widget = early.AddBehaviour<Dudero::DragAndDropWidget>();
    // A tap before the build is lost, not kept for later: the element built next starts with an
    // empty queue.
    driver.Tap(early); // not built yet
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_TRUE(element->touchEvents().List.empty());
    element->Destroy();
    // The object is still there to be tapped. The widget must have let go of its destroyed
    // element, or the events would go to something that no longer exists.
    driver.Tap(early); // its element went
    EXPECT_EQ(widget.Element(), nullptr);

    SceneObject& pad = NextBox("Gone");
    auto& selectable = pad.AddBehaviour<Dudero::SelectableWidget>();
    // SelectableWidget queues nothing but marks its element selected on a press, so it too must
    // forget an element that went.
    selectable.BuildHierarchy(dudero, panel)->Destroy();
    driver.Tap(pad);
    EXPECT_EQ(selectable.Element(), nullptr);
}

} // namespace
