// The camera turned by horizontal drags: the first step of a drag only marks its start, vertical
// steps and a locked camera turn nothing, the turn follows the share of the screen width and the
// frame rate, and the angle keeps its sign within a turn.

#include "commands/selection/CameraSwipeHandler.h"

#include "ecs/Game/GameEntity.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace SelectionTest {
namespace {

using Ecs::Handlers::CameraSwipeHandler;
using Platform::Vector2;

// A step of one frame is well under the fifth of a second that ends a drag, so consecutive Frame
// steps belong to the same drag; 0.25 seconds already begins a new one.
constexpr double Frame = 1.0 / 30.0;

// The headless device with a screen width of the test's choosing, also none at all (no display).
class ScreenInput final : public Behaviours::IInput {
public:
    // Tests change this after the handler has been built. ScreenWidth() returns the current value
    // on each call, so the change still reaches it.
    int width = 1920;
    bool GetKey(Behaviours::EKeyCode key) const override { return _device.GetKey(key); }
    bool GetKeyDown(Behaviours::EKeyCode key) const override { return _device.GetKeyDown(key); }
    bool AnyKey() const override { return _device.AnyKey(); }
    int TouchCount() const override { return _device.TouchCount(); }
    Behaviours::Touch GetTouch(int index) const override { return _device.GetTouch(index); }
    // The one answer that does not come from the wrapped device. Zero passes through unchanged,
    // which lets a case exercise the division by the width.
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return _device.ScreenHeight(); }
    Platform::Rect SafeArea() const override { return _device.SafeArea(); }
    bool MousePresent() const override { return _device.MousePresent(); }
    bool GetMouseButton(int button) const override { return _device.GetMouseButton(button); }
    bool GetMouseButtonDown(int button) const override { return _device.GetMouseButtonDown(button); }
    bool GetMouseButtonUp(int button) const override { return _device.GetMouseButtonUp(button); }
    Vector2 MousePosition() const override { return _device.MousePosition(); }

private:
    Behaviours::HeadlessInput _device;
};
constexpr double Pause = 10.0; // more than a drag's pause

// Holds one camera entity and a handler that is built but not yet listening. Each test calls
// Initialize() itself, so it can first set the frame rate, width or angle, or look at the bus
// before anyone has subscribed.
class CameraDrags : public ::testing::Test {
protected:
    CameraDrags() : application(Platform::Engine::ApplicationSettings{"1.0.0", false, {}, 30}) {
        camera.isCamera(true);
        // Angle() reads this component, so it has to exist even in tests where no drag ever turns
        // the camera.
        camera.AddRotation(0.0f);
        time.SetRealtimeSinceStartup(100.0);
    }

    // One frame of the given length, then the drag event of that frame.
    void DragAfter(double seconds, Vector2 position) {
        // The clock moves before the signal is fired, so the handler sees this event as coming the
        // given number of seconds after the previous one.
        time.BeginFrame(seconds);
        Ui::Hud::TouchEvent touch;
        touch.State = Ui::Hud::ETouchState::Drag;
        touch.Position = position;
        bus.Fire(Ui::Hud::OnScreenDragSignal{touch});
    }

    float Angle() const { return camera.rotation().Angle; }

    // Members are built in this order and destroyed in reverse. The handler is wired to the bus,
    // contexts, clock, application and input, so it must stay below them: it is built last and
    // goes first.
    Platform::Di::SignalBus bus{"Gameplay"};
    GameContext game;
    Platform::Engine::EngineTime time;
    Platform::Engine::Application application;
    ScreenInput input;
    GameEntity& camera = *game.CreateEntity();
    CameraSwipeHandler handler{{bus, game, time, application, input}};
};

struct Step {
    // Seconds since the step before, not since the start of the drag.
    double after;
    Vector2 position;
};

