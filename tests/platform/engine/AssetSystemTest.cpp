/*
 * Exercises the asset system on a headless engine: scenes, assets, templates and content groups
 * are registered by address, requested through asynchronous handles and completed by running
 * frames of the loop. Delays and failures are scripted for an operation and address, which makes
 * progress and errors repeatable. A result may be read only once the handle has succeeded, so the
 * tests run frames before they look at it. Loaded scenes are then checked in the scene host, and
 * loaded assets by their count.
 */
#include "platform/engine/AssetSystem.h"
#include "platform/engine/WorldPose.h"

#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::AsyncHandle;
using Platform::Engine::EAssetOperation;
using Platform::Engine::EAsyncStatus;
using Platform::Engine::LoadedScene;
using Platform::Engine::Scene;
using Platform::Engine::SceneDescription;

class AssetSystemTest : public ::testing::Test {
protected:
    AssetSystemTest() {
        // City comes with installers and two root objects, while CityManager is registered with an
        // empty description, for tests that only need a second scene.
        SceneDescription city;
        city.installers = std::vector<std::string>{"GameplayInstaller", "CityInstaller"};
        city.populate = [](Scene& scene) {
            scene.CreateObject("Spawn");
            scene.CreateObject("Camera");
        };
        engine.assets.RegisterScene("City", std::move(city));
        engine.assets.RegisterScene("CityManager", {});
    }

    Support::Engine::HeadlessEngine engine;
};

TEST_F(AssetSystemTest, AnAdditiveLoadCompletesOverFramesAndReportsProgress) {
    // Spreads the load over four frames, so each frame adds a quarter; without a script one frame
    // is enough.
    engine.assets.ScriptDelay(EAssetOperation::LoadScene, "City", 4);
    auto handle = engine.assets.LoadSceneAsync("City");
    std::vector<float> progress;
    while (!handle.IsDone()) {
        engine.loop.RunFrame();
        progress.push_back(handle.PercentComplete());
    }
    // Exact comparison is fine here, as quarters have an exact binary form.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    ASSERT_TRUE(handle.Succeeded());
    Scene* scene = engine.host.FindSceneByHandle(handle.Result().sceneHandle);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "City");
    ASSERT_EQ(scene->RootCount(), 2u);
    // Root objects keep the order in which populate created them: Spawn, then Camera.
    EXPECT_EQ((*std::next(scene->RootObjects().begin()))->Name(), "Camera");
    // The installers travel as std::any. Casting its address gives null for a different type
    // instead of throwing, so the next check can report it.
    const auto* installers = std::any_cast<std::vector<std::string>>(&scene->Installers());
    ASSERT_NE(installers, nullptr);
    EXPECT_EQ(installers->front(), "GameplayInstaller");

    // Additive: a second scene joins the first.
    auto manager = engine.assets.LoadSceneAsync("CityManager");
    engine.loop.RunFrame();
    EXPECT_EQ(engine.host.Scenes().size(), 2u);
    EXPECT_TRUE(engine.host.SetActiveScene(*engine.host.FindSceneByHandle(manager.Result().sceneHandle)));
}

TEST_F(AssetSystemTest, AScriptedFailureFailsThatAttemptOnlyAndReleaseInvalidatesTheHandle) {
    // Fails the load after two frames. The script is used up by that attempt, which is why the
    // retry below succeeds with no further set-up.
    engine.assets.ScriptFailure(EAssetOperation::LoadScene, "City", "Remote bundle missing", 2);
    auto failed = engine.assets.LoadSceneAsync("City");
    engine.loop.RunFrames(2);
    ASSERT_TRUE(failed.IsDone());
    EXPECT_EQ(failed.Status(), EAsyncStatus::Failed);
    EXPECT_EQ(failed.Error(), "Remote bundle missing");
    // A failed handle has no result, and asking for one throws; the reason is in Error().
    EXPECT_THROW(failed.Result(), Platform::Exception);
    EXPECT_TRUE(engine.host.Scenes().empty());
    failed.Release();
    EXPECT_FALSE(failed.IsValid());
    // After Release even the status queries throw, so IsValid is the one to ask first.
    EXPECT_THROW(failed.IsDone(), Platform::Exception);

    auto retry = engine.assets.LoadSceneAsync("City");
    engine.loop.RunFrame();
    EXPECT_TRUE(retry.Succeeded());
}

