// The scene-state fan-out to the project's and the location containers' listeners, the splash's
// hiding on the loaded player and camera, the start mark of a location, and the frame waits.

#include "ecs/ContextsInstaller.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "startup/scenes/PlayerAndCameraLoadedHideSplashScreenSystem.h"
#include "startup/scenes/SceneMarkAsInitializedSystem.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "startup/scenes/TaskAwaiter.h"
#include "support/startup/SceneWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SceneStateTest {

namespace {

using Support::Startup::RecordingSceneStateListener;
using Zelk::Scenes::ESceneState;
using Zelk::Scenes::IOnSceneStateChangedListener;

// Bound into a location container, it makes that container's tear-down fail on purpose. Initialize
// does nothing, so the container still starts normally and the failure comes only when it is
// disposed.
class ThrowingDisposable final : public Platform::Di::IDisposable, public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    void Initialize() override {}
    void Dispose() override { throw Platform::Exception("[ThrowingDisposable] tear-down failed"); }
};

// Every listener appends its name to the one calls list, which is how the tests compare the order
// across the project's and the locations' listeners. Each listener also keeps its own Changes,
// with the state and location it was told.
struct SceneStateFanOut : ::testing::Test {
    // A location container with two listeners of its own, started as a scene's container starts.
    Platform::Di::Container& StartLocation(const std::string& name, RecordingSceneStateListener& first,
                                           RecordingSceneStateListener& second, bool failingTearDown = false) {
        // One listener is bound before LocalSceneStateChangedContainer and the other after it, so
        // the tests cover a listener on either side of that binding.
        Platform::Di::Container& child = world.project.CreateChild(name);
        if (failingTearDown) child.Bind<ThrowingDisposable>();
        child.BindInstance(first).As<IOnSceneStateChangedListener>();
        child.Bind<Zelk::Scenes::LocalSceneStateChangedContainer>();
        child.BindInstance(second).As<IOnSceneStateChangedListener>();
        child.Build();
        child.Kernel().Initialize();
        return child;
    }

    // The project's listeners are handed over directly, in the order they must be called, while
    // the location containers are reached through the project's registry. Each test makes the
    // system before it changes a state, so the change falls within what the system gathers.
    std::unique_ptr<Platform::Ecs::IReactiveSystem> FanOut() {
        return std::make_unique<Zelk::Scenes::GlobalSceneStateChangedSystem>(
            Zelk::Scenes::GlobalSceneStateChangedSystemNeeds{
                std::vector<IOnSceneStateChangedListener*>{&projectFirst, &projectSecond},
                world.project.Resolve<Zelk::Scenes::LocalSceneStateListeners>()},
            world.project.Resolve<Shared::SceneContextProvider>());
    }

    // Members are constructed in declaration order: time refers into world, and each listener
    // takes both time and calls, so these three must stay above the listeners.
    Support::Startup::SceneWorld world;
    std::vector<std::string> calls;
    const Platform::Engine::ITime& time = world.engine.time;
    RecordingSceneStateListener projectFirst{time, "project 1", calls};
    RecordingSceneStateListener projectSecond{time, "project 2", calls};
    RecordingSceneStateListener cityFirst{time, "city 1", calls};
    RecordingSceneStateListener citySecond{time, "city 2", calls};
    RecordingSceneStateListener baseOnly{time, "base", calls};
    // StartLocation needs two listeners, so this one fills the second place for Base. It is bound
    // like the others and its call is expected as well.
    RecordingSceneStateListener unused{time, "unused", calls};
};

TEST_F(SceneStateFanOut, EachChangeGoesToTheProjectsListenersThenToEachLocationContainerInOrder) {
    SceneEntity& city = world.AddLocation("Location.City", "City", "Main");
    // Made before either location container starts, so the containers have to be found through the
    // registry when Execute runs, not from a list taken at construction.
    auto fanOut = FanOut();
    StartLocation("City", cityFirst, citySecond);
    StartLocation("Base", baseOnly, unused);
    city.ReplaceSceneState(ESceneState::Loaded);
    fanOut->Execute();
    // The containers follow the order in which they were started, City before Base, and within a
    // container the listeners follow their binding order. Base hears the change too, although it
    // is City's state that changed.
    EXPECT_EQ(calls, (std::vector<std::string>{"project 1", "project 2", "city 1", "city 2", "base", "unused"}));
    ASSERT_EQ(cityFirst.Changes.size(), 1u);
    EXPECT_EQ(cityFirst.Changes[0].state, ESceneState::Loaded);
    EXPECT_EQ(cityFirst.Changes[0].location, "Location.City");

    // Delivered once: nothing changed since.
    calls.clear();
    fanOut->Execute();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SceneStateFanOut, ListenersReadTheStateAtTheTimeOfTheCall) {
    SceneEntity& city = world.AddLocation("Location.City", "City", "Main");
    auto fanOut = FanOut();
    city.ReplaceSceneState(ESceneState::PrepareToLoad);
    // The second replacement comes before the system has run, so both fall into a single Execute.
    // The listeners get one call carrying Loaded, and PrepareToLoad is not reported at all.
    city.ReplaceSceneState(ESceneState::Loaded);
    fanOut->Execute();
    ASSERT_EQ(projectFirst.Changes.size(), 1u);
    EXPECT_EQ(projectFirst.Changes[0].state, ESceneState::Loaded);
}

