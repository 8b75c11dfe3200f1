// Scene loading over the headless engine, compiled once for every test program that loads scenes
// without the rest of the project.

#include "support/startup/SceneWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/ContextsInstaller.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "startup/scenes/AsyncSceneWithProgressLoader.h"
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
#include "support/startup/ImmediateConsent.h"

#include <exception>
#include <utility>

namespace Support::Startup {

// The value is stored before the check, so Progress also holds the one that made it throw. With
// FailAbove at 0.5, a value of 0.5 passes and 0.6 is recorded and then throws; a negative
// FailAbove, the default, turns the throwing off.
void RecordingSplash::OnProgress(float value) {
    Progress.push_back(value);
    if (FailAbove >= 0.0f && value > FailAbove) throw Platform::Exception("[RecordingSplash] The view is gone");
}

RecordingSceneStateListener::RecordingSceneStateListener(const Platform::Engine::ITime& time, std::string name,
                                                         std::vector<std::string>& calls)
    : _time(time), _name(std::move(name)), _calls(calls) {}

void RecordingSceneStateListener::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    Changes.push_back({_time.FrameCount(), scene.location().Name.ToString(), state});
    // The list belongs to the caller and can be shared by several listeners, so the names in it
    // show the order in which they were told. It has to outlive each listener, as does the clock.
    _calls.push_back(_name);
}

// Tickables go before systems. The first exception skips everything after it in this tick, in both
// lists, and the next tick starts again from the first tickable.
void SystemsKernel::Tick() {
    try {
        for (auto* tickable : Tickables) tickable->Tick();
        for (auto* system : Systems) system->Execute();
    } catch (const std::exception& error) {
        Failures.push_back(error.what());
    }
}

Zelk::SplashScreenBehaviour& AddSplashCover(StartupEngine& engine) {
    Platform::Engine::SceneObject& cover =
        engine.host.CreateObject(std::string(Zelk::SplashScreenTemplate::ObjectName));
    Zelk::SplashScreenBehaviour& view = Zelk::SplashScreenTemplate::Build(cover, engine.loop);
    // Without this the cover would go away with the scene it was made in once another scene is
    // loaded in its place.
    cover.DontDestroyOnLoad();
    return view;
}

// The order matters: all bindings first, then Build, then the resolving of what the kernel runs,
// and the kernel joins the loop last, when its lists are complete. The kernel holds plain pointers
// to objects resolved from the container.
SceneWorld::SceneWorld(ESplash kind) {
    Ecs::Bootstrap::EngineBindingsInstaller(engine.Services()).InstallBindings(project);
    Ecs::Bootstrap::ContextsInstaller::InstallBindings(project, "Project");
    project.Bind<Shared::SharedContextProvider>();
    project.Bind<Shared::SceneContextProvider>();
    project.Bind<Zelk::Scenes::LocalSceneStateListeners>();
    // The two kinds differ here and below: the recording splash is bound as the member a test can
    // inspect, while the game kind binds the global state system now and the real splash classes
    // after the loading services.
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
        project.Bind<Support::Startup::ImmediateConsent>();
        project.Bind<Zelk::LoadedSplashScreen>();
        project.Bind<Zelk::SplashScreenProvider>();
    }
    project.Build();
    if (kind == ESplash::Game) {
        // Called by hand, as nothing in this kernel initialises what the container holds; it
        // happens before the first frame the kernel takes part in.
        project.Resolve<Zelk::SplashScreenController>().Initialize();
        // Pushed first, so in each frame it executes before the loader and the preload system.
        kernel.Systems.push_back(&project.Resolve<Zelk::Scenes::GlobalSceneStateChangedSystem>());
    }
    // The loader stands in both lists: its Tick comes ahead of every system's Execute, and its own
    // Execute ahead of the preload system's.
    kernel.Systems.push_back(&Loader());
    kernel.Tickables.push_back(&Loader());
    kernel.Systems.push_back(&project.Resolve<Ecs::Scenes::ScenePreloadSystem>());
    engine.loop.AddKernel(kernel);
}

// The loop must let go of the kernel before the members are destroyed, because the kernel goes
// first of them and the engine with its loop last.
SceneWorld::~SceneWorld() { engine.loop.RemoveKernel(kernel); }

SceneEntity& SceneWorld::AddLocation(const std::string& location, const std::string& scene,
                                     const std::string& manager) {
    for (const std::string& address : {scene, manager}) {
        // An address that is already registered keeps its scene, so two locations can share one
        // manager, and a test can register its own scene beforehand. A new scene gets a single
        // object, for example "CampRoot" for the address "Camp". The lambda captures the address
        // by value because it runs later, at loading, when the loop variable is gone.
        if (!engine.assets.HasScene(address)) {
            engine.assets.RegisterScene(
                address, {{}, [address](Platform::Engine::Scene& loaded) { loaded.CreateObject(address + "Root"); }});
        }
    }
    SceneEntity& entity = *Scene().CreateEntity();
    entity.AddLocation(Plan::LocationId(location));
    entity.AddSceneEntry(Zelk::Scenes::SceneId(scene), manager);
    // The entity starts with no scene loaded; adding a location only describes it and starts no
    // loading.
    entity.AddSceneState(Zelk::Scenes::ESceneState::None);
    return entity;
}

SceneContext& SceneWorld::Scene() { return project.Resolve<SceneContext>(); }
SharedContext& SceneWorld::Shared() { return project.Resolve<SharedContext>(); }
Ecs::Scenes::SceneLoaderSystem& SceneWorld::Loader() { return project.Resolve<Ecs::Scenes::SceneLoaderSystem>(); }
Ecs::Scenes::AsyncSceneWithProgressLoader& SceneWorld::SceneLoader() {
    return project.Resolve<Ecs::Scenes::AsyncSceneWithProgressLoader>();
}

} // namespace Support::Startup