// One drag from start to end. The name becomes part of the test's name, so it must be unique
// within the table and hold only letters, digits and underscores, as GoogleTest demands.
struct DragCase {
    std::string name;
    int frameRate;
    int width;
    float startAngle;
    std::vector<Step> steps;
    float expected;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure;
    // without it, the report would show the raw bytes of the struct.
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class DragTurns : public CameraDrags, public ::testing::WithParamInterface<DragCase> {};

// The expected angles follow 240 degrees * (horizontal step / screen width) * (frame rate / 30,
// held between 1 and 2). Half a width at 45 frames a second gives 240 * 0.5 * 1.5 = 180, at 120 it
// gives 240 * 0.5 * 2 = 240, and at 15 it stays at 120.
TEST_P(DragTurns, TurnTheCameraAsTheDragGoes) {
    const DragCase& c = GetParam();
    // Rate, width and angle are set when the handler already exists, so these cases also require
    // that it does not fix them at construction.
    application.TargetFrameRate(c.frameRate);
    input.width = c.width;
    camera.ReplaceRotation(c.startAngle);
    handler.Initialize();
    for (const Step& step : c.steps) DragAfter(step.after, step.position);
    // With a width of zero the share would be infinite, and the remainder of an infinite angle is
    // not a number. The separate check makes that failure readable.
    EXPECT_FALSE(std::isnan(Angle()));
    EXPECT_NEAR(Angle(), c.expected, 1e-3f);
}

// Angles wrap by remainder and keep their sign: 200 + 240 = 440 becomes 80, and -200 - 240 = -440
// becomes -80, not 280. In the pause case the full width crossed after 0.25 seconds only sets a
// new start, and the half width after it turns 120. In StepsAddUp two quarter widths give 60 + 60,
// and the last step, 60 across but 390 up, counts as vertical and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Selection, DragTurns,
    ::testing::Values(
        DragCase{"TheFirstEventOnlyRecords", 30, 1920, 10.0f, {{Pause, {1900.0f, 0.0f}}}, 10.0f},
        DragCase{"AFullWidthInOneFrameAt30TurnsBy240",
                 30,
                 1920,
                 0.0f,
                 {{Pause, {0.0f, 0.0f}}, {Frame, {1920.0f, 0.0f}}},
                 240.0f},
        DragCase{"LeftTurnsBack", 30, 1920, 0.0f, {{Pause, {1920.0f, 0.0f}}, {Frame, {960.0f, 0.0f}}}, -120.0f},
        DragCase{"AVerticalDragTurnsNothing", 30, 1920, 0.0f, {{Pause, {0.0f, 0.0f}}, {Frame, {100.0f, 500.0f}}}, 0.0f},
        DragCase{"AnEvenDiagonalCountsAsVertical",
                 30,
                 1920,
                 0.0f,
                 {{Pause, {0.0f, 0.0f}}, {Frame, {300.0f, -300.0f}}},
                 0.0f},
        DragCase{"ANegativeAngleStaysNegative",
                 30,
                 1920,
                 -200.0f,
                 {{Pause, {1920.0f, 0.0f}}, {Frame, {0.0f, 0.0f}}},
                 -80.0f},
        DragCase{
            "ATurnPastAFullCircleWraps", 30, 1920, 200.0f, {{Pause, {0.0f, 0.0f}}, {Frame, {1920.0f, 0.0f}}}, 80.0f},
        DragCase{"AHighFrameRateDoublesTheTurnAtMost",
                 120,
                 1920,
                 0.0f,
                 {{Pause, {0.0f, 0.0f}}, {Frame, {960.0f, 0.0f}}},
                 240.0f},
        DragCase{"ALowFrameRateNeverSlowsIt", 15, 1920, 0.0f, {{Pause, {0.0f, 0.0f}}, {Frame, {960.0f, 0.0f}}}, 120.0f},
        DragCase{"BetweenTheBoundsTheRateScalesIt",
                 45,
                 1920,
                 0.0f,
                 {{Pause, {0.0f, 0.0f}}, {Frame, {960.0f, 0.0f}}},
                 180.0f},
        DragCase{
            "AScreenWithoutWidthTurnsNothing", 30, 0, 15.0f, {{Pause, {0.0f, 0.0f}}, {Frame, {1920.0f, 0.0f}}}, 15.0f},
        DragCase{"APauseOverAFifthOfASecondStartsAnew",
                 30,
                 1920,
                 0.0f,
                 {{Pause, {0.0f, 0.0f}}, {0.25, {1920.0f, 0.0f}}, {Frame, {2880.0f, 0.0f}}},
                 120.0f},
        DragCase{"StepsAddUp",
                 30,
                 1920,
                 0.0f,
                 {{Pause, {0.0f, 0.0f}}, {Frame, {480.0f, 0.0f}}, {Frame, {960.0f, 10.0f}}, {Frame, {900.0f, 400.0f}}},
                 120.0f}),
    [](const auto& param) { return param.param.name; });

