// The building grid's view: shown at once, faded out frame by frame, sized and lifted.

#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/tasks/Scheduler.h"
#include "world/building/views/BuildingGridBehaviour.h"

#include <gtest/gtest.h>

namespace {

using Ecs::Building::BuildingGridBehaviour;
using Platform::Vector4;

// The tests drive the clock and the scheduler by hand, so a fade moves on only when Frame is
// called and its length can be counted in frames.
struct BuildingGrid : ::testing::Test {
    BuildingGrid() { time.BeginFrame(0.1); }

    // One frame of 0.1 s.
    void Frame() {
        // The clock moves first, so that work run by the scheduler sees the time of the new frame.
        time.BeginFrame(0.1);
        scheduler.Update();
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene = host.AddScene("Main");
    Platform::Engine::EngineTime time;
    // Declared after the clock and before the grid, because members are built in this order and
    // each takes earlier ones as arguments.
    Platform::Tasks::MainThreadScheduler scheduler{time};
    Platform::Render::ShaderGlobals globals;
    Platform::Engine::SceneObject& view = scene.CreateObject("Grid");
    BuildingGridBehaviour& grid = view.AddBehaviour<BuildingGridBehaviour>(scheduler, time, globals);
};

TEST_F(BuildingGrid, HidingFadesTheAlphaOutOverHalfASecondThenDeactivates) {
    grid.Show();
    EXPECT_TRUE(view.ActiveSelf());
    grid.Hide({0.5f, 2.0f, 10.0f, 0.8f});
    // Shown turns false as soon as hiding is asked for, while the view stays active until the fade
    // ends.
    EXPECT_FALSE(grid.Shown());
    // Alpha 0.8 at t = 0, then 0.64 at 0.1 s, ... and 0 from 0.5 s.
    EXPECT_FLOAT_EQ(globals.GetVector(BuildingGridBehaviour::ParametersName).w, 0.8f);
    EXPECT_FLOAT_EQ(globals.GetVector(BuildingGridBehaviour::ParametersName).x, 0.5f);
    int frames = 0;
    // The limit of 20 turns a fade that never ends into a failure instead of an endless loop.
    while (view.ActiveSelf() && frames < 20) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(view.ActiveSelf());
    // Half a second is five frames of 0.1 s, and the view goes inactive on the one after.
    EXPECT_EQ(frames, 6);
    EXPECT_LE(grid.Settings().w, BuildingGridBehaviour::FadeEnd);
}

TEST_F(BuildingGrid, AShowDuringTheFadeKeepsTheViewActiveAndHidingAnInactiveViewOnlyRecords) {
    grid.Hide({0.0f, 1.0f, 1.0f, 1.0f});
    Frame();
    grid.Show();
    // Ten frames are a full second, twice the fade, so a fade still running would have deactivated
    // the view by now.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(view.ActiveSelf());

    view.SetActive(false);
    // Clears what the earlier calls wrote, so that a write by the next Hide would show.
    globals.Reset();
    grid.Hide({0.0f, 1.0f, 1.0f, 0.6f});
    EXPECT_FALSE(grid.Shown());
    EXPECT_FLOAT_EQ(grid.Settings().w, 0.6f);
    // The settings are kept in the behaviour but not passed on to the shaders while the view is
    // inactive.
    EXPECT_EQ(globals.GetVector(BuildingGridBehaviour::ParametersName), Vector4{});
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(BuildingGrid, HidingEveryFrameLetsTheFadeRunOnAndEnd) {
    grid.Show();
    int frames = 0;
    while (view.ActiveSelf() && frames < 20) {
        // Asked to hide again each frame with the full alpha, as the grid drawing does.
        grid.Hide({0.5f, 2.0f, 10.0f, 0.8f});
        Frame();
        ++frames;
    }
    EXPECT_FALSE(view.ActiveSelf());
    // The same count as for a single Hide, so repeated calls do not restart the fade.
    EXPECT_EQ(frames, 6);
    // The other settings are taken; the alpha is the fade's.
    grid.Hide({1.0f, 3.0f, 5.0f, 0.8f});
    EXPECT_EQ(grid.Settings(), (Vector4{1.0f, 3.0f, 5.0f, 0.8f}));
}

TEST_F(BuildingGrid, ACopyWithoutAClockHidesAtOnce) {
    Platform::Engine::SceneObject& bare = scene.CreateObject("Bare");
    // Without a scheduler there is nothing to run a fade on, so Hide has to deactivate the view
    // itself.
    BuildingGridBehaviour& copy = bare.AddBehaviour<BuildingGridBehaviour>();
    copy.Show();
    copy.Hide({0.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_FALSE(bare.ActiveSelf());
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(BuildingGrid, SizeAndHeight) {
    grid.SetSize({20, 30});
    // The second size goes to the scale's y and not to z, which stays 1.
    EXPECT_EQ(view.LocalScale(), (Platform::Vector3{20.0f, 30.0f, 1.0f}));
    grid.SetY(2.0f);
    // The view is lifted 0.25 above the height asked for, so 2 becomes 2.25.
    EXPECT_EQ(view.LocalPosition(), (Platform::Vector3{0.0f, 2.25f, 0.0f}));
}

} // namespace
