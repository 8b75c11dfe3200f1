/*
 * Registers the contexts with a container and then the root that ties them together. The root is
 * the one binding marked NonLazy, and its constructor parameters are what pull the lazy contexts
 * into existence.
 */
#include "ecs/ContextsInstaller.h"

#include "ecs/AllContexts.h"
#include "ecs/Contexts.h"

namespace Ecs::Bootstrap {

void ContextsInstaller::InstallBindings(Platform::Di::Container& container, const std::string& name) {
    // The sequence differs from the constructor's parameter list, where GameContext comes before
    // InputContext; the constructor's arguments are told apart by type, not by place in this list.
    container.Bind<InputContext>();
    container.Bind<CommandContext>();
    container.Bind<UmpireContext>();
    container.Bind<AttackContext>();
    container.Bind<GameContext>();
    container.Bind<MapContext>();
    container.Bind<StorekeeperContext>();
    container.Bind<StructureContext>();
    container.Bind<ExecutorContext>();
    container.Bind<QuestContext>();
    container.Bind<ItemsContext>();
    container.Bind<ActionsContext>();
    container.Bind<SharedContext>();
    container.Bind<DuderoContext>();
    container.Bind<NpcContext>();
    container.Bind<BuildingContext>();
    container.Bind<SoundContext>();
    container.Bind<OffersContext>();
    container.Bind<RadarContext>();
    container.Bind<TutorialContext>();
    container.Bind<LootboxContext>();
    container.Bind<AbilityStateContext>();
    container.Bind<AbilityStateComponentContext>();
    container.Bind<WorldCanvasContext>();
    container.Bind<IncidentContext>();
    container.Bind<RaidContext>();
    container.Bind<CombatContext>();
    container.Bind<AuraContext>();
    container.Bind<FsmContext>();
    container.Bind<FsmStateContext>();
    container.Bind<SceneContext>();
    container.Bind<DeferredMessageContext>();
    container.Bind<ScenarioFsmContext>();
    container.Bind<ScenarioFsmStateContext>();
    container.Bind<StorageContext>();
    // The name goes in as an explicit argument because NameContainer has no binding here. Without
    // NonLazy the indices would wait until something first asked for the root.
    container.Bind<Contexts>().WithArguments(NameContainer{name}).NonLazy();
}

} // namespace Ecs::Bootstrap
