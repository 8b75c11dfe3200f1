// A location change over frames: the states and their frame and real-time budget, the progress the
// splash shows, preloading, and the refusals and failures of a change.

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Systems.h"
#include "startup/MainBootstrap.h"
#include "startup/PauseProvider.h"
#include "startup/scenes/AsyncSceneWithProgressLoader.h"
#include "startup/scenes/SceneLoaderSystem.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "support/startup/SceneWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Engine::EAssetOperation;
using Zelk::Scenes::ESceneState;

// One change of state as the fixture saw it: the frame count when it was noted, the location's
// name and the state it had reached.
struct Step {
    std::int64_t frame;
    std::string location;
    ESceneState state;
    bool operator==(const Step&) const = default;
};

struct SceneLoading : ::testing::Test {
    SceneLoading()
        : city(world.AddLocation("Location.City", "City", "Main")),
          base(world.AddLocation("Location.Base", "Base", "Main")) {}

    // Runs frames, noting every state a Scene entity reaches and that no two are current at once.
    bool RunUntil(const std::function<bool()>& condition, int limit = 200) {
        return world.RunUntil(
            [&] {
                Note();
                return condition();
            },
            limit);
    }
    // Compares each entity with the last step noted for its location and adds a step only when the
    // state differs. Seeing None, None, PrepareToLoad on three calls gives two steps. The first
    // call for a location adds its starting state. A state entered and left between two calls is
    // not seen.
    void Note() {
        int current = 0;
        for (SceneEntity* entity : world.Scene().GetEntities()) {
            const ESceneState state = entity->sceneState().Value;
            const std::string name = entity->location().Name.ToString();
            auto last = std::find_if(steps.rbegin(), steps.rend(), [&](const Step& s) { return s.location == name; });
            if (last == steps.rend() || last->state != state)
                steps.push_back({world.engine.time.FrameCount(), name, state});
            // Current entities are counted afresh on each call and only the highest count is kept,
            // so an overlap lasting a single noted frame still shows at the end of the test.
            if (entity->isCurrent()) ++current;
        }
        maxCurrent = std::max(maxCurrent, current);
    }
    // Finds the frame of the nth time, from zero, that a location reached a state, or -1 if it did
    // not happen that often. The counter drops only on a full match, because && stops at the first
    // false part. With Loaded noted at frames 17 and 50, nth = 1 skips the first and returns 50.
    std::int64_t FrameOf(const std::string& location, ESceneState state, std::size_t nth = 0) const {
        for (const Step& step : steps) {
            if (step.location == location && step.state == state && nth-- == 0) return step.frame;
        }
        return -1;
    }
    // Asks for the current flag and the Loaded state together. It stays true when a reload has
    // only just been requested, so a test of a reload has to wait for something else.
    bool Loaded(SceneEntity& entity) const {
        return entity.isCurrent() && entity.sceneState().Value == ESceneState::Loaded;
    }
    // Counts exact pairs of operation and key in the engine's request record. Operations that
    // concern no single asset are recorded with an empty key, as UnloadUnusedAssets is.
    int Requests(EAssetOperation operation, const std::string& key) const {
        const auto& all = world.engine.assets.Requests();
        return static_cast<int>(std::count(all.begin(), all.end(), std::make_pair(operation, key)));
    }

    // The world has to stay the first member: city and base are references to entities it creates,
    // and members are initialised in the order of their declaration.
    Support::Startup::SceneWorld world;
    SceneEntity& city;
    SceneEntity& base;
    std::vector<Step> steps;
    int maxCurrent = 0;
};

