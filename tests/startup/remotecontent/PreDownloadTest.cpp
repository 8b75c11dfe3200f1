#include "ecs/Shared/SharedEntity.h"
#include "platform/di/Container.h"
#include "platform/engine/AssetSystem.h"
#include "startup/remotecontent/DownloadCatalogSystem.h"
#include "startup/remotecontent/DownloadWorld.h"
#include "startup/remotecontent/PreDownloadBundleSystem.h"
#include "startup/remotecontent/TestDownloadingController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::EAssetOperation;
using Platform::Engine::ENetworkReachability;

// These are whole events as the recording provider writes them, so both the event name and its
// parameter are compared. A failed download gives Error first and then a second event with the
// cause.
const std::string Start = R"(Log(DownloadingAssets, {"Start": "Start"}))";
const std::string Done = R"(Log(DownloadingAssets, {"Done": "Done"}))";
const std::string Error = R"(Log(DownloadingAssets, {"Error": "Error"}))";
const std::string NoSpace = R"(Log(DownloadingAssets, {"Error": "NotEnoughSpace"}))";
const std::string Refused = R"(Log(DownloadingAssets, {"OperationException": "refused"}))";

struct PreDownloadWorld : Support::RemoteContent::DownloadWorld {
    // 8 << 20 is 8 * 1,048,576 = 8,388,608 bytes, which the controller receives as a total of 8. A
    // test that needs another size registers the same label again.
    PreDownloadWorld() { assets.RegisterContentGroup("Preload", 8ll << 20); }

    std::unique_ptr<Ecs::RemoteContent::PreDownloadBundleSystem> Make() {
        // The system gets the recording controller, not the inner one, so its writes show up in
        // calls. Tests make the system after the world, so it is destroyed before the parts it was
        // given.
        return std::make_unique<Ecs::RemoteContent::PreDownloadBundleSystem>(
            Ecs::RemoteContent::PreDownloadBundleSystemNeeds{assets, scheduler, network, device, time, controller,
                                                             analytics},
            shared);
    }
    // Sets by hand the flag the system waits for; only the container test runs the real catalogue
    // system.
    void CatalogDone() { Entity().isCatalogInitialized(true); }
    int Requests(EAssetOperation kind) const {
        int count = 0;
        // The comparison adds 1 for a request of this kind and 0 for another.
        for (const auto& request : assets.Requests()) count += request.first == kind;
        return count;
    }
};

// With 0 bytes to fetch the system skips the download but still writes the end, so the status
// settles at "None off" and no analytics are sent.
TEST(PreDownloadBundleSystemTest, AGroupOnTheDeviceSendsNothingAndEndsOffAndNone) {
    PreDownloadWorld world;
    world.assets.RegisterContentGroup("Preload", 0);
    world.CatalogDone();
    auto system = world.Make();
    system->StartLoad();
    world.Frames(5);
    EXPECT_FALSE(system->IsDownloading());
    EXPECT_TRUE(world.Events().empty());
    EXPECT_EQ(world.Requests(EAssetOperation::DownloadGroup), 0);
    EXPECT_EQ(world.StatusWrites(), std::vector<std::string>{"None off"});
}

TEST(PreDownloadBundleSystemTest, ItWaitsForTheCatalogueAndASecondStartDoesNothing) {
    PreDownloadWorld world;
    // Twenty frames keep the download running when the third StartLoad comes, ten frames after the
    // catalogue is ready.
    world.assets.DownloadFrames(20);
    auto system = world.Make();
    system->StartLoad();
    world.Frames(10);
    EXPECT_TRUE(world.assets.Requests().empty());
    world.CatalogDone();
    // The first start is still waiting for the catalogue here, so this call meets a pending load;
    // the next one meets a running download.
    system->StartLoad();
    world.Frames(10);
    system->StartLoad();
    world.Frames(20);
    // One size request and one download for three starts show that the later calls joined or were
    // ignored and did not queue another load.
    EXPECT_EQ(world.Requests(EAssetOperation::GetDownloadSize), 1);
    EXPECT_EQ(world.Requests(EAssetOperation::DownloadGroup), 1);
    EXPECT_FALSE(system->IsDownloading());
    EXPECT_TRUE(world.assets.IsGroupOnDevice("Preload"));
    EXPECT_EQ(world.Events(), (std::vector<std::string>{Start, Done}));
    // The attempt says InProgress before its handle gives the size that turns Downloading on.
    EXPECT_EQ(world.StatusWrites(), (std::vector<std::string>{"InProgress off", "InProgress on", "None off"}));
    // There is no "Status None" call: EndDownloading itself resets the status, which the entity
    // shows as "None off". In the same way "Start 8" accounts for the "InProgress on" write.
    EXPECT_EQ(world.controller.calls, (std::vector<std::string>{"Status InProgress", "Start 8", "End"}));
}

