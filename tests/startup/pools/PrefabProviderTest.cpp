// The template table and the preloader.

#include "PoolFixture.h"

#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "startup/pools/PrewarmObjectInitializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Ecs::CompoundPrefabProvider;
using Ecs::PrefabRecordArray;
using testing::HasSubstr;

// Turns a thrown Platform::Exception into its text so a test can compare one string. Other
// exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Platform::Exception& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(CompoundPrefabProviderTest, ANameInTwoListsStopsTheConstruction) {
    PrefabRecordArray location{{"Door", {"Prefabs/Door"}}, {"Player", {"Prefabs/Player"}}};
    // The two Player records have different keys, so it is the name alone that clashes. The
    // constructor throws, and no half-filled provider is left.
    PrefabRecordArray scene{{"Player", {"Prefabs/OtherPlayer"}}};
    EXPECT_EQ(ErrorOf([&] {
                  CompoundPrefabProvider provider({{&location, &scene}});
              }),
              "Two prefabs with same name \"Player\" added!");
}

TEST(CompoundPrefabProviderTest, LooksNamesUpAcrossEveryList) {
    PrefabRecordArray first{{"Door", {"Prefabs/Door"}}, {"Hole", {}}};
    PrefabRecordArray second{{"Crate", {"Prefabs/Crate"}}};
    const CompoundPrefabProvider provider({{&first, &second}});

    struct Case {
        const char* name;
        bool has;
        const char* result; // the key, or the error
    };
    // Hole shows that Has and Get can disagree: its record exists, so Has is true, yet Get throws
    // because the record has no key. Window has no record, so Has is false and Get gives the other
    // message.
    const Case cases[] = {
        {"Door", true, "Prefabs/Door"},
        {"Crate", true, "Prefabs/Crate"},
        {"Hole", true, "Prefab \"Hole\" has null prefab!"},
        {"Window", false, "Prefab \"Window\" not found!"},
        {"", false, "Prefab \"\" not found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(provider.Has(c.name), c.has);
        // Holds either the key or the error text, so one comparison covers both outcomes.
        std::string result;
        try {
            result = provider.Get(c.name).Key;
        } catch (const Platform::Exception& error) {
            result = error.what();
        }
        EXPECT_EQ(result, c.result);
    }
}

// Two lists of the same type are installed, and the provider must receive both, not just the last.
// It is bound by its class but resolved through its interface.
TEST(CompoundPrefabProviderTest, ReceivesTheListsTheContainerHolds) {
    Platform::Di::Container scene("Gameplay");
    scene.Install<Ecs::PrefabRecordList>(PrefabRecordArray{{"Door", {"Prefabs/Door"}}});
    scene.Install<Ecs::PrefabRecordList>(PrefabRecordArray{{"Crate", {"Prefabs/Crate"}}});
    scene.Bind<CompoundPrefabProvider>();
    scene.Build();

    auto& provider = scene.Resolve<Ecs::IPrefabProvider>();
    EXPECT_EQ(provider.Get("Door").Key, "Prefabs/Door");
    EXPECT_EQ(provider.Get("Crate").Key, "Prefabs/Crate");
}

// A container without any list still builds the provider; missing lists are not an error.
TEST(CompoundPrefabProviderTest, NoListsMakeAnEmptyTable) {
    Platform::Di::Container scene("Map");
    scene.Bind<CompoundPrefabProvider>();
    scene.Build();
    EXPECT_FALSE(scene.Resolve<Ecs::IPrefabProvider>().Has("Door"));
}

// The loads advance only as frames run, because the fixture updates the scheduler from the frame
// loop.
class PrewarmTest : public ::testing::Test, protected PoolTests::PoolScene {};

TEST_F(PrewarmTest, LoadsEveryListedTemplateAndLogsTheOnesThatFail) {
    engine.assets.RegisterAsset("Prefabs/Zombie", 1);
    engine.assets.RegisterAsset("Prefabs/Crate", 2);
    engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::LoadAsset, "Prefabs/Zombie", 3);
    engine.assets.ScriptFailure(Platform::Engine::EAssetOperation::LoadAsset, "Prefabs/Crate", "corrupt");
    // Each name takes its own path: Zombie loads after a delay, Crate is scripted to fail, Ghost
    // has a record but nothing registered under its key, and Unknown has no record at all. One
    // failure must not stop the others.
    Ecs::RemoteContent::PrewarmObjectsDatabase database{{"Zombie", "Crate", "Ghost", "Unknown"}};
    Ecs::PrewarmObjectInitializer prewarm({provider, {&database}, engine.assets, scheduler});

    // Must exist before Initialize, since two of the failures are logged during that call.
    Platform::LogCapture log;
    prewarm.Initialize();
    // Nothing waited for the loads: they run on over the next frames.
    EXPECT_EQ(prewarm.LoadedCount(), 0u);
    for (int frame = 0; frame < 5; ++frame) engine.loop.RunFrame();

    EXPECT_EQ(prewarm.LoadedCount(), 1u);
    std::vector<std::string> errors;
    for (const auto& line : log.Lines()) {
        // Takes every line above the plain log level, so an unexpected warning would also break
        // the count of three.
        if (line.level != Platform::ELogLevel::Log) errors.push_back(line.text);
    }
    // The unknown asset and the unknown name fail at once, the corrupt one a frame later.
    ASSERT_EQ(errors.size(), 3u);
    // The order is that of failing, not of the list: Crate is listed before Ghost and Unknown but
    // is logged last.
    EXPECT_THAT(errors[0], HasSubstr("[PreWarmObjectInitializer] Cant prewarm [Ghost]"));
    EXPECT_THAT(errors[1], HasSubstr("Prefab \"Unknown\" not found!"));
    EXPECT_THAT(errors[2], HasSubstr("[PreWarmObjectInitializer] Cant prewarm [Crate]"));
}