TEST_F(SceneLoading, TheFirstChangeLoadsBothScenesOverFramesWithoutUnloading) {
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));

    // 4 + 3 + 3 + 5 frames of waits, plus one frame for each of the two loads.
    const std::int64_t start = FrameOf("Location.City", ESceneState::PrepareToLoad);
    // The frames are counted from the step into PrepareToLoad and not from the request, so the
    // time the loader takes to notice the mark is left out.
    EXPECT_EQ(FrameOf("Location.City", ESceneState::Loaded) - start, 15 + 2);
    EXPECT_EQ(FrameOf("Location.City", ESceneState::PrepareToUnload), -1);
    EXPECT_FALSE(city.isMarkToLoad());
    ASSERT_TRUE(city.hasInstance());
    auto& host = world.engine.host;
    ASSERT_NE(host.FindLoadedScene("Main"), nullptr);
    ASSERT_NE(host.FindLoadedScene("City"), nullptr);
    // The manager scene is the active one even though the location's scene is loaded beside it.
    // The entity's instance, on the other hand, refers to the location's scene.
    EXPECT_EQ(host.ActiveScene(), host.FindLoadedScene("Main"));
    EXPECT_EQ(city.instance().Scene.sceneHandle, host.FindLoadedScene("City")->Handle());
    EXPECT_EQ(world.project.Resolve<Zelk::Extensions::SceneObjectExtensions>().MainSceneName(), "Main");
    EXPECT_EQ(Requests(EAssetOperation::UnloadUnusedAssets, ""), 1);
}

TEST_F(SceneLoading, AChangeFromACurrentLocationUnloadsItFirstWithItsFrameAndMillisecondWaits) {
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    // The capture starts after the first load, so both "IS CURRENT" lines looked for below must
    // come from the change to the Base.
    Platform::LogCapture log;
    base.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(base); }));

    // Leaving the City is the start of the whole change. The spans below are measured from here or
    // from the moment the City is unloaded.
    const std::int64_t leave = FrameOf("Location.City", ESceneState::PrepareToUnload);
    const std::int64_t unloaded = FrameOf("Location.City", ESceneState::Unloaded);
    // 10 frames, then 660 ms of real time: 7 frames of the headless clock's 100 ms.
    EXPECT_EQ(unloaded - leave, 10 + 7);
    EXPECT_EQ(FrameOf("Location.Base", ESceneState::PrepareToLoad) - unloaded, 3);
    // The 28 frame waits are 10 before the unload, 3 after it and the 15 of loading. With 7 frames
    // of real time and 2 for the loads this makes 37. Changing one wait in the loader shifts this
    // sum as well as the partial span it belongs to.
    EXPECT_EQ(FrameOf("Location.Base", ESceneState::Loaded) - leave, 28 + 7 + 2);
    EXPECT_FALSE(city.isCurrent());
    EXPECT_FALSE(city.hasInstance());
    // The City has to lose its current flag before the Base gains it. Code that looks for the one
    // current scene entity would otherwise find two.
    EXPECT_EQ(maxCurrent, 1);
    EXPECT_EQ(world.engine.host.FindLoadedScene("City"), nullptr);
    ASSERT_NE(world.engine.host.FindLoadedScene("Base"), nullptr);

    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    auto has = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("[SceneLoaderSystem] IS CURRENT = false"));
    EXPECT_TRUE(has("[SceneLoaderSystem] IS CURRENT = true"));
}

TEST_F(SceneLoading, ReloadingTheCurrentLocationUnloadsAndLoadsTheSamePair) {
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    city.isMarkToLoad(true);
    // Loaded(city) is still true from the first load at this point and would end the wait at once.
    // The second Loaded step is awaited instead; RunUntil notes the states before it asks the
    // condition.
    ASSERT_TRUE(RunUntil([&] { return FrameOf("Location.City", ESceneState::Loaded, 1) >= 0; }));
    // The first entry is the state the entity was created in, and the next two belong to the first
    // load. The last four are the reload, which passes through a full unload even though the
    // location stays the same.
    const std::vector<ESceneState> expected{
        ESceneState::None,     ESceneState::PrepareToLoad, ESceneState::Loaded, ESceneState::PrepareToUnload,
        ESceneState::Unloaded, ESceneState::PrepareToLoad, ESceneState::Loaded};
    std::vector<ESceneState> seen;
    for (const Step& step : steps) {
        if (step.location == "Location.City") seen.push_back(step.state);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(Loaded(city));
    // The second request shows that the scene was really loaded anew and not kept from the first
    // time.
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "City"), 2);
}