TEST(PreDownloadBundleSystemTest, AFailureOnlineIsSentOnceAcrossRepeatsAndAgainInTheNextGroupDownload) {
    PreDownloadWorld world;
    world.CatalogDone();
    // Three failures are queued, so the fourth try succeeds: 3 + 1 = 4 download requests below.
    for (int i = 0; i < 3; ++i) world.assets.ScriptFailure(EAssetOperation::DownloadGroup, "Preload", "refused", 2);
    auto system = world.Make();
    system->StartLoad();
    world.Frames(40);
    EXPECT_EQ(world.Requests(EAssetOperation::DownloadGroup), 4);
    // Three refusals leave a single Error and Refused pair, since a repeat of the same failure
    // within one group download is not reported again.
    EXPECT_EQ(world.Events(), (std::vector<std::string>{Start, Error, Refused, Done}));
    EXPECT_EQ(world.State(), "None off");

    // Events() returns the provider's own list by reference, so clearing it leaves only the second
    // download's events to compare.
    world.Events().clear();
    world.assets.RegisterContentGroup("Preload", 8ll << 20); // a new build's group
    world.assets.ScriptFailure(EAssetOperation::DownloadGroup, "Preload", "refused", 2);
    // The group has to be fetched again after being registered anew. Its failure is reported
    // again, so the memory of sent errors must not outlive one group download.
    system->StartLoad();
    world.Frames(40);
    EXPECT_EQ(world.Events(), (std::vector<std::string>{Start, Error, Refused, Done}));
}

TEST(PreDownloadBundleSystemTest, OfflineTheAttemptWaitsForTheInternetAndSaysSo) {
    PreDownloadWorld world;
    world.CatalogDone();
    world.network.Set(ENetworkReachability::None);
    auto system = world.Make();
    system->StartLoad();
    world.Frames(30);
    EXPECT_EQ(world.State(), "NotInternetConnection on");
    // After the failure the attempt waits for the network: thirty offline frames add no second
    // request.
    EXPECT_EQ(world.Requests(EAssetOperation::DownloadGroup), 1);
    world.network.Set(ENetworkReachability::Carrier);
    world.Frames(30);
    EXPECT_EQ(world.State(), "None off");
    // Start appears once although the network came back in between, so the wait and the retry
    // belong to the same download.
    EXPECT_EQ(world.Events(),
              (std::vector<std::string>{Start, Error, R"(Log(DownloadingAssets, {"Error": "NotInternetConnection"}))",
                                        Done}));
}

TEST(PreDownloadBundleSystemTest, NotEnoughSpaceStopsAndLeavesDownloadingOn) {
    PreDownloadWorld world;
    world.CatalogDone();
    // The group needs 20 MB and the device has 10 MB free, so the download cannot fit.
    world.assets.RegisterContentGroup("Preload", 20ll << 20);
    world.device.SetFreeStorageMegabytes(10);
    auto system = world.Make();
    system->StartLoad();
    world.Frames(30);
    // The entity keeps its Downloading flag while the system itself reports that it has stopped.
    // The two differ in this state, and code that reads one must not take it for the other.
    EXPECT_EQ(world.State(), "NotEnoughSpace on");
    EXPECT_FALSE(system->IsDownloading());
    // A lack of space is not retried: thirty frames leave the count at one, where a refusal would
    // have been tried again.
    EXPECT_EQ(world.Requests(EAssetOperation::DownloadGroup), 1);
    EXPECT_EQ(world.Events(), (std::vector<std::string>{Start, Error, NoSpace}));
    // The next scene start tries again.
    world.device.SetFreeStorageMegabytes(100);
    system->StartLoad();
    world.Frames(30);
    EXPECT_EQ(world.State(), "None off");
}

