// The game's scenes from content: marking a location loads its manager and location scenes over
// frames, the manager's container is built and runs, and the splash screen shows the progress and
// goes once the location's player and camera are shown. A later change unloads that pair first,
// with the cover shown again.

#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "startup/project/ContainerHost.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashState.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ui::ESplashState;
using Zelk::Scenes::ESceneState;

struct SceneFlow : Support::Startup::BootedProject {
    SceneFlow() {
        Project().Bus().Subscribe<Ui::OnSplashStateChangedSignal>(
            [this](const Ui::OnSplashStateChangedSignal& signal) { splashStates.push_back(signal.State); });
    }

    Zelk::SplashScreenBehaviour& Cover() { return Project().Resolve<Zelk::LoadedSplashScreen>().View(); }
    bool CoverShown() { return Cover().Owner().ActiveInHierarchy(); }
    // Also records each new progress the cover is given, once a frame.
    bool RunUntilCurrent(SceneEntity& entity) {
        return BootedProject::RunUntilCurrent(entity, [this] {
            const float value = Cover().TargetProgress();
            if (progress.empty() || progress.back() != value) progress.push_back(value);
        });
    }
    // The cover's fade out: 0.75 s of delay and 1 s of fade, at 0.1 s a frame.
    void RunUntilHidden() { engine.loop.RunFrames(20); }
    Platform::Di::Container* Manager() { return ManagerContainer(); }
    // The main camera's entity the location's container made at its start.
    static GameEntity* MainCamera(Platform::Di::Container& location) {
        for (GameEntity* entity : location.Resolve<GameContext>().GetEntities()) {
            if (entity->hasPrefab() && entity->prefab().Name == "CameraMain") return entity;
        }
        return nullptr;
    }
    // The view binding gives the location's own camera and player their views from the templates.
    bool RunUntilShown(Platform::Di::Container& location) {
        GameContext& game = location.Resolve<GameContext>();
        const auto shown = [&game] {
            GameEntity* camera = game.cameraEntity();
            GameEntity* player = game.playerEntity();
            return camera != nullptr && player != nullptr && camera->hasBehaviour() && player->hasBehaviour();
        };
        for (int i = 0; i < 20 && !shown(); ++i) engine.loop.RunFrames(1);
        return shown();
    }

    std::vector<ESplashState> splashStates;
    std::vector<float> progress;
};

TEST_F(SceneFlow, EveryShippedLocationOfTheSceneListHasASceneEntity) {
    ASSERT_NE(containers.Project(), nullptr);
    auto& scene = Project().Resolve<SceneContext>();
    EXPECT_EQ(scene.count(), 9); // Mountain's scene is not in the list
    EXPECT_EQ(SceneOf("Location.House").sceneEntry().Manager, "Main");
    EXPECT_EQ(SceneOf("Location.City").sceneEntry().Manager, "Main");
    EXPECT_EQ(SceneOf("Location.MapWorld").sceneEntry().Manager, "MapManager");
    // A location without a scene is refused by name, not read past the end of the empty set.
    EXPECT_THROW(SceneOf("Location.Mountain"), Platform::Exception);
}

// Scene loading asks the device whether it is online; the camera kit reads the input.
TEST_F(SceneFlow, TheProjectHoldsTheEnginesNetworkStatusAndInput) {
    EXPECT_EQ(&Project().Resolve<Platform::Engine::INetworkStatus>(), &engine.network);
    auto& input = Project().Resolve<Behaviours::HeadlessInput>();
    EXPECT_EQ(&Project().Resolve<Behaviours::IInput>(), &input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SceneFlow, MarkingALocationLoadsItsPairAndBuildsTheManagersContainerAndTheSplashGoes) {
    // Shown from the start, at once and without signals.
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(splashStates.empty());

    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    ASSERT_NE(engine.host.FindLoadedScene("City"), nullptr);
    Platform::Di::Container* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Kernel().IsInitialized());
    EXPECT_EQ(manager->Parent(), &Project());
    EXPECT_EQ(Project().Resolve<Zelk::Scenes::LocalSceneStateListeners>().Containers().size(), 1u);
    // The manager scene's load takes the progress to a half, the location scene's to the whole.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_LT(progress.front(), 0.5f);
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // A gameplay location keeps the cover until its player and camera are shown.
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(splashStates.empty());

    ASSERT_TRUE(RunUntilShown(*manager));
    engine.loop.RunFrames(1);
    EXPECT_EQ(splashStates, (std::vector<ESplashState>{ESplashState::HideBegin}));
    RunUntilHidden();
    EXPECT_EQ(splashStates, (std::vector<ESplashState>{ESplashState::HideBegin, ESplashState::HideEnd}));
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(SceneFlow, ALaterChangeUnloadsThePreviousPairAndStartsTheNewLocationsContainer) {
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    ASSERT_TRUE(RunUntilShown(*Manager()));
    RunUntilHidden();
    splashStates.clear();

    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    engine.loop.RunFrames(12);
    EXPECT_EQ(city.sceneState().Value, ESceneState::PrepareToUnload);
    // Leaving the location shows the cover again.
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(splashStates, (std::vector<ESplashState>{ESplashState::ShowBegin, ESplashState::ShowEnd}));
    progress.clear();
    ASSERT_TRUE(RunUntilCurrent(base));
    EXPECT_FALSE(city.isCurrent());
    EXPECT_EQ(city.sceneState().Value, ESceneState::Unloaded);
    EXPECT_EQ(engine.host.FindLoadedScene("City"), nullptr);
    ASSERT_NE(engine.host.FindLoadedScene("Base"), nullptr);
    Platform::Di::Container* second = Manager();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Kernel().IsInitialized());
    // A fresh entity world with its own main camera.
    ASSERT_NE(MainCamera(*second), nullptr);
    // The first location's listeners left with its container.
    EXPECT_EQ(Project().Resolve<Zelk::Scenes::LocalSceneStateListeners>().Containers().size(), 1u);

    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    ASSERT_TRUE(RunUntilShown(*second));
    RunUntilHidden();
    EXPECT_EQ(splashStates.back(), ESplashState::HideEnd);
    EXPECT_FALSE(CoverShown());
    auto& shared = Project().Resolve<SharedContext>();
    EXPECT_EQ(shared.scene().Current, Zelk::Scenes::SceneId("Base"));
    EXPECT_EQ(containers.ExitCode(), 0);
}

