// The move joystick panel: built once over its view's joystick, ticked every frame, let go when
// the interface input goes off, when it hides, and when the HUD stops being the active window.

#include "TouchScene.h"

#include <gtest/gtest.h>

namespace {

using Platform::Vector2;
using TouchTests::TouchScene;

// Runs the real panel headless through TouchScene. Build loads the view and creates the panel's
// element, Press and Drag then hand pointer events straight to the joystick view, and Tick carries
// its deflection to the movement axis. Build has to come before any Press, because loading the
// template is what sets the scene's pointer to the joystick view. The axis is compared per
// component with a tolerance of 1e-5, so small rounding in the deflection does not fail a test.
void ExpectAxis(TouchScene& s, const Vector2& expected, const char* what) {
    EXPECT_NEAR(s.Axis().X(), expected.x, 1e-5f) << what;
    EXPECT_NEAR(s.Axis().Y(), expected.y, 1e-5f) << what;
}

TEST(MoveJoystickPanelTest, BuildsItsElementAndTheJoysticksOnce) {
    TouchScene s;
    auto& panel = s.Joystick();
    s.Tick(); // nothing before the build
    EXPECT_FALSE(panel.IsInitialized());

    DuderoEntity* element = s.Build(panel);
    ASSERT_NE(element, nullptr);
    // A second build hands back the element of the first one, so a repeated call makes no
    // duplicate under the HUD.
    EXPECT_EQ(panel.BuildHierarchy(s.scene.dudero, s.hud), element);
    EXPECT_EQ(element->name().Value, "Root.Hud.MoveJoystickPanel");
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Panel);
    EXPECT_TRUE(element->boolean().Value);
    EXPECT_FALSE(element->hasCompositeDisposable()) << "the usual panel build does not run";
    ASSERT_TRUE(element->hasRectTransform()) << "bound to the view's transform";
    EXPECT_EQ(&element->rectTransform().Reference->Owner(), &panel.View()->GetTransform());
    DuderoEntity* joystick =
        Ecs::Duderos::DuderoContextExtensions::Find(s.scene.dudero, "Root.Hud.MoveJoystickPanel.Joystick");
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->pointerType().Value, Ecs::Duderos::EPointerType::MoveJoystick);
    EXPECT_TRUE(panel.IsInitialized());

    // The panel is built but not yet shown here, so the press and drag have to leave the axis at
    // exactly zero.
    s.Press(500, 500);
    s.Drag(540, 500);
    s.Tick();
    EXPECT_EQ(s.Axis().Vector(), Vector2{}) << "a hidden joystick does not steer";
    s.scene.Run(panel.Show());
    s.Press(500, 500);
    s.Drag(540, 500);
    s.Tick();
    // A drag of 40 units from the press at x = 500 reads as half deflection; the next test drags
    // 80 units and reads 1.0.
    ExpectAxis(s, {0.5f, 0.0f}, "the view's finger steers the axis");
}

TEST(MoveJoystickPanelTest, InputOffWhileHeldReleasesOnceAndAgainAfterOnAndOff) {
    TouchScene s;
    auto& panel = s.Joystick();
    s.Build(panel);
    s.scene.Run(panel.Show());
    s.Press(500, 500);
    s.Drag(540, 500);
    s.Tick();
    ExpectAxis(s, {0.5f, 0.0f}, "held");

    s.input.IsEnabled(false);
    // The switch alone changes nothing on the joystick: the release happens in the tick that finds
    // the input off, which also marks the panel as released.
    s.Tick();
    ExpectAxis(s, {0.0f, 0.0f}, "let go, the axis forced to 0");
    EXPECT_FALSE(panel.Joystick()->IsDragging());
    EXPECT_TRUE(panel.IsReleased());

    // A finger that still gets through while the input is off is not let go a second time.
    s.Press(500, 500);
    s.Drag(580, 500);
    s.Tick();
    EXPECT_TRUE(panel.Joystick()->IsDragging()) << "released once only";

    s.input.IsEnabled(true);
    // The finger pressed while the input was off is still held, so the axis reads it without a new
    // press: 580 - 500 = 80 units, full deflection. The same tick clears the released mark, which
    // is what lets the next switch-off release again.
    s.Tick();
    EXPECT_FALSE(panel.IsReleased());
    ExpectAxis(s, {1.0f, 0.0f}, "on again: it steers");

    s.input.IsEnabled(false);
    s.Tick();
    EXPECT_FALSE(panel.Joystick()->IsDragging()) << "off again: let go again";
    ExpectAxis(s, {0.0f, 0.0f}, "released");
}

