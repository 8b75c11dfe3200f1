// The families on the real-time clock: the pause and the camera shots, with the scene's input
// switch and a window opener that writes down its calls, then a shot, a pause and a close-panel step
// through the tutorial's runner.

#include "InterfaceFamilyWorld.h"

#include "progression/tutorial/runner/TutorialChapterFixture.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CameraFamiliesTest {
namespace {

using namespace Tests::TutorialFamilies;
using Ecs::Duderos::EPathProcessResult;
using Lines = std::vector<std::string>;

constexpr auto InProgress = EPathProcessResult::InProgress;
constexpr auto Success = EPathProcessResult::Success;

// The world is a base class, so its clock, contexts and recorders are the test's own members.
// Tests that loop over rows build a separate world for each row and must go through it: a bare
// Seconds() or Camera() there would act on the fixture's world instead.
class CameraFamilies : public ::testing::Test, protected InterfaceFamilyWorld {
protected:
    // Null while no camera is active.
    StructureEntity* ActiveCamera() { return structures.activeCameraEntity(); }
};

// --- pause ---

TEST_F(CameraFamilies, APauseRunsOnRealTimeWhileTheGameIsPaused) {
    // With the scale at zero the game's own time stands still, so a pause measured on it would not
    // end.
    time.TimeScale(0.0f);
    PauseStep step{time};
    step.Enter();
    EXPECT_EQ(step.Execute(), InProgress);
    Seconds(0.75);
    EXPECT_EQ(step.Execute(), InProgress);
    // The end is inclusive: 0.75 s still waits, 0.75 + 0.25 = 1 s passes.
    Seconds(0.25); // exactly the pause
    EXPECT_EQ(step.Execute(), Success);
    // Entered again, it waits the whole pause again.
    step.Exit();
    step.Enter();
    // The full second has already gone by since the first Enter, so a start time kept from then
    // would give Success at once.
    EXPECT_EQ(step.Execute(), InProgress);
    Seconds(0.5);
    EXPECT_EQ(step.Execute(), InProgress);
    Seconds(0.5);
    EXPECT_EQ(step.Execute(), Success);
}

TEST_F(CameraFamilies, APauseOfNothingPassesAtOnce) {
    PauseStep step{time};
    step.row.duration = 0.0f;
    step.Enter();
    // No time has passed since Enter, and the inclusive end lets zero elapsed meet a zero
    // duration.
    EXPECT_EQ(step.Execute(), Success);
}

// --- camera shot ---

TEST_F(CameraFamilies, AShotSwitchesInputOffActivatesItsCameraAndOpensTheRightWindow) {
    // Each recorded line also tells whether a camera was active at the moment of the call, which
    // fixes the order around the activation. Enter switches input off, activates the camera, then
    // opens the window; Exit switches input on, releases the camera, then returns to the root
    // window. Without movie mode neither window call is made, and pauseEnemies makes no
    // difference.
    const struct {
        const char* name;
        bool isMovieMode;
        bool pauseEnemies;
        Lines enter;
        Lines exit;
    } cases[] = {
        {"movie mode, enemies paused",
         true,
         true,
         {"input off (camera off)", "open MovieMode (camera on)"},
         {"input on (camera on)", "root (camera off)"}},
        {"movie mode, enemies going on",
         true,
         false,
         {"input off (camera off)", "open MovieModeNonPause (camera on)"},
         {"input on (camera on)", "root (camera off)"}},
        {"no movie mode", false, true, {"input off (camera off)"}, {"input on (camera on)"}},
        {"no movie mode, enemies going on", false, false, {"input off (camera off)"}, {"input on (camera on)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterfaceFamilyWorld world;
        StructureEntity& gate = world.Camera("Outdoor.GateCamera");
        CameraStep step{world.structures, world.windows, world.input, world.time};
        step.isMovieMode = c.isMovieMode;
        step.pauseEnemies = c.pauseEnemies;
        step.Enter();
        EXPECT_EQ(world.shots.lines, c.enter);
        EXPECT_FALSE(world.IsInputEnabled());
        EXPECT_TRUE(gate.isActiveCamera());
        // In the rows without movie mode there are no requests, so this loop checks nothing there.
        for (const auto& request : world.windows.recorded.requests)
            EXPECT_EQ(request.openType, Tarvesk::Windows::EOpenWindowType::Default);
        // Cleared so that the next comparison sees the calls of Exit alone.
        world.shots.lines.clear();
        step.Exit();
        EXPECT_EQ(world.shots.lines, c.exit);
        EXPECT_TRUE(world.IsInputEnabled());
        EXPECT_EQ(world.structures.activeCameraEntity(), nullptr);
    }
}

TEST_F(CameraFamilies, AShotTakesTheActiveCameraFromAnother) {
    StructureEntity& earlier = Camera("Outdoor.PlayerCamera");
    earlier.isActiveCamera(true);
    StructureEntity& gate = Camera("Outdoor.GateCamera");
    CameraStep step{structures, windows, input, time};
    step.Enter();
    EXPECT_FALSE(earlier.isActiveCamera());
    EXPECT_EQ(ActiveCamera(), &gate);
    step.Exit();
    // Exit does not hand the camera back to the earlier one; it leaves none active.
    EXPECT_EQ(ActiveCamera(), nullptr);
}

TEST_F(CameraFamilies, AShotEndsStrictlyAfterItsTime) {
    Camera("Outdoor.GateCamera");
    time.TimeScale(0.0f);
    CameraStep step{structures, windows, input, time};
    step.Enter();
    EXPECT_EQ(step.Execute(), InProgress);
    // Unlike the pause, the end is exclusive: at 2.5 s the shot still runs, and it takes the extra
    // millisecond to pass.
    Seconds(2.5); // exactly the end time
    EXPECT_EQ(step.Execute(), InProgress);
    Seconds(0.001);
    EXPECT_EQ(step.Execute(), Success);
    step.Exit();
    // Entered again, the shot runs its whole time again.
    step.Enter();
    // The clock is now 3.501 s past the first Enter, so an end time left over from the first run
    // would already have passed.
    Seconds(1.0);
    EXPECT_EQ(step.Execute(), InProgress);
    step.Exit();
}

TEST_F(CameraFamilies, AShotAimsItsCameraAtTheTargetWhenOneIsGiven) {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& ellie = host.CreateObject("Ellie");
    Platform::Engine::SceneObject& gone = host.CreateObject("Gone");
    const Ecs::Games::TransformRef ellieRef = ellie.GetRef();
    const Ecs::Games::TransformRef goneRef = gone.GetRef();
    // The reference was taken while the object existed, so the step gets one that is set but no
    // longer leads to an object. That has to count as no target.
    gone.Destroy();
    const struct {
        const char* name;
        Ecs::Games::TransformRef target;
        const Platform::Engine::SceneObject* aimed; // null: the camera keeps none
    } cases[] = {
        {"a target", ellieRef, &ellie},
        {"no target", {}, nullptr},
        {"a target whose object is gone", goneRef, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterfaceFamilyWorld world;
        StructureEntity& gate = world.Camera("Outdoor.GateCamera");
        CameraStep step{world.structures, world.windows, world.input, world.time};
        step.target = c.target;
        step.Enter();
        // The camera is aimed last, after the bars opened.
        EXPECT_EQ(world.shots.lines, (Lines{"input off (camera off)", "open MovieMode (camera on)"}));
        if (c.aimed == nullptr) {
            // The component must be absent altogether, not present with an empty target.
            EXPECT_FALSE(gate.hasCameraTarget());
        } else {
            ASSERT_TRUE(gate.hasCameraTarget());
            EXPECT_EQ(gate.cameraTarget().Value.Get(), c.aimed);
        }
        step.Exit();
    }
}

TEST_F(CameraFamilies, AShotPausesTheEnemiesUnlessTheStepSaysOtherwise) {
    Camera("Outdoor.GateCamera");
    DefaultCameraStep step{structures, windows, input, time};
    EXPECT_TRUE(step._pauseEnemies());
    step.Enter();
    ASSERT_EQ(windows.recorded.requests.size(), 1u);
    // This is the window for paused enemies, so the default is checked by its effect as well as by
    // its value.
    EXPECT_TRUE(windows.recorded.requests[0].type.Is<Ui::MovieModeWindow>());
    step.Exit();
}

TEST_F(CameraFamilies, AShotByTimeOpensItsBarsBeforeTheInputGoesOff) {
    for (const bool pauseEnemies : {true, false}) {
        SCOPED_TRACE(pauseEnemies ? "enemies paused" : "enemies going on");
        InterfaceFamilyWorld world;
        StructureEntity& first = world.Camera("Outdoor.FirstCamera");
        world.time.TimeScale(0.0f);
        // The constructor takes the input before the windows, the other way round from CameraStep.
        CameraByTimeStep step{world.structures, world.input, world.windows, world.time};
        step.pauseEnemies = pauseEnemies;
        step.Enter();
        // Both lines say "camera off": the window opens first, then the input goes off, and the
        // camera is activated last. Exit keeps the same order as CameraStep.
        const Lines enter = {pauseEnemies ? "open MovieMode (camera off)" : "open MovieModeNonPause (camera off)",
                             "input off (camera off)"};
        EXPECT_EQ(world.shots.lines, enter);
        EXPECT_TRUE(first.isActiveCamera());
        EXPECT_FALSE(world.IsInputEnabled());
        // This end is exclusive too: 3.0 s still waits, 3.01 s passes.
        world.Seconds(3.0);
        EXPECT_EQ(step.Execute(), InProgress);
        world.Seconds(0.01);
        EXPECT_EQ(step.Execute(), Success);
        world.shots.lines.clear();
        step.Exit();
        EXPECT_EQ(world.shots.lines, (Lines{"input on (camera on)", "root (camera off)"}));
        EXPECT_TRUE(world.IsInputEnabled());
        EXPECT_EQ(world.structures.activeCameraEntity(), nullptr);
    }
    CameraByTimeStep defaults{structures, input, windows, time};
    // The qualified call goes straight to the family's own answer, whatever the concrete step
    // overrides.
    EXPECT_TRUE(defaults.AActivateCameraByTimeTutorialStep::_pauseEnemies());
}

TEST_F(CameraFamilies, AShotWithoutItsCameraRunsAsAPauseAndTouchesNothing) {
    StructureEntity& playerCamera = Camera("Outdoor.PlayerCamera");
    playerCamera.isActiveCamera(true);
    // The player's camera is active beforehand, so an Exit that undid what Enter never did would
    // show up as a lost camera, an input call or a return to the root window. The time given is
    // the step's exact end, at which it must still wait.
    const auto runAsPause = [this, &playerCamera](Ecs::Duderos::Tutorial::ITutorialStep& step, const char* tag,
                                                  double seconds) {
        SCOPED_TRACE(tag);
        // The capture lives for one call of the lambda, so each step is held to exactly one error
        // of its own, naming the step's class and the missing camera.
        Platform::LogCapture log;
        shots.lines.clear();
        step.Enter();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(tag), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find("Outdoor.Missing"), std::string::npos);
        EXPECT_TRUE(IsInputEnabled());
        EXPECT_TRUE(playerCamera.isActiveCamera());
        Seconds(seconds);
        EXPECT_EQ(step.Execute(), InProgress);
        Seconds(0.01);
        EXPECT_EQ(step.Execute(), Success);
        step.Exit();
        EXPECT_TRUE(shots.lines.empty());
        EXPECT_TRUE(IsInputEnabled());
        EXPECT_TRUE(playerCamera.isActiveCamera());
        EXPECT_EQ(windows.recorded.roots, 0);
    };
    CameraStep shot{structures, windows, input, time};
    shot.name = "Outdoor.Missing";
    runAsPause(shot, "AActivateCameraTutorialStep", 2.5);
    CameraByTimeStep byTime{structures, input, windows, time};
    byTime.name = "Outdoor.Missing";
    runAsPause(byTime, "AActivateCameraByTimeTutorialStep", 3.0);
}

// --- through the runner ---

TEST_F(CameraFamilies, AShotAPauseAndAClosePanelThroughTheRunner) {
    StructureEntity& gate = Camera("Outdoor.GateCamera");
    DuderoEntity& dialogue = Element("Root.Dialogue", false);
    time.TimeScale(0.0f);
    CameraStep shot{structures, windows, input, time};
    shot.id = "Shot";
    PauseStep pause{time};
    ClosePanelStep close{dudero};
    Tests::Tutorial::TutorialChapter chapter{shared};
    // The records set the order in which the runner plays the steps. The first three ids are bound
    // to the real steps built above; "After" gives the last of them a step to move on to.
    chapter.Records({{"Shot"}, {"Pause"}, {"ClosePanel"}, {"After"}, {"Last"}});
    chapter.BindExtra(shot);
    chapter.BindExtra(pause);
    chapter.BindExtra(close);
    chapter.Bind("After");
    chapter.Bind("Last");
    chapter.Enter();
    chapter.Start();

    chapter.Frames(1);
    ASSERT_EQ(chapter.CurrentId(), "Shot");
    EXPECT_EQ(ActiveCamera(), &gate);
    EXPECT_FALSE(IsInputEnabled());
    Seconds(2.5);
    chapter.Frames(1);
    EXPECT_EQ(chapter.CurrentId(), "Shot"); // exactly at its end time
    Seconds(0.01);
    // One frame does the whole change: the shot passes and exits, and the pause is entered. That
    // is why input, camera and root window are already back while "Pause" is current.
    chapter.Frames(1);
    ASSERT_EQ(chapter.CurrentId(), "Pause");
    EXPECT_EQ(ActiveCamera(), nullptr);
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_EQ(windows.recorded.roots, 1);
    // The pause counts from the frame that entered it, not from the start of the shot: 0.99 s
    // waits, and 0.01 s more completes the second.
    Seconds(0.99);
    chapter.Frames(1);
    EXPECT_EQ(chapter.CurrentId(), "Pause");
    Seconds(0.01);
    chapter.Frames(1);
    ASSERT_EQ(chapter.CurrentId(), "ClosePanel");
    // One more frame runs the step while the dialogue is still inactive, and the path leads to the
    // panel's close button.
    chapter.Frames(1);
    EXPECT_EQ(dudero.uiPath().Value, Lines{"Root.Dialogue.Panel.CloseButton"});
    // The dialogue's element becoming active is what passes the step; no press of the button is
    // simulated.
    dialogue.isActive(true);
    chapter.Frames(1);
    EXPECT_EQ(chapter.CurrentId(), "After");
    // The close step's path must not outlive it, and nothing of the shot may return two steps
    // later.
    EXPECT_FALSE(dudero.hasUiPath());
    EXPECT_EQ(ActiveCamera(), nullptr);
    EXPECT_TRUE(IsInputEnabled());
}

} // namespace

} // namespace CameraFamiliesTest