TEST_F(AssetSystemTest, UnknownAddressesFailAtOnceNamingTheAddress) {
    // No frame is run in this test: an address that is not registered fails in the call itself,
    // through the handle and not by an exception.
    auto handle = engine.assets.LoadSceneAsync("Atlantis");
    ASSERT_TRUE(handle.IsDone());
    EXPECT_TRUE(handle.Failed());
    EXPECT_NE(handle.Error().find("\"Atlantis\""), std::string::npos);
    EXPECT_TRUE(engine.assets.LoadAssetAsync("Nope").Failed());
    EXPECT_TRUE(engine.assets.InstantiateAsync("Nope").Failed());
}

TEST_F(AssetSystemTest, APreloadedSceneJoinsOnlyWhenActivated) {
    // The last argument turns activation off: the load finishes, but the scene stays out of the
    // host however many frames pass.
    auto preload = engine.assets.LoadSceneAsync("City", Platform::Engine::ELoadSceneMode::Additive, false);
    engine.loop.RunFrames(3);
    ASSERT_TRUE(preload.Succeeded());
    EXPECT_FALSE(preload.Result().activated);
    EXPECT_TRUE(engine.host.Scenes().empty());

    // Activation is an operation of its own and needs a frame to complete.
    auto activation = engine.assets.ActivateAsync(preload);
    EXPECT_FALSE(activation.IsDone());
    engine.loop.RunFrame();
    ASSERT_TRUE(activation.Succeeded());
    // The handle of the preload reflects the change, so its result must be read again after
    // activation and not kept from before.
    EXPECT_TRUE(preload.Result().activated);
    EXPECT_NE(engine.host.FindSceneByHandle(preload.Result().sceneHandle), nullptr);
    EXPECT_TRUE(engine.assets.ActivateAsync(preload).Failed()); // only once
}

TEST_F(AssetSystemTest, ScenesUnloadOverFramesOrImmediately) {
    auto first = engine.assets.LoadSceneAsync("City");
    auto second = engine.assets.LoadSceneAsync("CityManager");
    engine.loop.RunFrame();
    auto unload = engine.assets.UnloadSceneAsync(first.Result());
    // The unload has only been requested, so both scenes are still there until the next frame.
    EXPECT_EQ(engine.host.Scenes().size(), 2u);
    engine.loop.RunFrame();
    EXPECT_TRUE(unload.Succeeded());
    EXPECT_EQ(engine.host.Scenes().size(), 1u);
    // Takes effect within the call. Repeating it returns false, since the scene is no longer
    // loaded.
    EXPECT_TRUE(engine.assets.UnloadSceneImmediate(second.Result()));
    EXPECT_FALSE(engine.assets.UnloadSceneImmediate(second.Result()));
    // Unloading a scene that has already gone gives a failed handle at once.
    EXPECT_TRUE(engine.assets.UnloadSceneAsync(first.Result()).Failed());
}

TEST_F(AssetSystemTest, ASingleLoadReplacesEveryLoadedScene) {
    engine.assets.LoadSceneAsync("CityManager");
    engine.loop.RunFrame();
    // Single mode removes CityManager as City comes in, and City becomes the active scene without
    // a call to SetActiveScene.
    auto single = engine.assets.LoadSceneAsync("City", Platform::Engine::ELoadSceneMode::Single);
    engine.loop.RunFrame();
    ASSERT_EQ(engine.host.Scenes().size(), 1u);
    EXPECT_EQ(engine.host.ActiveScene()->Name(), "City");
}