TEST_F(SceneLoading, ProgressRisesToAHalfWithTheManagerSceneThenToOneAndIsReportedOnceMore) {
    // Loads that last longer give the splash values between the fixed points, so the order of the
    // reports can be checked and not just their ends.
    world.engine.assets.DefaultFrames(2);
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    const auto& progress = world.splash.Progress;
    // The checks below read the first element and the last two, so the size is asserted before
    // they do.
    ASSERT_GE(progress.size(), 5u);
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    // is_sorted accepts equal neighbours, which it must do here: the closing 1 is reported twice.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Searching for an exact float works because one half has an exact binary form. The value is
    // the point where the manager scene is done and the location's scene has not yet added
    // anything.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 1.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    for (float value : progress) EXPECT_LE(value, 1.0f);
}

TEST_F(SceneLoading, APreloadedLocationLoadsFromTheHeldHandlesWhichThenLeaveTheTable) {
    city.isPreload(true);
    world.engine.loop.RunFrames(1);
    // The loader side takes the flag down within a frame once it has acted on it. This is why
    // setting the flag again counts as a new request.
    EXPECT_FALSE(city.isPreload());
    EXPECT_TRUE(world.SceneLoader().IsPreloading("Main"));
    EXPECT_TRUE(world.SceneLoader().IsPreloading("City"));
    city.isPreload(true); // a second request starts nothing more
    world.engine.loop.RunFrames(3);
    EXPECT_EQ(world.engine.host.FindLoadedScene("City"), nullptr); // loaded, not activated

    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    // The preload and the change both needed the two scenes, yet each was loaded once. The change
    // only adds the activation that the preload held back.
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "Main"), 1);
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "City"), 1);
    EXPECT_EQ(Requests(EAssetOperation::ActivateScene, "Main"), 1);
    EXPECT_EQ(Requests(EAssetOperation::ActivateScene, "City"), 1);
    // A handle that has been taken must not stay in the table, or a later change would pick up a
    // load that is already used.
    EXPECT_EQ(world.SceneLoader().PreloadCount(), 0u);
    EXPECT_NE(world.engine.host.FindLoadedScene("City"), nullptr);
    // Both held loads are done when taken: each step reports its whole share at once.
    const auto& progress = world.splash.Progress;
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.front(), 0.5f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

// This is the counterpart of the preloaded case. A direct load activates its scene as part of
// loading, so no separate ActivateScene request may appear in the record.
TEST_F(SceneLoading, WithoutAPreloadEachSceneIsLoadedDirectlyAndActivatedOnLoad) {
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "Main"), 1);
    EXPECT_EQ(Requests(EAssetOperation::ActivateScene, "Main"), 0);
    EXPECT_EQ(Requests(EAssetOperation::ActivateScene, "City"), 0);
}

TEST_F(SceneLoading, AFailedPreloadIsDroppedAndTheLoadStartsAfresh) {
    // The scripted failure hits one load of "Main" only. The next load of the same scene succeeds,
    // and that lets the change below finish.
    world.engine.assets.ScriptFailure(EAssetOperation::LoadScene, "Main", "bundle missing");
    city.isPreload(true);
    // These frames let the background load fail before the change asks for the scene, so the
    // change meets a finished failure and not a load still on its way.
    world.engine.loop.RunFrames(4);
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    // A failed preload is not a failed change: nothing reaches the kernel's failures, and the
    // change loads the scene itself.
    EXPECT_TRUE(world.kernel.Failures.empty());
    // The failed background load, then a fresh one; the held location scene was taken as it was.
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "Main"), 2);
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "City"), 1);
    EXPECT_EQ(world.SceneLoader().PreloadCount(), 0u);
}