TEST_F(SceneStateFanOut, ALocationContainerHearsOnlyWhileItLivesAlsoWhenItsTearDownFails) {
    SceneEntity& city = world.AddLocation("Location.City", "City", "Main");
    auto fanOut = FanOut();
    auto& registry = world.project.Resolve<Zelk::Scenes::LocalSceneStateListeners>();
    Platform::Di::Container& location = StartLocation("City", cityFirst, citySecond, true);
    EXPECT_EQ(registry.Containers().size(), 1u);
    {
        Platform::LogCapture log; // the failed tear-down is logged
        // The exception from ThrowingDisposable must not leave DestroyChild, or the test would
        // fail here. The container must still drop out of the registry, since a later fan-out
        // would otherwise reach into a destroyed container.
        world.project.DestroyChild(location);
    }
    EXPECT_TRUE(registry.Containers().empty());
    city.ReplaceSceneState(ESceneState::PrepareToUnload);
    fanOut->Execute();
    // The listener itself outlives the container it was bound in, so an empty list shows that it
    // was not called, while the project's listener still hears the change.
    EXPECT_TRUE(cityFirst.Changes.empty());
    EXPECT_EQ(projectFirst.Changes.size(), 1u);
}

TEST_F(SceneStateFanOut, TheSameChangeSequenceReachesEveryListenerOnceAtMostAFrameLate) {
    SceneEntity& city = world.AddLocation("Location.City", "City", "Main");
    auto fanOut = FanOut();
    // The kernel now runs the system as part of its frames, next to the loader that changes the
    // states, instead of the test calling Execute.
    world.kernel.Systems.push_back(fanOut.get());
    city.isMarkToLoad(true);
    ASSERT_TRUE(world.RunUntil([&] { return city.isCurrent(); }));
    // The loop stops as soon as the location is current, which can be before the fan-out has seen
    // the last change. One more frame delivers it.
    world.engine.loop.RunFrames(1);
    std::vector<ESceneState> states;
    for (const auto& change : projectFirst.Changes) states.push_back(change.state);
    EXPECT_EQ(states, (std::vector<ESceneState>{ESceneState::PrepareToLoad, ESceneState::Loaded}));
    // The kernel holds a plain pointer and belongs to the fixture, which outlives the local
    // fanOut, so the system is taken out before it is destroyed.
    world.kernel.Systems.pop_back();
}

// The location's Game context and a splash that records the call.
struct SplashScene {
    SplashScene() {
        Ecs::Bootstrap::ContextsInstaller::InstallBindings(scene, "City");
        scene.BindInstance(splash);
        scene.Bind<Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem>();
        scene.Build();
        System(); // made with the container, as the runner makes it
    }
    GameContext& Game() { return scene.Resolve<GameContext>(); }
    Platform::Ecs::IReactiveSystem& System() {
        return scene.Resolve<Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem>();
    }
    // The flag is set before the behaviour is added, so the entity already says whether it is the
    // camera or the player at the moment it counts as shown.
    GameEntity* Shown(bool camera) {
        GameEntity* entity = Game().CreateEntity();
        if (camera)
            entity->isCamera(true);
        else
            entity->isPlayer(true);
        entity->AddBehaviour({});
        return entity;
    }

    // Declared before the container so that it is destroyed after it, because the container is
    // bound to this very object.
    Support::Startup::RecordingSplash splash;
    Platform::Di::Container scene{"City"};
};

// SplashScene is a plain struct, so the table test can make a new one for each row, while the
// other test uses the one this fixture inherits.
struct SplashHiding : ::testing::Test, SplashScene {};

