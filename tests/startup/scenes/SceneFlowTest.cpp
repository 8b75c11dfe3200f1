// The game's scenes from content: marking a location loads its manager and location scenes over
// frames, the manager's container is built and runs, and the splash goes once the location's player
// and camera are shown. A later change unloads that pair first.

#include "ecs/Game/GameContext.h"
#include "ecs/Scene/SceneContext.h"
#include "startup/project/ContainerHost.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/ScenesFromContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Zelk::Scenes::ESceneState;

struct SceneFlow : ::testing::Test {
    SceneFlow() {
        // The start scene's loader hands the template over; here it is given directly.
        containers.SetProjectTemplate(Support::Startup::ProjectTemplate(engine));
        Support::Startup::RegisterScenesFromContent(engine);
        // The first scene only starts the project container.
        engine.assets.RegisterScene("Boot", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
        engine.assets.LoadSceneAsync("Boot", Platform::Engine::ELoadSceneMode::Single);
        engine.loop.RunFrames(3);
        if (containers.Project() == nullptr) throw Platform::Exception("the project did not start");
    }

    Platform::Di::Container& Project() { return *containers.Project(); }
    SceneEntity& SceneOf(const std::string& location) {
        return **GetEntitiesWithLocation(Project().Resolve<SceneContext>(), Plan::LocationId(location)).begin();
    }
    Support::Startup::RecordingSplash& Splash() { return Project().Resolve<Support::Startup::RecordingSplash>(); }
    bool RunUntilCurrent(SceneEntity& entity) {
        for (int i = 0; i < 200 && !(entity.isCurrent() && entity.sceneState().Value == ESceneState::Loaded); ++i) {
            engine.loop.RunFrames(1);
        }
        return entity.isCurrent();
    }
    Platform::Di::Container* Manager() {
        Platform::Engine::Scene* main = engine.host.FindLoadedScene("Main");
        return main != nullptr ? containers.SceneContainer(*main) : nullptr;
    }
    // The main camera's entity the location's container made at its start.
    static GameEntity* MainCamera(Platform::Di::Container& location) {
        for (GameEntity* entity : location.Resolve<GameContext>().GetEntities()) {
            if (entity->hasPrefab() && entity->prefab().Name == "CameraMain") return entity;
        }
        return nullptr;
    }
    // The view binding's part: the location's camera and player get their views.
    void ShowPlayerAndCamera(Platform::Di::Container& location) {
        GameContext& game = location.Resolve<GameContext>();
        GameEntity* camera = MainCamera(location);
        ASSERT_NE(camera, nullptr);
        camera->isCamera(true);
        camera->AddBehaviour({});
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddBehaviour({});
    }

    Support::Startup::StartupEngine engine;
    Ecs::Bootstrap::ContainerHost containers{engine.loop, engine.host};
};

TEST_F(SceneFlow, EveryShippedLocationOfTheSceneListHasASceneEntity) {
    ASSERT_NE(containers.Project(), nullptr);
    auto& scene = Project().Resolve<SceneContext>();
    EXPECT_EQ(scene.count(), 4); // Mountain's scene is not in the list
    EXPECT_EQ(SceneOf("Location.City").sceneEntry().Manager, "Main");
    EXPECT_EQ(SceneOf("Location.MapWorld").sceneEntry().Manager, "MapManager");
}

TEST_F(SceneFlow, MarkingALocationLoadsItsPairAndBuildsTheManagersContainerAndTheSplashGoes) {
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    ASSERT_NE(engine.host.FindLoadedScene("City"), nullptr);
    Platform::Di::Container* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Kernel().IsInitialized());
    EXPECT_EQ(manager->Parent(), &Project());
    EXPECT_EQ(Project().Resolve<Zelk::Scenes::LocalSceneStateListeners>().Containers().size(), 1u);
    EXPECT_EQ(Splash().Loaded, 0);

    ShowPlayerAndCamera(*manager);
    engine.loop.RunFrames(1);
    EXPECT_EQ(Splash().Loaded, 1);
    EXPECT_FLOAT_EQ(Splash().Progress.back(), 1.0f);
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(SceneFlow, ALaterChangeUnloadsThePreviousPairAndStartsTheNewLocationsContainer) {
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    ShowPlayerAndCamera(*Manager());
    engine.loop.RunFrames(1);

    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    engine.loop.RunFrames(12);
    EXPECT_EQ(city.sceneState().Value, ESceneState::PrepareToUnload);
    ASSERT_TRUE(RunUntilCurrent(base));
    EXPECT_FALSE(city.isCurrent());
    EXPECT_EQ(city.sceneState().Value, ESceneState::Unloaded);
    EXPECT_EQ(engine.host.FindLoadedScene("City"), nullptr);
    ASSERT_NE(engine.host.FindLoadedScene("Base"), nullptr);
    Platform::Di::Container* second = Manager();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Kernel().IsInitialized());
    // A fresh entity world: its camera has no view yet.
    ASSERT_NE(MainCamera(*second), nullptr);
    EXPECT_FALSE(MainCamera(*second)->hasBehaviour());
    // The first location's listeners left with its container.
    EXPECT_EQ(Project().Resolve<Zelk::Scenes::LocalSceneStateListeners>().Containers().size(), 1u);

    ShowPlayerAndCamera(*second);
    engine.loop.RunFrames(1);
    EXPECT_EQ(Splash().Loaded, 2);
    auto& shared = Project().Resolve<SharedContext>();
    EXPECT_EQ(shared.scene().Current, Zelk::Scenes::SceneId("Base"));
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(SceneFlow, AFailedChangeEndsTheRunWithANonZeroExitCode) {
    Splash().FailAbove = 0.4f;
    SceneOf("Location.City").isMarkToLoad(true);
    engine.loop.RunFrames(40);
    EXPECT_EQ(containers.ExitCode(), 1);
    EXPECT_FALSE(SceneOf("Location.City").isMarkToLoad());
}

} // namespace