TEST(PreDownloadBundleSystemTest, ProgressIsSampledEvery50MillisecondsOfTheClock) {
    PreDownloadWorld world;
    world.CatalogDone();
    // At 10 ms a frame the download lasts long enough for about six samples, 50 ms apart.
    world.assets.DownloadFrames(30); // 300 ms
    auto system = world.Make();
    system->StartLoad();
    world.Frames(60);
    const std::vector<std::int64_t>& times = world.controller.progressTimes;
    // Stops the test when there are too few samples, because the loop below would pass without
    // checking anything on an empty list.
    ASSERT_GE(times.size(), 6u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 50) << i;
    const float last = world.Entity().downloadProgress().Value;
    // The last sample need not be 1, since the download can finish between two samples.
    EXPECT_GT(last, 0.5f);
    EXPECT_FLOAT_EQ(world.Entity().downloadSize().Total, 8.0f);
}

TEST(PreDownloadBundleSystemTest, DisposingMidDownloadReleasesTheHandleAndWritesNothingMore) {
    PreDownloadWorld world;
    world.CatalogDone();
    world.assets.DownloadFrames(50);
    auto system = world.Make();
    system->StartLoad();
    world.Frames(10);
    // Ten of the fifty frames have run, so the handle must still be open; otherwise the checks
    // after Dispose would prove nothing.
    ASSERT_EQ(world.assets.PendingCount(), 1u);
    // The counts are taken before Dispose, so a write made by Dispose itself would also fail the
    // test.
    const std::size_t writes = world.StatusWrites().size();
    const std::size_t samples = world.controller.progressTimes.size();
    system->Dispose();
    system.reset();
    // The system is already destroyed, so a wait left in the scheduler would resume without its
    // owner here. Sixty frames also outlast the forty the download had left.
    world.Frames(60);
    EXPECT_EQ(world.StatusWrites().size(), writes);
    EXPECT_EQ(world.controller.progressTimes.size(), samples);
    EXPECT_EQ(world.assets.PendingCount(), 0u);
    EXPECT_EQ(world.scheduler.WaitingCount(), 0u);
    EXPECT_FALSE(world.assets.IsGroupOnDevice("Preload"));
}

TEST(PreDownloadBundleSystemTest, ADownloadThatFailsAtOnceEveryTimeTriesOncePerFrame) {
    PreDownloadWorld world;
    world.CatalogDone();
    world.assets.DefaultFrames(0);
    // A hundred failures are far more than ten frames should use up, so no try can succeed and
    // Done must not appear.
    for (int i = 0; i < 100; ++i) world.assets.ScriptFailure(EAssetOperation::DownloadGroup, "Preload", "refused", 0);
    auto system = world.Make();
    system->StartLoad();
    world.Frames(10);
    const int attempts = world.Requests(EAssetOperation::DownloadGroup);
    // Ten frames plus a possible try inside StartLoad give at most 11. The lower bound leaves room
    // for frames spent before the first try. Retrying without yielding a frame would go past the
    // upper bound.
    EXPECT_GE(attempts, 5);
    EXPECT_LE(attempts, 11);
    EXPECT_EQ(world.Events(), (std::vector<std::string>{Start, Error, Refused}));
    EXPECT_TRUE(system->IsDownloading());
}