TEST_F(SplashHiding, HidesOnlyOnceBothTheCameraAndThePlayerAreShownInAnyOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> frames; // per run, the entities shown (true: the camera)
        int loaded;
    };
    // In "camera then player" the first run sees only the camera and leaves the count at 0, and
    // the second adds the player and makes it 1. In "again after hiding" a second pair must not
    // raise it to 2.
    const std::vector<Case> cases{
        {"camera alone", {{true}}, 0},
        {"camera then player", {{true}, {false}}, 1},
        {"player then camera", {{false}, {true}}, 1},
        {"both in one frame", {{false, true}}, 1},
        {"again after hiding", {{true, false}, {true, false}}, 1},
    };
    for (const Case& c : cases) {
        // The system remembers what it saw in earlier runs, so each row needs its own scene and
        // its own splash.
        SplashScene fixture;
        for (const auto& frame : c.frames) {
            for (bool camera : frame) {
                fixture.Shown(camera);
            }
            fixture.System().Execute();
        }
        EXPECT_EQ(fixture.splash.Loaded, c.loaded) << c.name;
    }
}

// Two entities are shown here, yet nothing hides: the flags decide, not the number of views.
TEST_F(SplashHiding, AnEntityThatIsNeitherIsIgnored) {
    GameEntity* other = Game().CreateEntity();
    other->AddBehaviour({});
    Shown(true);
    System().Execute();
    EXPECT_EQ(splash.Loaded, 0);
}

TEST(SceneMarkAsInitialized, TurnsSavingOffAndSaysSo) {
    Support::Startup::SceneWorld world;
    // Switched on first, so that the false read afterwards can only come from the system.
    world.Shared().isSaveEnable(true);
    Platform::LogCapture log;
    auto system = world.project.Instantiate<Zelk::Scenes::SceneMarkAsInitializedSystem>();
    system->Initialize();
    EXPECT_FALSE(world.Shared().isSaveEnable());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("[SceneMarkAsInitializedSystem] Scene False"), std::string::npos)
        << log.Lines()[0].text;
}

TEST(TaskAwaiter, WaitForFramesResumesAfterThatManyFramesAndZeroAtOnce) {
    Support::Startup::StartupEngine engine;
    for (int frames : {0, -2, 1, 3}) {
        const std::int64_t start = engine.time.FrameCount();
        std::int64_t resumed = -1;
        // The coroutine reaches its captures through the lambda object, so the lambda has to be a
        // named local that outlives the task. Called on a temporary, it would resume with dangling
        // captures.
        auto wait = [&]() -> Platform::Tasks::Task<> {
            co_await Ecs::TaskAwaiter::WaitForFrames(engine.scheduler, frames);
            resumed = engine.time.FrameCount();
        };
        auto task = wait();
        if (frames <= 0) {
            EXPECT_TRUE(task.IsDone()) << frames;
            EXPECT_EQ(resumed, start);
        }
        // Five frames are more than the longest wait, so a late resumption would show. A wait of 3
        // begun at frame 10 must record 13, not 15, and a wait of -2 counts as 0.
        engine.loop.RunFrames(5);
        EXPECT_EQ(resumed, start + std::max(frames, 0)) << frames;
    }
}

TEST(TaskAwaiter, WaitInternetConnectionLooksAgainEvery100Milliseconds) {
    Support::Startup::StartupEngine engine;
    engine.network.Set(Platform::Engine::ENetworkReachability::None);
    auto task = Ecs::RemoteContent::Extensions::AsyncAwaitExtensions::WaitInternetConnection(
        Platform::Engine::AsyncHandleBase(), engine.scheduler, engine.network);
    engine.loop.RunFrames(3);
    EXPECT_FALSE(task.IsDone());
    // Carrier data counts as a connection, just as the local network does below.
    engine.network.Set(Platform::Engine::ENetworkReachability::Carrier);
    // At 100 ms a frame, the next look comes in the next frame.
    engine.loop.RunFrames(1);
    EXPECT_TRUE(task.IsDone());

    // With a connection already there, the task must be done on return, without a frame being run.
    engine.network.Set(Platform::Engine::ENetworkReachability::LocalNetwork);
    auto atOnce = Ecs::RemoteContent::Extensions::AsyncAwaitExtensions::WaitInternetConnection(
        Platform::Engine::AsyncHandleBase(), engine.scheduler, engine.network);
    EXPECT_TRUE(atOnce.IsDone());
}

} // namespace

} // namespace SceneStateTest
