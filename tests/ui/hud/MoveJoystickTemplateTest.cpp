// The move joystick as the HUD builds it: its touch area takes the presses itself, so a press still
// reaches the joystick while the tutorial's finger shows the stick and the stick's picture is hidden.

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/touch/MoveJoystickPanel.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveJoystickTemplate, TheTouchAreaTakesPressesWhileTheStickIsHidden) {
    Support::Engine::HeadlessEngine engine{0.5};
    Platform::Tween::TweenManager tweens{engine.time};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Engine::SceneObject& object = engine.host.CreateObject("MoveJoystickPanel");
    Ui::Hud::BuildMoveJoystickPanel(object, tweens, scheduler);

    auto* view = object.GetBehaviour<Ui::Hud::MoveJoystickPanelView>();
    ASSERT_NE(view, nullptr);
    Ui::Controls::TouchAnchoredJoystickPanelView* joystick = view->Joystick.Get();
    ASSERT_NE(joystick, nullptr);
    const Platform::Ui::Image* area = joystick->Owner().GetBehaviour<Platform::Ui::Image>();
    ASSERT_NE(area, nullptr);

    joystick->ShowStick(false);
    EXPECT_FALSE(joystick->StickImage()->Enabled());
    // The area shows nothing but still catches the finger.
    EXPECT_TRUE(area->Enabled());
    EXPECT_TRUE(area->RaycastTarget());
    EXPECT_EQ(area->GetColor().a, 0.0f);
    joystick->ShowStick(true);
    EXPECT_TRUE(joystick->StickImage()->Enabled());
}

} // namespace