TEST_F(AssetSystemTest, HigherPriorityLoadsFinishFirstWithinAFrame) {
    std::vector<std::string> order;
    // The populate callback runs when the scene is built, so the order of its entries is the order
    // in which the loads finished.
    engine.assets.RegisterScene("Low", {{}, [&](Scene&) { order.push_back("Low"); }});
    engine.assets.RegisterScene("High", {{}, [&](Scene&) { order.push_back("High"); }});
    // Requested first but with the lower priority, 10 against 100, so plain request order would
    // give Low, High. Both loads run to their end although their handles are not kept.
    engine.assets.LoadSceneAsync("Low", Platform::Engine::ELoadSceneMode::Additive, true, 10);
    engine.assets.LoadSceneAsync("High", Platform::Engine::ELoadSceneMode::Additive, true, 100);
    engine.loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"High", "Low"}));
}

TEST_F(AssetSystemTest, UnusedAssetsAreUnloadedOnceEveryHandleIsReleased) {
    engine.assets.RegisterAsset("ProjectContext", std::make_shared<int>(5));
    auto a = engine.assets.LoadAssetAsync("ProjectContext");
    auto b = engine.assets.LoadAssetAsync("ProjectContext");
    engine.loop.RunFrame();
    EXPECT_EQ(*std::any_cast<std::shared_ptr<int>>(a.Result()), 5);
    // Two handles to one address share a single loaded asset.
    EXPECT_EQ(engine.assets.LoadedAssetCount(), 1u);
    a.Release();
    engine.assets.UnloadUnusedAssets();
    engine.loop.RunFrame();
    // The handle b still holds the asset, so this pass must leave it loaded.
    EXPECT_EQ(engine.assets.LoadedAssetCount(), 1u);
    b.Release();
    // Only now is nobody holding it. Releasing alone does not unload; that takes this pass and a
    // frame.
    auto unload = engine.assets.UnloadUnusedAssets();
    engine.loop.RunFrame();
    EXPECT_TRUE(unload.Succeeded());
    EXPECT_EQ(engine.assets.LoadedAssetCount(), 0u);
}

// A template loads as an asset, so it can be readied before its first object: nothing is built,
// and it stays loaded while its handle holds it.
TEST_F(AssetSystemTest, ATemplateLoadsAsAnAssetWithoutBuildingAnObject) {
    auto& scene = engine.host.AddScene("Manager");
    // Counts the runs of the template's build function, to tell loading from building.
    int built = 0;
    engine.assets.RegisterTemplate("Wolf", [&built](Platform::Engine::SceneObject&) { ++built; });
    auto load = engine.assets.LoadAssetAsync("Wolf");
    EXPECT_FALSE(load.IsDone());
    engine.loop.RunFrame();
    ASSERT_TRUE(load.Succeeded());
    EXPECT_EQ(built, 0);
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(engine.assets.LoadedAssetCount(), 1u);
    // What it answers builds the template's objects.
    auto build = std::any_cast<std::function<void(Platform::Engine::SceneObject&)>>(load.Result());
    build(scene.CreateObject("Wolf"));
    EXPECT_EQ(built, 1);
    load.Release();
    // The build function taken from the result is a copy, so keeping it does not count as a hold;
    // the released handle was the only one.
    engine.assets.UnloadUnusedAssets();
    engine.loop.RunFrame();
    EXPECT_EQ(engine.assets.LoadedAssetCount(), 0u);
    // Still a template: it instantiates after it was unloaded.
    auto wolf = engine.assets.InstantiateAsync("Wolf");
    engine.loop.RunFrame();
    EXPECT_TRUE(wolf.Succeeded());
    // One build was made by hand above and one by the instantiation; loading added none.
    EXPECT_EQ(built, 2);
}