// The listed names are the pool's object templates: each is loaded, none is built.
TEST_F(PrewarmTest, ObjectTemplatesLoadWithoutAnObjectMade) {
    Ecs::RemoteContent::PrewarmObjectsDatabase database{{"Zombie", "Crate"}};
    Ecs::PrewarmObjectInitializer prewarm({provider, {&database}, engine.assets, scheduler});
    Platform::LogCapture log;
    prewarm.Initialize();
    for (int frame = 0; frame < 3; ++frame) engine.loop.RunFrame();

    EXPECT_EQ(prewarm.LoadedCount(), 2u);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    // Loading must not go through instantiate, and the scene must stay without root objects;
    // otherwise preloading would put stray objects into play.
    EXPECT_EQ(InstantiateRequests(), 0);
    EXPECT_EQ(engine.host.ActiveScene()->RootCount(), 0u);
}

TEST_F(PrewarmTest, TheLoadedAssetStaysLoaded) {
    engine.assets.RegisterAsset("Prefabs/Zombie", 1);
    Ecs::RemoteContent::PrewarmObjectsDatabase database{{"Zombie"}};
    Ecs::PrewarmObjectInitializer prewarm({provider, {&database}, engine.assets, scheduler});
    prewarm.Initialize();
    for (int frame = 0; frame < 3; ++frame) engine.loop.RunFrame();

    // The sweep gets three frames to run before the count is read. The initializer is still in
    // scope, so this shows that the asset survives while the initializer lives, and says nothing
    // about afterwards.
    auto unload = engine.assets.UnloadUnusedAssets();
    for (int frame = 0; frame < 3; ++frame) engine.loop.RunFrame();
    EXPECT_EQ(engine.assets.LoadedAssetCount(), 1u);
}

// With no database the initializer must not even send a request, so the request list is checked as
// well as the count. The scene is declared first because the initializer is built over its parts.
TEST(PrewarmContainerTest, ASceneWithoutAListPreloadsNothing) {
    PoolTests::PoolScene scene;
    Ecs::PrewarmObjectInitializer prewarm({scene.provider, {}, scene.engine.assets, scene.scheduler});
    prewarm.Initialize();
    scene.engine.loop.RunFrame();
    EXPECT_EQ(prewarm.LoadedCount(), 0u);
    EXPECT_TRUE(scene.engine.assets.Requests().empty());
}

} // namespace
