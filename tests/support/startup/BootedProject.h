#pragma once

// A project started as the game starts it, over content/: a first scene that only starts the
// project container, the shipped scenes and templates, and the container host. The new player's
// location is marked to load at once.

#include "creatures/views/GameTemplates.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "startup/project/ContainerHost.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/ScenesFromContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Support::Startup {

struct BootedProject : ::testing::Test {
    BootedProject() : BootedProject([](StartupEngine&) {}) {}
    // `before` prepares the engine (its preferences, its data folder) before anything starts.
    // `make` makes the installers of the locations' kinds, template records and chapters.
    // `populate` fills the location scenes as they load (their plans, say).
    // `animatedPlayer`: the player's model plays the content's clips, as the game's does.
    // `dataFolder`: a folder the test keeps across runs, so this start finds what an earlier run
    // saved there; empty for a fresh one.
    // `physics`: the world the locations are built in, which the project's sight lines ask; an empty
    // one when not given.
    explicit BootedProject(const std::function<void(StartupEngine&)>& before,
                           const Ecs::Scenes::LocationInstallerMaker& make = Ecs::Scenes::MakeLocationInstaller,
                           const Ecs::Scenes::LocationPopulator& populate = {}, bool animatedPlayer = false,
                           const std::filesystem::path& dataFolder = {},
                           Platform::Physics::PhysicsWorld* physics = nullptr)
        : engine(dataFolder) {
        before(engine);
        // The start scene's loader hands the template over; here it is given directly.
        containers.SetProjectTemplate(ProjectTemplate(engine, {}, physics));
        if (animatedPlayer) {
            const Ecs::Views::PlayerAnimation animation{
                engine.animations, engine.scheduler,
                std::make_shared<const Platform::Anim::AnimationTable>(Platform::Anim::AnimationTable::LoadFile(
                    (ScenesContentFolder() / "animation" / "clips.json").generic_string()))};
            RegisterScenesFromContent(engine, make, populate, &animation);
        } else {
            RegisterScenesFromContent(engine, make, populate);
        }
        engine.assets.RegisterScene("Boot", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
        engine.assets.LoadSceneAsync("Boot", Platform::Engine::ELoadSceneMode::Single);
        engine.loop.RunFrames(3);
        if (containers.Project() == nullptr) throw Platform::Exception("the project did not start");
    }

    Platform::Di::Container& Project() { return *containers.Project(); }
    SceneEntity& SceneOf(const std::string& location) {
        return **GetEntitiesWithLocation(Project().Resolve<SceneContext>(), Plan::LocationId(location)).begin();
    }
    // Frames until the location is current and loaded (at most 200); the callback runs after each.
    bool RunUntilCurrent(SceneEntity& entity, const std::function<void()>& afterFrame = {}) {
        for (int i = 0;
             i < 200 && !(entity.isCurrent() && entity.sceneState().Value == Zelk::Scenes::ESceneState::Loaded); ++i) {
            engine.loop.RunFrames(1);
            if (afterFrame) afterFrame();
        }
        return entity.isCurrent();
    }
    // The container of a loaded manager scene, nullptr when it is not loaded.
    Platform::Di::Container* ManagerContainer(const std::string& address = "Main") {
        Platform::Engine::Scene* scene = engine.host.FindLoadedScene(address);
        return scene != nullptr ? containers.SceneContainer(*scene) : nullptr;
    }

    // As the game saves before it quits: a forced pass, then the quit's frame.
    void SaveAndQuit() {
        Project().Resolve<Saves::ISaveBridge>().Save(true);
        EXPECT_FALSE(Project().Resolve<Saves::SaveDataServiceProcessor>().SkippedLastSave());
        engine.application.Quit();
        engine.loop.RunFrames(1);
    }

    StartupEngine engine;
    Ecs::Bootstrap::ContainerHost containers{engine.loop, engine.host};
};

} // namespace Support::Startup