TEST_F(AssetSystemTest, InstantiationBuildsTheTemplateUnderItsParentAndFailsWhenTheBuildThrows) {
    auto& scene = engine.host.AddScene("Manager");
    auto& parent = scene.CreateObject("Views");
    engine.assets.RegisterTemplate("Wolf", [](Platform::Engine::SceneObject& object) { object.CreateChild("Body"); });
    engine.assets.RegisterTemplate("Broken",
                                   [](Platform::Engine::SceneObject&) { throw Platform::Exception("bad template"); });
    auto wolf = engine.assets.InstantiateAsync("Wolf", &parent);
    // Given no parent, its object would be a root of the scene, which is what the root count at
    // the end looks for.
    auto broken = engine.assets.InstantiateAsync("Broken");
    engine.loop.RunFrame();
    ASSERT_TRUE(wolf.Succeeded());
    EXPECT_EQ(wolf.Result()->Parent(), &parent);
    EXPECT_EQ(wolf.Result()->ChildCount(), 1u);
    EXPECT_TRUE(broken.Failed());
    // The exception thrown by the build does not leave the frame; its message becomes the error of
    // the handle.
    EXPECT_EQ(broken.Error(), "bad template");
    // The one root is Views, as the wolf hangs below it.
    EXPECT_EQ(scene.RootCount(), 1u); // the half-built object is gone
}

TEST_F(AssetSystemTest, AnInstanceKeepsItsTemplatePlaceLocallyOrInTheWorld) {
    auto& scene = engine.host.AddScene("Gameplay");
    auto& parent = scene.CreateObject("Parent");
    // An offset and a scale on the parent make local and world positions differ, so the two modes
    // cannot be confused.
    parent.LocalPosition({10.0f, 0.0f, 0.0f});
    parent.LocalScale({2.0f, 2.0f, 2.0f});
    engine.assets.RegisterTemplate("Marker", [](Platform::Engine::SceneObject& object) {
        object.LocalPosition({4.0f, 2.0f, 0.0f});
    });
    auto local = engine.assets.InstantiateAsync("Marker", &parent);
    // The last argument asks for the template's place to be kept in the world instead of relative
    // to the parent.
    auto world = engine.assets.InstantiateAsync("Marker", &parent, true);
    engine.loop.RunFrame();
    ASSERT_TRUE(local.Succeeded() && world.Succeeded());
    EXPECT_EQ(local.Result()->LocalPosition(), (Platform::Vector3{4.0f, 2.0f, 0.0f}));
    // The parent's offset is taken off and its scale divided out: (4 - 10) / 2 = -3 and 2 / 2 = 1.
    EXPECT_EQ(world.Result()->LocalPosition(), (Platform::Vector3{-3.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Platform::Engine::PoseOf(*world.Result().Get()).position, (Platform::Vector3{4.0f, 2.0f, 0.0f}));
}

TEST_F(AssetSystemTest, GroupDownloadsReportSizeAndProgressAndLandOnTheDevice) {
    // The size is in bytes: 8 << 20 is 8 MiB.
    engine.assets.RegisterContentGroup("Preload", 8 << 20);
    auto size = engine.assets.GetDownloadSizeAsync("Preload");
    engine.loop.RunFrame();
    EXPECT_EQ(size.Result(), 8 << 20);

    // With four frames for 8 MiB each frame brings 2 MiB, so after the first the status shows 2 <<
    // 20 bytes, or 0.25.
    engine.assets.ScriptDelay(EAssetOperation::DownloadGroup, "Preload", 4);
    auto download = engine.assets.DownloadDependenciesAsync("Preload");
    // The total is known before the first frame has run.
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 8 << 20);
    engine.loop.RunFrame();
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, 2 << 20);
    EXPECT_FLOAT_EQ(download.GetDownloadStatus().Percent(), 0.25f);
    engine.loop.RunFrames(3);
    EXPECT_TRUE(download.Succeeded());
    EXPECT_TRUE(engine.assets.IsGroupOnDevice("Preload"));

    auto again = engine.assets.GetDownloadSizeAsync("Preload");
    engine.loop.RunFrame();
    // Only what is still to be fetched is counted, so a group on the device reports 0.
    EXPECT_EQ(again.Result(), 0);
}