TEST_F(SceneLoading, PreloadingAgainAfterAFailedPreloadStartsANewLoad) {
    world.engine.assets.ScriptFailure(EAssetOperation::LoadScene, "City", "bundle missing");
    city.isPreload(true);
    world.engine.loop.RunFrames(4);
    // Only the failed half is repeated. The City's failed load is replaced by a new one, while
    // "Main" is still held from the first request and is not asked for again.
    city.isPreload(true);
    world.engine.loop.RunFrames(4);
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "City"), 2);
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "Main"), 1);
    EXPECT_TRUE(world.SceneLoader().IsPreloading("City"));
}

TEST_F(SceneLoading, AFailedLoadWaitsForTheInternetThenTriesAgain) {
    world.engine.network.Set(Platform::Engine::ENetworkReachability::None);
    world.engine.assets.ScriptFailure(EAssetOperation::LoadScene, "Main", "no connection");
    city.isMarkToLoad(true);
    // An undisturbed first change takes 17 frames from PrepareToLoad to Loaded, so 30 are enough
    // to show that it is waiting. The single request shows that it does not try again each frame
    // while offline.
    world.engine.loop.RunFrames(30);
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "Main"), 1);
    EXPECT_EQ(city.sceneState().Value, ESceneState::PrepareToLoad);
    // Any way back onto a network ends the wait here, a local one included. The failed load is
    // then repeated, which makes two requests for "Main".
    world.engine.network.Set(Platform::Engine::ENetworkReachability::LocalNetwork);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    EXPECT_EQ(Requests(EAssetOperation::LoadScene, "Main"), 2);
}

TEST_F(SceneLoading, ARequestWhileAChangeRunsIsRefusedAndWithdrawn) {
    Platform::LogCapture log;
    city.isMarkToLoad(true);
    // Three frames put the change inside its opening waits, so the second request arrives while
    // the first is under way and not in the same run.
    world.engine.loop.RunFrames(3);
    base.isMarkToLoad(true);
    world.engine.loop.RunFrames(1);
    // The refused mark is taken down again. If it stayed up, the later request for the Base would
    // change nothing and go unnoticed.
    EXPECT_FALSE(base.isMarkToLoad());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find(
                  "[SceneLoaderSystem] Refused to load \"Location.Base\" while \"Location.City\" is loading"),
              std::string::npos);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    // A refusal is not a delayed request. The Base is still in its first state after the City has
    // finished, and it needs a new mark to load.
    EXPECT_EQ(base.sceneState().Value, ESceneState::None);
    EXPECT_EQ(maxCurrent, 1);

    // Once the change is over the same request goes through.
    base.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(base); }));
    EXPECT_EQ(maxCurrent, 1);
}

TEST_F(SceneLoading, TwoRequestsInOneRunFailNamingTheCurrentThenTheRequestedAndLoadNothing) {
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
    base.isMarkToLoad(true);
    // A third location is needed because the City is already current: the two competing requests
    // are the Base and the Forest, and the message names the City and the Base only.
    SceneEntity& forest = world.AddLocation("Location.Forest", "Forest", "Main");
    forest.isMarkToLoad(true);
    try {
        // Execute is called directly on the loader through its system interface, so the exception
        // arrives in this test's own catch block.
        static_cast<Platform::Ecs::IExecuteSystem&>(world.Loader()).Execute();
        FAIL() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Trying to load two scene at same time \"Location.City\"=>\"Location.Base\"!");
    }
    // Withdrawn, so that later requests for them are seen.
    EXPECT_FALSE(base.isMarkToLoad());
    EXPECT_FALSE(forest.isMarkToLoad());
    // Had either request been accepted, the City would have started to unload within these frames.
    // It is still Loaded and current after them, so nothing was begun.
    world.engine.loop.RunFrames(20);
    EXPECT_TRUE(Loaded(city));
    EXPECT_EQ(base.sceneState().Value, ESceneState::None);
    forest.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(forest); }));
}

