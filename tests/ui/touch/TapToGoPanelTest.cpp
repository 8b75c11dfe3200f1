// The tap-to-go surface: touches on the free screen come out on the bus as screen signals, in the
// order they happened, with the swipe of a finished drag before its last drag signal.

#include "TouchScene.h"

#include "platform/di/SignalBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::Behaviours::ESwipeDirection;
using TouchTests::TouchScene;
using Ui::Hud::ETouchState;
using Ui::Hud::TapToGoPanel;

// Pointer events go into the touch surface, which queues them until Step passes them to the panel,
// and the panel turns them into signals on the bus. SignalLog writes those signals down as text
// and keeps their addresses, so the tests can check order, content and object reuse. The Name
// overloads turn enum values into the words used in that text.
std::string Name(ESwipeDirection direction) {
    switch (direction) {
    case ESwipeDirection::Up:
        return "Up";
    case ESwipeDirection::Down:
        return "Down";
    case ESwipeDirection::Left:
        return "Left";
    case ESwipeDirection::Right:
        return "Right";
    }
    return "?";
}

std::string Name(ETouchState state) {
    // Indexed by the enum's numeric value, so the words have to stay in the enum's order, with one
    // for each state.
    static const char* names[] = {"Released", "Pressed", "Click", "BeginDrag", "Drag", "EndDrag", "Exit"};
    return names[static_cast<int>(state)];
}

// Writes every screen signal it hears, with the object it came in.
class SignalLog {
public:
    // The signals are declared before they are subscribed to. The handlers capture this, so the
    // log must stay at the address where it was constructed.
    explicit SignalLog(Platform::Di::SignalBus& bus) {
        bus.DeclareSignal<Ui::Hud::OnScreenClickSignal>();
        bus.DeclareSignal<Ui::Hud::OnScreenDragSignal>();
        bus.DeclareSignal<Ui::Hud::OnScreenSwipeSignal>();
        bus.Subscribe<Ui::Hud::OnScreenClickSignal>([this](const Ui::Hud::OnScreenClickSignal& s) {
            lines.push_back("Click " + Name(s.Event.State));
            objects.push_back(&s);
        });
        bus.Subscribe<Ui::Hud::OnScreenDragSignal>([this](const Ui::Hud::OnScreenDragSignal& s) {
            // The position is cut to a whole number, so the expected lines need coordinates whose
            // x and midpoint are whole.
            lines.push_back("Drag " + Name(s.Event.State) + " " + std::to_string(static_cast<int>(s.Event.Position.x)));
            objects.push_back(&s);
        });
        bus.Subscribe<Ui::Hud::OnScreenSwipeSignal>([this](const Ui::Hud::OnScreenSwipeSignal& s) {
            lines.push_back("Swipe " + Name(s.Direction));
            objects.push_back(&s);
        });
    }
    std::vector<std::string> lines;
    // Filled in step with lines, so the same index means the same signal. The addresses are only
    // compared, never read through.
    std::vector<const void*> objects;
};

TEST(TapToGoPanelTest, SwipeDirectionsTieVertically) {
    struct Case {
        float dx, dy;
        ESwipeDirection expected;
    };
    // The horizontal direction wins only when |dx| is greater than |dy|: (-31, 30) is Left, while
    // (-30, -30) ties and goes by dy to Down. A dy of zero counts as Down, so no movement at all
    // gives Down too.
    for (const Case& c :
         {Case{60, 30, ESwipeDirection::Right}, Case{0, -60, ESwipeDirection::Down}, Case{30, 30, ESwipeDirection::Up},
          Case{-30, -30, ESwipeDirection::Down}, Case{-31, 30, ESwipeDirection::Left},
          Case{0, 0, ESwipeDirection::Down}, Case{0, 1, ESwipeDirection::Up}}) {
        SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ")");
        EXPECT_EQ(Name(TapToGoPanel::GetSwipeDirection(c.dx, c.dy)), Name(c.expected));
    }
}