// Each location's theme is heard on the audio device once its scene is loaded, the next location's
// when the player moves on: the scene's theme system, the project's music and the audio device.
TEST_F(SceneFlow, EachLoadedLocationsThemeIsHeard) {
    const auto themesHeard = [this] {
        std::vector<std::string> themes;
        for (const auto& event : Project().Resolve<Platform::Audio::AudioEngine>().Events()) {
            if (event.kind == Platform::Audio::EAudioEvent::Started && event.clip) themes.push_back(event.clip->name);
        }
        return themes;
    };
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    engine.loop.RunFrames(5);
    EXPECT_EQ(themesHeard(), (std::vector<std::string>{"Theme.City"}));

    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(base));
    engine.loop.RunFrames(5);
    EXPECT_EQ(themesHeard(), (std::vector<std::string>{"Theme.City", "Theme.Base"}));
}

// The tree tasks' values are the current location's: its provider fills them as its container
// starts, the left location's dispose empties them, and the next location's fills them again.
TEST_F(SceneFlow, TheTreeValuesFollowTheLocationThatIsUp) {
    const auto& values = Project().Resolve<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies>();
    EXPECT_EQ(values.Umpire, nullptr) << "no location is up yet";
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(values.Umpire, &Manager()->Resolve<UmpireContext>());
    EXPECT_NE(values.AttackWithMagazine, nullptr);
    EXPECT_NE(values.VisualEffectsSettings, nullptr);
    EXPECT_NE(values.ProjectileDatabase, nullptr);

    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    bool emptied = false;
    ASSERT_TRUE(BootedProject::RunUntilCurrent(base, [&] { emptied = emptied || values.Umpire == nullptr; }));
    EXPECT_TRUE(emptied) << "the City's dispose let its values go";
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(values.Umpire, &Manager()->Resolve<UmpireContext>());
    EXPECT_NE(values.AttackWithMagazine, nullptr);
    EXPECT_EQ(containers.ExitCode(), 0);
}

// A change that fails on its way is an unhandled error of the project container: a strict loop (as
// tests run) fails the frame with it; the game counts it and goes on, its start not ended.
TEST_F(SceneFlow, AFailedChangeIsAnUnhandledErrorAndTheGameGoesOn) {
    // A location without its scene entry can't be loaded: the change fails on its way.
    SceneOf("Location.City").RemoveSceneEntry();
    SceneOf("Location.City").isMarkToLoad(true);
    EXPECT_THROW(engine.loop.RunFrames(40), Platform::Engine::UnhandledErrorException);
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 1);

    engine.loop.IsStrict(false);
    Platform::LogCapture capture;
    EXPECT_EQ(engine.loop.RunFrames(40), 40);
    EXPECT_GE(engine.loop.UnhandledErrorCount(), 1);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Exception),
              static_cast<std::size_t>(engine.loop.UnhandledErrorCount() - 1));
    EXPECT_EQ(containers.ExitCode(), 0);
    EXPECT_FALSE(engine.application.IsQuitRequested());
    EXPECT_FALSE(SceneOf("Location.City").isMarkToLoad());
}

// The game quits while it leaves the City, letting go of its containers as a quit does (the scenes'
// newest first, then the project): the project's dispose finds the change under way let go of its
// scene entities, so the Scene context empties, and no context is left holding anything.
TEST_F(SceneFlow, TheProjectsDisposeWhileAChangeRunsEmptiesTheSceneContext) {
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    SceneOf("Location.Base").isMarkToLoad(true);
    engine.loop.RunFrames(12);
    ASSERT_EQ(city.sceneState().Value, ESceneState::PrepareToUnload);

    SceneContext& scenes = Project().Resolve<SceneContext>();
    Platform::LogCapture capture;
    for (std::size_t i = engine.host.SceneCount(); i-- > 0;) {
        if (Platform::Di::Container* scene = containers.SceneContainer(engine.host.SceneAt(i)))
            scene->Kernel().Dispose();
    }
    Project().Kernel().Dispose();
    EXPECT_EQ(scenes.retainedEntitiesCount(), 0);
    EXPECT_EQ(scenes.count(), 0);
    for (const auto& line : capture.Lines()) EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;
}

} // namespace