TEST_F(SceneLoading, TwoRequestsBeforeAnyLocationLeaveTheCurrentNameEmpty) {
    city.isMarkToLoad(true);
    base.isMarkToLoad(true);
    // The inner handler checks the text and throws the exception on, so the macro around it can
    // check the type and that something was thrown at all.
    EXPECT_THROW(
        {
            try {
                static_cast<Platform::Ecs::IExecuteSystem&>(world.Loader()).Execute();
            } catch (const Platform::Exception& error) {
                EXPECT_STREQ(error.what(), "Trying to load two scene at same time \"\"=>\"Location.City\"!");
                throw;
            }
        },
        Platform::Exception);
}

TEST_F(SceneLoading, AFailedChangeIsLoggedWithdrawsItsRequestAndEndsTheRun) {
    Platform::LogCapture log;
    // The splash fails once the reported progress passes 0.4. The manager scene alone brings it to
    // 0.5, so the change breaks while scenes are loading and after the entity has entered
    // PrepareToLoad.
    world.splash.FailAbove = 0.4f;
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return !world.kernel.Failures.empty(); }));
    EXPECT_FALSE(city.isMarkToLoad());
    EXPECT_FALSE(city.isCurrent());
    EXPECT_EQ(city.sceneState().Value, ESceneState::PrepareToLoad); // the state it reached
    // The loader has to end its run on a failure too. Otherwise it would refuse all later requests
    // as made during a change.
    EXPECT_FALSE(world.Loader().IsChanging());
    ASSERT_EQ(world.kernel.Failures.size(), 1u);
    // rfind with a start position of 0 can only match at the beginning, so this checks that the
    // message starts with the given text. The splash's own error follows it as the cause.
    EXPECT_EQ(world.kernel.Failures[0].rfind("[SceneLoaderSystem] Loading \"Location.City\" failed: ", 0), 0u);
    EXPECT_NE(world.kernel.Failures[0].find("[RecordingSplash] The view is gone"), std::string::npos);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    world.engine.loop.RunFrames(3);
    EXPECT_EQ(world.kernel.Failures.size(), 1u); // reported once

    // A negative limit switches the scripted failure off. The new request then starts from
    // PrepareToLoad, the state the failed run left behind, and still has to reach Loaded.
    world.splash.FailAbove = -1.0f;
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(city); }));
}

TEST_F(SceneLoading, ATargetDestroyedMidChangeFailsItAndIsNeverTakenForTheEntityThatReusesItsPlace) {
    Platform::LogCapture log;
    city.isMarkToLoad(true);
    world.engine.loop.RunFrames(3);
    ASSERT_TRUE(world.Loader().IsChanging());
    // Only the address is kept, for the comparison below. The city reference must not be used as
    // an entity once Destroy has run.
    SceneEntity* destroyed = &city;
    destroyed->Destroy();
    // Made while the change waits: it must not be the destroyed object come back.
    SceneEntity& forest = world.AddLocation("Location.Forest", "Forest", "Main");
    // The change still retains the destroyed entity, so its object cannot be handed out for a new
    // one. If it were, the loader would go on with the Forest in the City's place.
    EXPECT_NE(&forest, destroyed);

    ASSERT_TRUE(RunUntil([&] { return !world.kernel.Failures.empty(); }));
    EXPECT_FALSE(world.Loader().IsChanging());
    ASSERT_EQ(world.kernel.Failures.size(), 1u);
    EXPECT_EQ(world.kernel.Failures[0].rfind("[SceneLoaderSystem] Loading \"Location.City\" failed: ", 0), 0u)
        << world.kernel.Failures[0];
    // A mix-up would show in these three values, since a change sets the state, the current flag
    // and the instance on its target.
    EXPECT_EQ(forest.sceneState().Value, ESceneState::None);
    EXPECT_FALSE(forest.isCurrent());
    EXPECT_FALSE(forest.hasInstance());
    EXPECT_EQ(world.Scene().retainedEntitiesCount(), 0); // let go once the change failed

    // The failure must leave the loader free, so an ordinary request for the new entity goes
    // through.
    forest.isMarkToLoad(true);
    ASSERT_TRUE(RunUntil([&] { return Loaded(forest); }));
}