class TapToGoPanelTouchTest : public ::testing::Test {
protected:
    TapToGoPanelTouchTest() {
        // Building loads the view, and the template sets tapView while it loads, so the surface
        // can be read only afterwards. The log is a member and is already listening by then.
        element = s.Build(s.TapToGo());
        surface = s.tapView->Panel.Get();
    }
    Platform::Ui::PointerEventData& At(float x, float y) {
        // Each call overwrites the one shared event object. A swipe still comes out with its
        // separate positions after a single Step, so the surface has to take the position at the
        // time of each call.
        data.position = {x, y};
        return data;
    }
    // A finger put down at (100, 100), dragged to the end and lifted there, handed over in one go.
    void Swipe(float x, float y) {
        surface->OnPointerDown(At(100, 100));
        surface->OnBeginDrag(At(100, 100));
        surface->OnDrag(At((100 + x) / 2, (100 + y) / 2));
        surface->OnEndDrag(At(x, y));
        surface->OnPointerUp(At(x, y));
        surface->Step();
    }

    TouchScene s;
    // Declared after the scene because its constructor needs the scene's bus.
    SignalLog log{s.scene.container.Bus()};
    DuderoEntity* element = nullptr;
    Ui::Controls::DragBehaviour* surface = nullptr;
    Platform::Ui::PointerEventData data;
};

TEST_F(TapToGoPanelTouchTest, ItsElementIsThePanelsOwnUnderTheHud) {
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name().Value, "Root.Hud.TapToGoPanel");
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Panel);
    // It stands for the touch surface, so the free screen area has a rectangle a finger can aim at.
    ASSERT_TRUE(element->hasRectTransform());
    EXPECT_EQ(&element->rectTransform().Reference->Owner(), &surface->Owner());
    EXPECT_EQ(s.TapToGo().BuildHierarchy(s.scene.dudero, s.hud), element);
}

TEST_F(TapToGoPanelTouchTest, AFinishedDragFiresItsSwipeBeforeItsLastDrag) {
    struct Case {
        float x, y;
        const char* swipe;
        std::vector<std::string> mid;
    };
    for (const Case& c :
         {Case{160, 130, "Swipe Right", {}}, Case{100, 40, "Swipe Down", {}}, Case{130, 130, "Swipe Up", {}}}) {
        SCOPED_TRACE(c.swipe);
        log.lines.clear();
        Swipe(c.x, c.y);
        // For the end (160, 130) the move is at (100 + 160) / 2 = 130 and the end at 160; the
        // offset (60, 30) makes the swipe Right.
        const std::string mid = std::to_string(static_cast<int>((100 + c.x) / 2));
        const std::string end = std::to_string(static_cast<int>(c.x));
        // The whole log is compared, so an extra signal from the press or the lift would fail as
        // well.
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"Drag BeginDrag 100", "Drag Drag " + mid, c.swipe, "Drag EndDrag " + end}));
    }
}

TEST_F(TapToGoPanelTouchTest, AClickFiresTheClickSignalAndPressReleaseAndExitNothing) {
    Ui::Hud::TouchEvent e;
    e.Finger = 2;
    for (ETouchState state : {ETouchState::Pressed, ETouchState::Released, ETouchState::Exit}) {
        e.State = state;
        // Calling the panel directly skips the surface's queue, so the log can be checked without
        // a Step.
        s.TapToGo().OnTouch(e);
    }
    EXPECT_TRUE(log.lines.empty());
    surface->OnPointerDown(At(40, 50));
    surface->OnPointerUp(At(40, 50));
    surface->OnPointerClick(At(40, 50));
    surface->Step();
    // The first word is the kind of signal, the second the touch state it carries; the press and
    // release queued before it add no line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Click Click"}));
}

TEST_F(TapToGoPanelTouchTest, EachKindOfSignalIsOneObjectReusedForEveryTouch) {
    Swipe(160, 130);
    Swipe(100, 40);
    // Each swipe logs begin, move, swipe and end, so the second one starts at index 4. The check
    // stops the test before the indexing below if a signal is absent.
    ASSERT_EQ(log.objects.size(), 8u);
    // Because the object is reused, a subscriber that keeps a reference would see the values of a
    // later touch; it has to copy what it needs.
    EXPECT_EQ(log.objects[0], log.objects[4]) << "drag begin, first and second swipe";
    EXPECT_EQ(log.objects[0], log.objects[3]) << "drag begin and end share theirs";
    EXPECT_NE(log.objects[0], log.objects[1]) << "the moves have their own";
    EXPECT_EQ(log.objects[1], log.objects[5]);
    EXPECT_EQ(log.objects[2], log.objects[6]) << "the swipe";
}

} // namespace