TEST_F(AssetSystemTest, ClearingTheDownloadsMakesEveryDownloadedGroupDownloadAgain) {
    engine.assets.RegisterContentGroup("Preload", 1024);
    // A size of 0 means that nothing has to be fetched, so the group counts as on the device from
    // the start.
    engine.assets.RegisterContentGroup("Shipped", 0);
    engine.assets.RegisterContentGroup("Later", 2048);
    auto download = engine.assets.DownloadDependenciesAsync("Preload");
    engine.loop.RunFrames(2);
    ASSERT_TRUE(download.Succeeded());

    // Works at once, with no frame needed.
    engine.assets.ClearDownloadedGroups();
    EXPECT_FALSE(engine.assets.IsGroupOnDevice("Preload"));
    // Never downloaded in the first place, and clearing must not change that.
    EXPECT_FALSE(engine.assets.IsGroupOnDevice("Later"));
    // What ships with the game has nothing to download.
    EXPECT_TRUE(engine.assets.IsGroupOnDevice("Shipped"));
    auto size = engine.assets.GetDownloadSizeAsync("Preload");
    engine.loop.RunFrame();
    // The full size is due again, as before the first download.
    EXPECT_EQ(size.Result(), 1024);
    auto again = engine.assets.DownloadDependenciesAsync("Preload");
    engine.loop.RunFrames(2);
    EXPECT_TRUE(again.Succeeded());
    EXPECT_TRUE(engine.assets.IsGroupOnDevice("Preload"));
}

TEST_F(AssetSystemTest, CatalogueAndDownloadsFailWithoutNetwork) {
    engine.assets.RegisterContentGroup("Preload", 1024);
    // Set before the requests, so both start without a network and fail through their handles.
    engine.network.Set(Platform::Engine::ENetworkReachability::None);
    auto catalogue = engine.assets.LoadContentCatalogAsync("https://content/catalog.hash");
    auto download = engine.assets.DownloadDependenciesAsync("Preload");
    engine.loop.RunFrame();
    EXPECT_TRUE(catalogue.Failed());
    EXPECT_TRUE(download.Failed());
    EXPECT_FALSE(engine.assets.IsGroupOnDevice("Preload"));

    // A carrier connection is enough for the catalogue, and a new request is needed: the failed
    // one is not resumed.
    engine.network.Set(Platform::Engine::ENetworkReachability::Carrier);
    auto retry = engine.assets.LoadContentCatalogAsync("https://content/catalog.hash");
    engine.loop.RunFrame();
    EXPECT_EQ(retry.Result(), "https://content/catalog.hash");
}

TEST(AssetSystemStorageTest, ADownloadLargerThanTheFreeStorageFails) {
    // Put together by hand because the device is passed to the asset system directly. The host and
    // the device are declared first, so they are destroyed after the system that was given them.
    Platform::Engine::SceneHost host;
    Platform::Engine::DeviceInfo device("/");
    device.SetFreeStorageMegabytes(10);
    Platform::Engine::AssetSystem assets(host, nullptr, &device);
    assets.RegisterContentGroup("Big", 11ll << 20);
    // Exactly as large as the 10 MiB that are free, and it must still fit; only a larger group,
    // such as the 11 MiB one, is refused.
    assets.RegisterContentGroup("Small", 10ll << 20);
    auto big = assets.DownloadDependenciesAsync("Big");
    auto small = assets.DownloadDependenciesAsync("Small");
    // Stands in for a frame of the loop, which this test does not have.
    assets.Advance();
    EXPECT_TRUE(big.Failed());
    EXPECT_NE(big.Error().find("not enough free storage"), std::string::npos);
    EXPECT_TRUE(small.Succeeded());
}

} // namespace
