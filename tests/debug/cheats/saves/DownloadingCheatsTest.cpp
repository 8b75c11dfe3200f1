// The download cheats: one simulation at a time, a stop that lets the next start at once, and the
// real download handed to the pre-download system.

#include "debug/cheats/saves/DownloadingCheats.h"

#include "platform/engine/Application.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "startup/remotecontent/IPreDownloadBundleSystem.h"
#include "startup/remotecontent/IPreDownloadingController.h"
#include "startup/remotecontent/TestDownloadingController.h"
#include "support/debug/cheats/CheatFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DownloadingCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;

// Drives simulated downloads from panel buttons through a real scheduler and frame loop, with
// counting doubles at both ends. A press starts the test controller, which reports to the counting
// controller, and the scheduler moves the run forward as Frames runs the loop. The cheat has its
// own IsDownloading state, while IsPlaying belongs to the test controller and is shared by
// successive runs. That difference is why the tests check both after a stop and after a restart.
class CountingController final : public Ecs::RemoteContent::IPreDownloadingController {
public:
    void StartDownload(float) override { ++starts; }
    void UpdateProgress(float) override {}
    void SetStatus(Ecs::RemoteContent::EDownloadStatus) override {}
    void EndDownloading() override { ++ends; }
    int starts = 0;
    int ends = 0;
};

// Stands in for the pre-download system, so a press on the real download shows up as a number and
// loads nothing.
class CountingPreDownload final : public Ecs::RemoteContent::IPreDownloadBundleSystem {
public:
    void StartLoad() override { ++loads; }
    int loads = 0;
};

class Downloads : public ::testing::Test {
protected:
    Downloads() {
        // Without this subscription frames would pass but the scheduler would never be updated,
        // and a waiting simulation would not go on.
        loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        cheats->Create(panel.drawer);
    }
    void Press(const std::string& label) { Panel::Click(Must(Panel::Find(panel.root, label))); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }

    Platform::Engine::EngineTime time;
    Platform::Engine::HeadlessFrameClock clock{0.01};
    Platform::Engine::Application application{{}};
    Platform::Engine::FrameLoop loop{time, clock, application};
    Platform::Engine::NetworkStatus network;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    CountingController controller;
    Ecs::RemoteContent::Tests::TestDownloadingController test{{scheduler, network}, controller};
    CountingPreDownload preDownload;
    Panel panel;
    // Held by pointer so that a test can destroy the cheat while its simulation is still under
    // way.
    std::unique_ptr<Ui::Cheats::DownloadingCheats> cheats =
        std::make_unique<Ui::Cheats::DownloadingCheats>(test, preDownload);
};

TEST_F(Downloads, ASecondStartWhileOneRunsIsIgnored) {
    Press("Start\nDownload");
    Frames(20);
    Press("Start\nDownload");
    Frames(20);
    EXPECT_EQ(controller.starts, 1);
    EXPECT_TRUE(cheats->IsDownloading());
    EXPECT_TRUE(test.IsPlaying);
}

TEST_F(Downloads, StopEndsTheSimulationAtItsNextStepAndLetsANewOneStartAtOnce) {
    Press("Start\nDownload");
    Frames(20);
    Press("Stop\nDownload");
    EXPECT_FALSE(cheats->IsDownloading());
    EXPECT_FALSE(test.IsPlaying);
    // The stop has already cleared both flags; the run itself needs these frames to notice and
    // report its end.
    Frames(10);
    EXPECT_EQ(controller.ends, 1);
    Press("Start\nDownload");
    // No frame runs between the press and this check, so the start must reach the controller
    // within the click.
    EXPECT_EQ(controller.starts, 2);
    EXPECT_TRUE(cheats->IsDownloading());
}

TEST_F(Downloads, TheStoppedRunEndingLaterDoesNotClearTheFlagOfTheNewOne) {
    Press("Start\nDownload");
    Frames(20);
    Press("Stop\nDownload");
    // No frames run after the stop, so the first run has not yet seen the cleared flag when this
    // start sets it again.
    Press("Start\nDownload");
    // The new start plays the shared flag again, so the first run goes on to its end too.
    for (int frame = 0; frame < 30000 && controller.ends == 0; ++frame) Frames(1);
    // The loop above leaves at the first end or gives up after 30000 frames, so a run that never
    // ends fails here and does not hang.
    ASSERT_EQ(controller.ends, 1);
    EXPECT_TRUE(cheats->IsDownloading());
    // If the old run's end had cleared the new run's flag, this press would start a third run and
    // the count would be 3.
    Press("Start\nDownload");
    EXPECT_EQ(controller.starts, 2);
}

TEST_F(Downloads, ACheatGoneBeforeItsSimulationEndsIsNotTouched) {
    Press("Start\nDownload");
    Frames(5);
    cheats.reset();
    // With the cheat gone, the flag is cleared directly on the controller, which makes the
    // orphaned run finish within the next frames.
    test.IsPlaying = false;
    Frames(10);
    EXPECT_EQ(controller.ends, 1);
}

TEST_F(Downloads, TheRealDownloadIsThePreDownloadSystemsLoad) {
    Press("Real\nDownload");
    EXPECT_EQ(preDownload.loads, 1);
    // The real download must bypass the simulation, so its controller sees no start.
    EXPECT_EQ(controller.starts, 0);
}

} // namespace DownloadingCheatsTest