TEST(TestDownloadingControllerTest, ItReachesTheEndAfter5001StepsOfSinglePrecision) {
    Support::RemoteContent::DownloadWorld world;
    Ecs::RemoteContent::Tests::TestDownloadingController test({world.scheduler, world.network}, world.controller);
    Platform::Tasks::Task<> run = test.StartDownload();
    int frames = 0;
    // The frame limit keeps a run that never finishes from hanging the test; the ASSERT after the
    // loop then reports it.
    while (!run.IsDone() && frames < 30000) {
        world.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(run.IsDone());
    // The count is exact, so a change to the step or to its floating-point type shows up here.
    EXPECT_EQ(world.controller.progressTimes.size(), 5001u);
    EXPECT_EQ(world.controller.calls, (std::vector<std::string>{"Start 100", "End"}));
    EXPECT_EQ(world.State(), "None off");
}

TEST(TestDownloadingControllerTest, ClearingIsPlayingStopsIt) {
    Support::RemoteContent::DownloadWorld world;
    Ecs::RemoteContent::Tests::TestDownloadingController test({world.scheduler, world.network}, world.controller);
    Platform::Tasks::Task<> run = test.StartDownload();
    world.Frames(50);
    EXPECT_TRUE(world.Entity().isDownloading());
    test.IsPlaying = false;
    // The flag is not acted on at once but when the run next wakes, so a few frames are allowed
    // for it.
    world.Frames(6);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(world.State(), "None off");
    // 56 frames ran in all, so fewer than 20 writes also shows that progress is not written on
    // every frame.
    EXPECT_LT(world.controller.progressTimes.size(), 20u);
}

} // namespace

namespace {

// The project container as the manifest binds the three, disposed and destroyed mid-download.
TEST(PreDownloadContainerTest, DisposingTheProjectContainerMidDownloadEndsEveryWait) {
    // The world is declared outside the inner block and so outlives the container, whose systems
    // use its scheduler, assets and entity.
    Support::RemoteContent::DownloadWorld world;
    world.assets.RegisterContentGroup("Preload", 8ll << 20);
    world.assets.DownloadFrames(100);
    Ecs::RemoteContent::RemoteContentSettings settings{"https://content.test/", {}};
    {
        Platform::Di::Container project("Project");
        // Instances are bound under the base type or interface named in the brackets, which is the
        // type they are then resolved by.
        project.BindInstance<Platform::Engine::AssetSystem>(world.assets);
        project.BindInstance(world.scheduler);
        project.BindInstance<Platform::Engine::INetworkStatus>(world.network);
        project.BindInstance<Platform::Engine::IDeviceInfo>(world.device);
        project.BindInstance<Platform::Engine::ITime>(world.time);
        project.BindInstance<Platform::Engine::IApplication>(world.application);
        project.BindInstance(settings);
        project.BindInstance(world.shared);
        project.BindInstance<Zelk::Analytics::IAnalytics>(world.analytics);
        // The world's own download entity stands for the one the project's controller makes.
        project.BindInstance<Ecs::RemoteContent::IPreDownloadingController>(world.controller);
        project.Bind<Ecs::RemoteContent::DownloadCatalogSystem>();
        project.Bind<Ecs::RemoteContent::PreDownloadBundleSystem>();
        project.Build();
        project.Kernel().Initialize();
        project.Resolve<Ecs::RemoteContent::IPreDownloadBundleSystem>().StartLoad();
        world.Frames(20);
        // Nobody sets this flag by hand here: the container's own catalogue system has to have
        // finished within the twenty frames.
        ASSERT_TRUE(world.Entity().isCatalogInitialized());
        ASSERT_EQ(world.State(), "InProgress on");
        ASSERT_EQ(world.assets.PendingCount(), 1u);
        // Dispose runs while the download is pending, and the closing brace then destroys the
        // container.
        project.Kernel().Dispose();
    }
    // Counted after disposal, so a write made while disposing is accepted and only later ones
    // fail. The 150 frames that follow are more than the whole 100-frame download.
    const std::size_t writes = world.StatusWrites().size();
    world.Frames(150);
    EXPECT_EQ(world.StatusWrites().size(), writes);
    EXPECT_EQ(world.assets.PendingCount(), 0u);
    EXPECT_EQ(world.scheduler.WaitingCount(), 0u);
    EXPECT_FALSE(world.assets.IsGroupOnDevice("Preload"));
}

} // namespace
