#include "composition/ProjectEcsParts.h"

#include "ai/navigation/AgentPath.h"
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/navigation/RaycastPathModifier.h"
#include "core/views/DefaultParentBehaviour.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/ContextsInstaller.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"
#include "platform/nav/ActiveNavigation.h"
#include "progression/quests/PendingQuests.h"
#include "services/analytics/DebugConsole.h"
#include "services/localization/tags/QuestInfoBbFormatter.h"
#include "startup/MainBootstrap.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "world/map/ui/results/LocationResultRoles.h"
#include "world/results/LocationResultSources.h"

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
    // Walking for the whole run: the location's path-finding service (set by its owner), the
    // shared query and modifier state, and the pool of path requests, which may outlive a location.
    container.Bind<Platform::Nav::ActiveNavigation>();
    container.Bind<Extensions::NavGraphPathExtensions>();
    container.Bind<Games::Agents::RaycastPathModifierBuffers>();
    container.Bind<Games::Agents::AgentPathPool>();
    // The time of the consumables' tick, one for the whole run, handed to each scene's evaluator.
    container.Bind<::Storekeeper::ConsumableTickTime>();
    // The incident tag's quests (the incident's own) and, until the quests table can be asked, its conditions.
    container.Bind<Zelk::BbCode::IncidentQuests>();
    container.Bind<Zelk::BbCode::NoQuestConditions>();
    // The quests waiting to be announced as added and as changed: one list each, shared by every
    // scene's instance of the systems that keep them.
    container.Bind<Quests::QuestAddedPendingQuests>();
    container.Bind<Quests::QuestChangedPendingQuests>();
    // The creatures that spotted the player, one set for the whole run; the result screen's
    // readers of the incidents and the raid host.
    container.Bind<Saves::StealthEnemies>();
    container.Bind<Saves::LocationIncidents>();
    container.Bind<Saves::RaidHost>();
    // The popups' way to a blueprint where no blueprints window is (the map); a location binds its own.
    container.Bind<Ui::Windows::RefusingBlueprintWindowOpener>();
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
