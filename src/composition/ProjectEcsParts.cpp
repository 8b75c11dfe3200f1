#include "composition/ProjectEcsParts.h"

#include "core/views/DefaultParentBehaviour.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/ContextsInstaller.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"
#include "services/analytics/DebugConsole.h"
#include "startup/MainBootstrap.h"

namespace Ecs::Installers {

void ProjectEcsWorldInstaller::Install(Platform::Di::Container& container) {
    auto& application = container.Resolve<Platform::Engine::IApplication>();
    application.VSyncCount(0);
    // The screen never dims or sleeps while the game runs.
    application.SleepTimeout(-1);
    Bootstrap::ContextsInstaller::InstallBindings(container, container.Name());
    // One open command batch for the whole run: every scene's Command context reaches it here.
    container.Bind<Handlers::CommandBatchState>();
    // The debug overlay's hooks, one pair for the whole run.
    container.Bind<Zelk::Analytics::DebugConsole>();
    container.Bind<Bootstrap::MainBootstrap>()
        .InterfacesOnly()
        .WithArguments(Bootstrap::NameContainer{container.Name()})
        .NonLazy();
}

void ProjectParentInstaller::Install(Platform::Di::Container& container) {
    Platform::Engine::SceneObject& project = container.Resolve<Platform::Engine::SceneHost>().CreateObject(ObjectName);
    project.AddBehaviour<Views::DefaultParentBehaviour>();
    project.DontDestroyOnLoad();
    container.BindInstance(project).NonLazy();
}

} // namespace Ecs::Installers