TEST_F(CameraDrags, ALockedCameraTurnsNothingAndKeepsTheDragsStart) {
    handler.Initialize();
    DragAfter(Pause, {0.0f, 0.0f});
    camera.isRotationLocked(true);
    DragAfter(Frame, {1920.0f, 0.0f});
    EXPECT_EQ(Angle(), 0.0f);

    // Neither the time nor the place of the locked step was kept: the next step measures from the
    // start, two frames back.
    camera.isRotationLocked(false);
    // Measured from the start at 0 this is half a width to the right, so 120. Measured from the
    // locked step at 1920 it would be half a width to the left, so -120.
    DragAfter(Frame, {960.0f, 0.0f});
    EXPECT_NEAR(Angle(), 120.0f, 1e-3f);
}

// Drags that arrive while no entity is marked as the camera must not be recorded as a start.
// Otherwise the last step, a full width on from 1920, would turn the camera by 240.
TEST_F(CameraDrags, WithoutACameraNothingHappens) {
    handler.Initialize();
    camera.isCamera(false);
    DragAfter(Pause, {0.0f, 0.0f});
    DragAfter(Frame, {1920.0f, 0.0f});
    camera.isCamera(true);
    DragAfter(Frame, {3840.0f, 0.0f});
    EXPECT_EQ(Angle(), 0.0f) << "the first event with a camera only records";
}

TEST_F(CameraDrags, TheScreenSignalsAreDeclaredAndTheDragsHeardUntilDisposed) {
    // Runs before Initialize(), so building the handler is enough to declare these signals, and
    // firing them with no subscriber is allowed.
    EXPECT_NO_THROW(bus.Fire(Ui::Hud::OnScreenClickSignal{}));
    EXPECT_NO_THROW(bus.Fire(Ui::Hud::OnScreenSwipeSignal{Behaviours::ESwipeDirection::Left}));
    EXPECT_EQ(bus.SubscriberCount<Ui::Hud::OnScreenDragSignal>(), 0u);

    handler.Initialize();
    EXPECT_EQ(bus.SubscriberCount<Ui::Hud::OnScreenDragSignal>(), 1u);
    handler.Dispose();
    EXPECT_EQ(bus.SubscriberCount<Ui::Hud::OnScreenDragSignal>(), 0u);
    // This would be a full turn of 240 if the handler still heard it. The bus accepts the signal
    // without a listener.
    DragAfter(Pause, {0.0f, 0.0f});
    DragAfter(Frame, {1920.0f, 0.0f});
    EXPECT_EQ(Angle(), 0.0f);
}

TEST(CameraSwipeHandlerDeclarations, AnotherHandlersDeclarationsAreKept) {
    Platform::Di::SignalBus bus{"Gameplay"};
    // Declared before the handler is built, as when another handler on the same bus got there
    // first. The constructor must accept the existing declaration and still add the drag signal,
    // which nobody has declared yet.
    bus.DeclareSignal<Ui::Hud::OnScreenClickSignal>().OptionalSubscriber();
    GameContext game;
    Platform::Engine::EngineTime time;
    Platform::Engine::Application application(Platform::Engine::ApplicationSettings{});
    Behaviours::HeadlessInput input;
    EXPECT_NO_THROW((CameraSwipeHandler{{bus, game, time, application, input}}));
    EXPECT_TRUE(bus.IsDeclared<Ui::Hud::OnScreenDragSignal>());
}

} // namespace
} // namespace SelectionTest