// The game quits while a change runs: the project's runner is disposed, then its container goes.
// The loader lets go of the scene entities its change holds before the runner empties the
// contexts, so they empty, and no entity outlives its context.
TEST(SceneLoadingTeardown, TheRunnersDisposeEndsAChangeUnderWayBeforeItEmptiesTheContexts) {
    // The runner needs a pause provider to be constructed. This one says the game is never paused
    // and ignores both commands.
    struct NoPause final : Ecs::Bootstrap::IPauseProvider {
        bool IsPaused() const override { return false; }
        void Pause() override {}
        void Resume() override {}
    };
    struct Case {
        const char* name;
        int frames; // after the Base was asked for, with the City current
        ESceneState city;
        ESceneState base;
    };
    // Frames of the change: 10 frame waits and 7 of the 660 ms, the City unloads; 3 frames later the
    // Base starts loading.
    const Case cases[] = {
        {"in the unload's frame waits", 3, ESceneState::PrepareToUnload, ESceneState::None},
        {"in the unload's real-time wait", 13, ESceneState::PrepareToUnload, ESceneState::None},
        {"just after the unload", 18, ESceneState::Unloaded, ESceneState::None},
        {"while the Base's scenes load", 25, ESceneState::Unloaded, ESceneState::PrepareToLoad},
    };
    // The frame counts fall into four stretches of the change: 3 is within the first 10, 13 is
    // before the unload at 17, 18 lies between 17 and 20, and 25 is past the start of loading but
    // before the end at 37.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is made before the world and so outlives it. Errors logged while the world is
        // taken down are still caught by the last check of the case.
        Platform::LogCapture log;
        auto world = std::make_unique<Support::Startup::SceneWorld>();
        SceneEntity& city = world->AddLocation("Location.City", "City", "Main");
        SceneEntity& base = world->AddLocation("Location.Base", "Base", "Main");
        city.isMarkToLoad(true);
        ASSERT_TRUE(world->RunUntil([&] { return city.isCurrent(); }));
        base.isMarkToLoad(true);
        world->engine.loop.RunFrames(c.frames);
        // The next three checks prove that the frame count landed in the intended stretch. If a
        // wait in the loader changes, they fail here and the case does not silently test another
        // stretch.
        ASSERT_TRUE(world->Loader().IsChanging());
        ASSERT_EQ(city.sceneState().Value, c.city);
        ASSERT_EQ(base.sceneState().Value, c.base);

        NoPause pause;
        // The runner gets the world's own contexts, the loader and the preload system. It is built
        // only so that its Dispose can be called; the frames themselves are run by the engine's
        // loop.
        Ecs::Bootstrap::MainBootstrap runner(
            {{"Project"},
             world->project.Resolve<::Contexts>().allContexts(),
             {&world->Loader(), &world->project.Resolve<Ecs::Scenes::ScenePreloadSystem>()},
             {},
             {},
             pause});
        runner.Dispose();
        EXPECT_FALSE(world->Loader().IsChanging());
        EXPECT_EQ(world->Scene().retainedEntitiesCount(), 0);
        EXPECT_EQ(world->Scene().count(), 0);

        // Nothing of the change resumes in a frame that still runs, nor reports a failure.
        world->engine.loop.RunFrames(30);
        EXPECT_TRUE(world->kernel.Failures.empty());
        EXPECT_EQ(world->engine.host.FindLoadedScene("Base"), nullptr);
        // Taking the world down here, before the log is read, brings the container's teardown into
        // the check for errors.
        world.reset();
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    }
}

} // namespace
