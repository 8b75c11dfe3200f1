/*
 * Drives the catalogue download step frame by frame in a simulated world whose network, storage
 * and asset loads are scripted. Each test sets the conditions first, then makes the system,
 * initializes it and runs frames, because the first attempt starts inside Initialize. Results are
 * read from the shared entity's recorded status writes, its initialized flag and the asset
 * system's list of requests.
 */
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/AssetSystem.h"
#include "startup/remotecontent/DownloadCatalogSystem.h"
#include "startup/remotecontent/DownloadWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::EAssetOperation;
using Platform::Engine::ENetworkReachability;
using Support::RemoteContent::DownloadWorld;

// Scripted failures and delays are keyed by this address, so it must equal what the system builds;
// the first test checks that.
constexpr const char* Catalog = "https://content.test/Varnholt/AssetBundles/Android/Release/1.4.2/catalog.hash";

struct CatalogWorld : DownloadWorld {
    // The system works on this world's members, so it must be destroyed before the world; tests
    // declare it after the world for that reason.
    std::unique_ptr<Ecs::RemoteContent::DownloadCatalogSystem> Make() {
        return std::make_unique<Ecs::RemoteContent::DownloadCatalogSystem>(
            Ecs::RemoteContent::DownloadCatalogSystemNeeds{assets, scheduler, network, device, time}, application,
            settings, shared);
    }
    Ecs::RemoteContent::RemoteContentSettings settings{"https://content.test/", {}};
};

TEST(DownloadCatalogSystemTest, TheAddressIsTheBaseThenTheBuildsFolderAndTheVersionsCatalogue) {
    CatalogWorld world;
    EXPECT_EQ(world.Make()->CatalogName(), Catalog);
}

TEST(DownloadCatalogSystemTest, EveryAttemptWritesItsStatusAndTheStepEndsInitialized) {
    struct Case {
        const char* name;
        std::function<void(CatalogWorld&)> before;
        // Played after each frame, with the frame's number.
        std::function<void(CatalogWorld&, int)> during;
        std::vector<std::string> writes;
        int attempts;
    };
    // A row's `writes` is the full sequence of states, so an extra or missing write fails too. An
    // offline spell or a failure costs a second attempt, while too little space ends the step
    // after one.
    const std::vector<Case> cases{
        {"succeeds", [](CatalogWorld&) {}, [](CatalogWorld&, int) {}, {"InProgress on", "Succeeded on", "None off"}, 1},
        {"offline, then online, then succeeds",
         [](CatalogWorld& w) { w.network.Set(ENetworkReachability::None); },
         [](CatalogWorld& w, int frame) {
             // Runs after frame 8, so the system can first see the network on frame 9.
             if (frame == 8) w.network.Set(ENetworkReachability::LocalNetwork);
         },
         {"InProgress on", "NotInternetConnection on", "InProgress on", "Succeeded on", "None off"},
         2},
        {"a failure online is retried at once",
         [](CatalogWorld& w) { w.assets.ScriptFailure(EAssetOperation::LoadCatalog, Catalog, "server error", 2); },
         [](CatalogWorld&, int) {},
         {"InProgress on", "NotInternetConnection on", "InProgress on", "Succeeded on", "None off"},
         2},
        {"the catalogue is larger than the free storage",
         [](CatalogWorld& w) {
             // 20 << 20 is 20,971,520 bytes, or 20 megabytes, one more than the 19 set free below.
             w.assets.ContentCatalogBytes(20ll << 20);
             w.device.SetFreeStorageMegabytes(19);
         },
         [](CatalogWorld&, int) {},
         {"InProgress on", "NotEnoughSpace on", "None off"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogWorld world;
        c.before(world);
        auto catalog = world.Make();
        catalog->Initialize();
        // Always plays 40 frames, well past the change at frame 8, so writes made after the step
        // has ended would show as well.
        for (int frame = 1; frame <= 40; ++frame) {
            world.Frames(1);
            c.during(world, frame);
        }
        EXPECT_EQ(world.StatusWrites(), c.writes);
        EXPECT_TRUE(world.Entity().isCatalogInitialized());
        int attempts = 0;
        for (const auto& [operation, key] : world.assets.Requests())
            attempts += operation == EAssetOperation::LoadCatalog;
        EXPECT_EQ(attempts, c.attempts);
    }
}

TEST(DownloadCatalogSystemTest, OfflineItWaitsWithoutNewAttemptsUntilTheInternetComesBack) {
    CatalogWorld world;
    world.network.Set(ENetworkReachability::None);
    auto catalog = world.Make();
    catalog->Initialize();
    world.Frames(100);
    // The single request is the one from Initialize, which is made even offline; a hundred frames
    // add none.
    EXPECT_EQ(world.assets.Requests().size(), 1u);
    EXPECT_FALSE(world.Entity().isCatalogInitialized());
    EXPECT_EQ(world.State(), "NotInternetConnection on");
}

TEST(DownloadCatalogSystemTest, ALoadThatFailsAtOnceEveryTimeTriesOncePerFrame) {
    CatalogWorld world;
    world.assets.DefaultFrames(0);
    // Fifty failures are more than the six attempts made here, one in Initialize and one in each
    // of five frames, so no attempt succeeds by running out of script.
    for (int i = 0; i < 50; ++i) world.assets.ScriptFailure(EAssetOperation::LoadCatalog, Catalog, "refused", 0);
    auto catalog = world.Make();
    // Returns: the failing attempts do not spin inside the call.
    catalog->Initialize();
    EXPECT_EQ(world.assets.Requests().size(), 1u);
    world.Frames(5);
    EXPECT_EQ(world.assets.Requests().size(), 6u);
    EXPECT_FALSE(world.Entity().isCatalogInitialized());
}

TEST(DownloadCatalogSystemTest, DisposedMidAttemptItReleasesTheHandleAndNeverWritesAgain) {
    CatalogWorld world;
    world.assets.ScriptDelay(EAssetOperation::LoadCatalog, Catalog, 10);
    auto catalog = world.Make();
    catalog->Initialize();
    world.Frames(3);
    // Three of the ten frames have passed, so the load is surely under way when the system is
    // destroyed. The twenty frames after that exceed the seven left, giving a late completion the
    // chance to write.
    ASSERT_EQ(world.assets.PendingCount(), 1u);
    const std::size_t writes = world.StatusWrites().size();
    catalog.reset();
    world.Frames(20);
    EXPECT_EQ(world.StatusWrites().size(), writes);
    EXPECT_FALSE(world.Entity().isCatalogInitialized());
    EXPECT_EQ(world.assets.PendingCount(), 0u);
    EXPECT_EQ(world.scheduler.WaitingCount(), 0u);
}

} // namespace