TEST(MoveJoystickPanelTest, AWindowOverTheHudBlocksAndReleasesAndTheHudBackUnblocks) {
    TouchScene s;
    auto& panel = s.Joystick();
    DuderoEntity* element = s.Build(panel);
    Platform::Ecs::IExecuteSystem& system = s.StopSystem();
    element->isActive(true);
    system.Execute();
    s.Press(500, 500);
    s.Drag(540, 500);
    s.Tick();

    element->isActive(false); // the inventory opened over the HUD
    system.Execute();
    EXPECT_TRUE(panel.IsBlocked());
    EXPECT_FALSE(panel.Joystick()->IsDragging());
    // No tick runs between the system and this check, so the release itself has to zero the axis.
    ExpectAxis(s, {0.0f, 0.0f}, "let go");
    s.Press(500, 500);
    EXPECT_FALSE(panel.Joystick()->IsDragging()) << "a new press is ignored";

    element->isActive(true);
    system.Execute();
    EXPECT_FALSE(panel.IsBlocked());
    // The press made while blocked was ignored, so steering again takes a new one.
    s.Press(500, 500);
    EXPECT_TRUE(panel.Joystick()->IsDragging());
}

TEST(MoveJoystickPanelTest, TheStopSystemIgnoresEveryOtherElement) {
    TouchScene s;
    auto& panel = s.Joystick();
    s.Build(panel);
    Platform::Ecs::IExecuteSystem& system = s.StopSystem();
    struct Case {
        const char* name;
        Ecs::Duderos::EUiType type;
    };
    DuderoContext& dudero = s.scene.dudero;
    // Near misses of the panel's element: its own child, the same last name under another window,
    // a longer name that starts with the panel's, and its parent window.
    for (const Case& c : {Case{"Root.Hud.MoveJoystickPanel.Joystick", Ecs::Duderos::EUiType::Button},
                          Case{"Root.Inventory.MoveJoystickPanel", Ecs::Duderos::EUiType::Panel},
                          Case{"Root.Hud.MoveJoystickPanel2", Ecs::Duderos::EUiType::Panel},
                          Case{"Root.Hud", Ecs::Duderos::EUiType::Window}}) {
        SCOPED_TRACE(c.name);
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(dudero, c.name);
        // The joystick's element and Root.Hud already exist and are used as they are; the type in
        // the case matters only for the elements created here.
        if (element == nullptr) element = Ecs::Duderos::DuderoContextExtensions::Create(dudero, c.name, c.type);
        s.Press(500, 500);
        // On and then off makes sure that the flag really changes to closed, whatever state the
        // element was in before.
        element->isActive(true);
        element->isActive(false);
        system.Execute();
        EXPECT_FALSE(panel.IsBlocked());
        EXPECT_TRUE(panel.Joystick()->IsDragging());
        // The held finger is dropped so that the next case proves its own press.
        panel.Joystick()->Release();
    }
}

TEST(MoveJoystickPanelTest, HidingLetsGoAndDisposingDropsTheJoystick) {
    TouchScene s;
    auto& panel = s.Joystick();
    panel.Release(); // no joystick yet: only marked
    EXPECT_TRUE(panel.IsReleased());
    s.Build(panel);
    s.scene.Run(panel.Show());
    s.Press(500, 500);
    s.Drag(540, 500);
    s.Tick();
    s.scene.Run(panel.Hide());
    EXPECT_FALSE(panel.Joystick()->IsDragging());
    ExpectAxis(s, {0.0f, 0.0f}, "hidden");

    panel.Dispose();
    EXPECT_FALSE(panel.IsInitialized());
    EXPECT_EQ(panel.Joystick(), nullptr);
    s.Press(500, 500);
    s.Tick(); // nothing to tick
    // With the joystick gone, blocking and releasing still have to record their state on the
    // panel.
    panel.IsBlocked(true);
    EXPECT_TRUE(panel.IsBlocked());
    panel.Release();
    EXPECT_TRUE(panel.IsReleased());
}

} // namespace
