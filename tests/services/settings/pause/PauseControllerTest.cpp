// The creatures' pause flag follows the current window of the stack.

#include "services/settings/pause/PauseController.h"
#include "ecs/Game/GameContext.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/framework/windows/FakeWindows.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <vector>

namespace PauseControllerTest {
namespace {

using namespace Support::Windows;
using Tarvesk::Windows::EOpenWindowType;
using Tarvesk::Windows::IOnWindowChangeListener;
using Tarvesk::Windows::WindowArgument;
using Ui::WindowTypeKey;

// Walks one window stack through several changes and checks the flag after each, so a step depends
// on the windows left open by those before it.
TEST(PauseController, TheInventoryPausesTheHudAndTheDeathScreenClear) {
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler(engine.time);
    // Window transitions run as tasks on this scheduler, which advances only when the engine loop
    // runs a frame.
    engine.loop.OnUpdate().Subscribe([&] { scheduler.Update(); });
    CallLog log;
    HudWindow hud(log, scheduler);
    InventoryWindow inventory(log, scheduler);
    DeadWindow dead(log, scheduler);
    PopupWindow popup(log, scheduler);
    GameContext game;
    GameSettings::PauseController pause(game);
    Tarvesk::Windows::WindowsController controller({scheduler});
    // The fan-out links the two sides: it passes the controller's window changes on to its
    // listeners, here just the pause controller.
    Tarvesk::Windows::WindowChangeControllerSystem fanOut({controller, std::vector<IOnWindowChangeListener*>{&pause}});
    for (Tarvesk::Windows::IWindow* window : std::vector<Tarvesk::Windows::IWindow*>{&hud, &inventory, &dead, &popup}) {
        controller.AddWindow(*window);
    }
    fanOut.Initialize();

    struct Step {
        const char* name;
        WindowTypeKey open; // empty: back
        bool paused;
    };
    // Both directions are covered: the inventory sets the flag and going back clears it, then the
    // popup sets it and the death screen clears it although it opens on top.
    const Step steps[] = {
        {"the heads-up display", WindowTypeKey::Of<HudWindow>(), false},
        {"the inventory", WindowTypeKey::Of<InventoryWindow>(), true},
        {"back to the heads-up display", {}, false},
        {"a popup over it", WindowTypeKey::Of<PopupWindow>(), true},
        {"the death screen", WindowTypeKey::Of<DeadWindow>(), false},
    };
    for (const Step& step : steps) {
        auto transition = step.open.IsEmpty() ? controller.OnBack()
                                              : controller.OnOpenWindow(step.open, EOpenWindowType::Default, {});
        // The transition needs frames to finish. The two checks below stop the test if it has not,
        // since the flag would then say nothing about the new window.
        engine.loop.RunFrames(2);
        ASSERT_TRUE(transition.IsDone()) << step.name;
        ASSERT_FALSE(transition.IsFaulted()) << step.name;
        EXPECT_EQ(game.isNpcPaused(), step.paused) << step.name;
    }
}

} // namespace

} // namespace PauseControllerTest
