// The splash screen joined to scene loading: shown at start, it shows a location change's progress,
// hides once the loaded location's player and camera views are linked (the map: once it has
// loaded), and shows again when the location is left.

#include "ecs/ContextsInstaller.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/di/Container.h"
#include "platform/ecs/Systems.h"
#include "startup/scenes/PlayerAndCameraLoadedHideSplashScreenSystem.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "startup/splash/SplashState.h"
#include "support/startup/SceneWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Support::Startup::SceneWorld;
using Ui::ESplashState;
using Zelk::Scenes::ESceneState;

struct SplashLoading : ::testing::Test {
    SplashLoading() {
        world.project.Bus().Subscribe<Ui::OnSplashStateChangedSignal>(
            [this](const Ui::OnSplashStateChangedSignal& signal) { states.push_back(signal.State); });
    }

    Zelk::SplashScreenBehaviour& Cover() { return world.project.Resolve<Zelk::LoadedSplashScreen>().View(); }
    bool CoverShown() { return Cover().Owner().ActiveInHierarchy(); }

    // Runs the change to its end, recording each new progress the cover is given, once a frame.
    bool Load(SceneEntity& location) {
        location.isMarkToLoad(true);
        return world.RunUntil([&] {
            const float value = Cover().TargetProgress();
            if (progress.empty() || progress.back() != value) progress.push_back(value);
            return location.isCurrent() && location.sceneState().Value == ESceneState::Loaded;
        });
    }

    // The loaded location's container, as its manager scene starts it, with the system that waits
    // for its player and camera.
    Platform::Di::Container& StartLocation(const char* name) {
        Platform::Di::Container& location = world.project.CreateChild(name);
        Ecs::Bootstrap::ContextsInstaller::InstallBindings(location, name);
        location.Bind<Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem>();
        location.Build();
        hider = &location.Resolve<Zelk::Scenes::PlayerAndCameraLoadedHideSplashScreenSystem>();
        world.kernel.Systems.push_back(hider);
        return location;
    }
    // The view binding's part: a flagged Game entity gets its view.
    static void Show(Platform::Di::Container& location, bool camera) {
        GameEntity* entity = location.Resolve<GameContext>().CreateEntity();
        if (camera) {
            entity->isCamera(true);
        } else {
            entity->isPlayer(true);
        }
        entity->AddBehaviour({});
    }
    // The fade out: 0.75 s of delay and 1 s of fade, at 0.1 s a frame.
    void RunUntilHidden() { world.engine.loop.RunFrames(20); }

    SceneWorld world{SceneWorld::ESplash::Game};
    SceneEntity& city = world.AddLocation("Location.City", "City", "Main");
    SceneEntity& base = world.AddLocation("Location.Base", "Base", "Main");
    std::vector<ESplashState> states;
    std::vector<float> progress;
    Platform::Ecs::IExecuteSystem* hider = nullptr;

    ~SplashLoading() override {
        auto& systems = world.kernel.Systems;
        systems.erase(std::remove(systems.begin(), systems.end(), hider), systems.end());
    }
};

TEST_F(SplashLoading, ShownAtStartItShowsTheProgressOfTheFirstChangeFromNoneToAHalfToTheWhole) {
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(states.empty()); // shown at once, without signals
    world.engine.assets.DefaultFrames(3);
    ASSERT_TRUE(Load(city));
    ASSERT_GE(progress.size(), 5u);
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float v) { return v > 0.0f && v < 0.5f; }));
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float v) { return v > 0.5f && v < 1.0f; }));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The shown value follows the target frame by frame.
    world.engine.loop.RunFrames(20);
    EXPECT_GT(Cover().CurrentProgress(), 0.99f);
    // A gameplay location keeps the cover until its player and camera are shown.
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(states.empty());
}

TEST_F(SplashLoading, HidesOnlyOnceTheLoadedLocationsPlayerAndCameraViewsAreLinked) {
    ASSERT_TRUE(Load(city));
    Platform::Di::Container& location = StartLocation("City");
    Show(location, true);
    world.engine.loop.RunFrames(2);
    EXPECT_TRUE(states.empty()); // the camera alone

    Show(location, false);
    world.engine.loop.RunFrames(1);
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::HideBegin}));
    EXPECT_TRUE(CoverShown()); // fading out
    RunUntilHidden();
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::HideBegin, ESplashState::HideEnd}));
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(world.kernel.Failures.empty());
}

TEST_F(SplashLoading, LeavingALocationShowsTheCoverAndTheNextChangesProgressFromNone) {
    ASSERT_TRUE(Load(city));
    Platform::Di::Container& first = StartLocation("City");
    Show(first, true);
    Show(first, false);
    world.engine.loop.RunFrames(1);
    RunUntilHidden();
    ASSERT_FALSE(CoverShown());
    states.clear();
    progress.clear();

    base.isMarkToLoad(true);
    world.engine.loop.RunFrames(2); // the loader starts the change, the fan-out tells the cover
    EXPECT_EQ(city.sceneState().Value, ESceneState::PrepareToUnload);
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::ShowBegin}));
    EXPECT_TRUE(CoverShown());
    EXPECT_FLOAT_EQ(Cover().TargetProgress(), 0.0f);
    world.engine.loop.RunFrames(10);
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::ShowBegin, ESplashState::ShowEnd}));

    ASSERT_TRUE(Load(base));
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(world.kernel.Failures.empty());
}

TEST_F(SplashLoading, TheMapHidesTheCoverAsSoonAsItHasLoaded) {
    SceneEntity& map = world.AddLocation("Location.MapWorld", "MapWorld", "MapManager");
    ASSERT_TRUE(Load(map));
    world.engine.loop.RunFrames(1); // the fan-out tells the controller
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::HideBegin}));
    RunUntilHidden();
    EXPECT_FALSE(CoverShown());
}

} // namespace
