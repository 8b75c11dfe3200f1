#pragma once

// A project container holding scene loading over the headless engine, without the rest of the
// project: the engine's services, the entity world, the context providers, a recording splash (or
// the game's splash screen over a cover kept across scene loads) and the scene-loading services.
// Systems run once a frame, after waiting tasks resumed, as the project runner runs them.

#include "ecs/ContextProviders.h"
#include "ecs/ContextsInstaller.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/di/Container.h"
#include "platform/engine/FrameLoop.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "startup/scenes/AsyncSceneWithProgressLoader.h"
#include "startup/scenes/SceneInterfaces.h"
#include "startup/scenes/SceneLoaderSystem.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "startup/scenes/SceneProviders.h"
#include "startup/scenes/SceneStateFanOut.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"
#include "startup/splash/SplashScreenTemplate.h"
#include "support/startup/FixedVersionProvider.h"
#include "support/startup/StartupEngine.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Support::Startup {

// Stands in for the splash screen: records the progress it is shown and the loaded calls.
class RecordingSplash final : public Zelk::Scenes::ISplashScreenProvider,
                              public Zelk::Scenes::ISplashScreen,
                              public Zelk::Scenes::ISceneProgressListener {
public:
    using Injection = Platform::Di::Injection<
        Platform::Di::Interfaces<Zelk::Scenes::ISplashScreenProvider, Zelk::Scenes::ISceneProgressListener>>;

    Zelk::Scenes::ISplashScreen& GetSplash() override { return *this; }
    void OnLoaded() override { ++Loaded; }
    void OnProgress(float value) override {
        Progress.push_back(value);
        if (FailAbove >= 0.0f && value > FailAbove) throw Platform::Exception("[RecordingSplash] The view is gone");
    }

    int Loaded = 0;
    std::vector<float> Progress;
    float FailAbove = -1.0f;
};

// Records every scene-state change it is told of: (frame, location, state).
class RecordingSceneStateListener final : public Zelk::Scenes::IOnSceneStateChangedListener {
public:
    struct Change {
        std::int64_t frame;
        std::string location;
        Zelk::Scenes::ESceneState state;
        bool operator==(const Change&) const = default;
    };

    RecordingSceneStateListener(const Platform::Engine::ITime& time, std::string name, std::vector<std::string>& calls)
        : _time(time), _name(std::move(name)), _calls(calls) {}

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override {
        Changes.push_back({_time.FrameCount(), scene.location().Name.ToString(), state});
        _calls.push_back(_name);
    }

    std::vector<Change> Changes;

private:
    const Platform::Engine::ITime& _time;
    std::string _name;
    std::vector<std::string>& _calls;
};

// Runs the given systems in every frame's tick.
class SystemsKernel final : public Platform::Engine::IFrameKernel {
public:
    void FixedTick() override {}
    // A failure ends the frame's tick and is kept, as the container host keeps the run's failure.
    void Tick() override {
        try {
            for (auto* tickable : Tickables) tickable->Tick();
            for (auto* system : Systems) system->Execute();
        } catch (const std::exception& error) {
            Failures.push_back(error.what());
        }
    }
    void LateTick() override {}
    void GuiRender() override {}

    std::vector<Platform::Ecs::IExecuteSystem*> Systems;
    std::vector<Platform::Di::ITickable*> Tickables;
    std::vector<std::string> Failures;
};

// The cover as the game's start scene holds it, kept across scene loads.
inline Zelk::SplashScreenBehaviour& AddSplashCover(StartupEngine& engine) {
    Platform::Engine::SceneObject& cover =
        engine.host.CreateObject(std::string(Zelk::SplashScreenTemplate::ObjectName));
    Zelk::SplashScreenBehaviour& view = Zelk::SplashScreenTemplate::Build(cover, engine.loop);
    cover.DontDestroyOnLoad();
    return view;
}

struct SceneWorld {
    enum class ESplash { Recording, Game };

    explicit SceneWorld(ESplash kind = ESplash::Recording) {
        Ecs::Bootstrap::EngineBindingsInstaller(engine.Services()).InstallBindings(project);
        Ecs::Bootstrap::ContextsInstaller::InstallBindings(project, "Project");
        project.Bind<Shared::SharedContextProvider>();
        project.Bind<Shared::SceneContextProvider>();
        project.Bind<Zelk::Scenes::LocalSceneStateListeners>();
        if (kind == ESplash::Game) {
            project.Bind<Zelk::Scenes::GlobalSceneStateChangedSystem>();
        } else {
            project.BindInstance(splash);
        }
        project.Bind<Zelk::Scenes::SceneProgressProvider>();
        project.Bind<Ecs::Scenes::AsyncSceneWithProgressLoader>();
        project.Bind<Ecs::Scenes::SceneLoaderSystem>();
        project.Bind<Ecs::Scenes::ScenePreloadSystem>();
        if (kind == ESplash::Game) {
            // In the scenes installer's order, the view taken from the loaded scene objects.
            AddSplashCover(engine);
            project.Bind<FixedVersionProvider>();
            project.Bind<Zelk::SplashScreenController>();
            project.Bind<Ui::Windows::GdprPanel>();
            project.Bind<Zelk::LoadedSplashScreen>();
            project.Bind<Zelk::SplashScreenProvider>();
        }
        project.Build();
        if (kind == ESplash::Game) {
            project.Resolve<Zelk::SplashScreenController>().Initialize();
            kernel.Systems.push_back(&project.Resolve<Zelk::Scenes::GlobalSceneStateChangedSystem>());
        }
        kernel.Systems.push_back(&Loader());
        kernel.Tickables.push_back(&Loader());
        kernel.Systems.push_back(&project.Resolve<Ecs::Scenes::ScenePreloadSystem>());
        engine.loop.AddKernel(kernel);
    }
    ~SceneWorld() { engine.loop.RemoveKernel(kernel); }

    // A location with its manager and location scenes, each registered with the asset system.
    SceneEntity& AddLocation(const std::string& location, const std::string& scene, const std::string& manager) {
        for (const std::string& address : {scene, manager}) {
            if (!engine.assets.HasScene(address)) {
                engine.assets.RegisterScene(address, {{}, [address](Platform::Engine::Scene& loaded) {
                                                          loaded.CreateObject(address + "Root");
                                                      }});
            }
        }
        SceneEntity& entity = *Scene().CreateEntity();
        entity.AddLocation(Plan::LocationId(location));
        entity.AddSceneEntry(Zelk::Scenes::SceneId(scene), manager);
        entity.AddSceneState(Zelk::Scenes::ESceneState::None);
        return entity;
    }

    SceneContext& Scene() { return project.Resolve<SceneContext>(); }
    SharedContext& Shared() { return project.Resolve<SharedContext>(); }
    Ecs::Scenes::SceneLoaderSystem& Loader() { return project.Resolve<Ecs::Scenes::SceneLoaderSystem>(); }
    Ecs::Scenes::AsyncSceneWithProgressLoader& SceneLoader() {
        return project.Resolve<Ecs::Scenes::AsyncSceneWithProgressLoader>();
    }

    // Runs frames until the condition holds; false when it did not within the limit.
    template <typename F>
    bool RunUntil(F condition, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            engine.loop.RunFrames(1);
        }
        return condition();
    }

    StartupEngine engine;
    RecordingSplash splash;
    Platform::Di::Container project{"Project"};
    SystemsKernel kernel;
};

} // namespace Support::Startup
