#include "ai/fsm/FsmDependenciesProvider.h"

#include "platform/core/Random.h"

#include <vector>

namespace Ecs::Fsm {

namespace {

// The object bound under T here or in the nearest parent that binds it, or null when none does:
// for collaborators that a scene may lack.
template <typename T>
T* TryResolve(Platform::Di::Container& container) {
    for (Platform::Di::Container* at = &container; at != nullptr; at = at->Parent()) {
        std::vector<T*> bound = at->ResolveAll<T>();
        if (!bound.empty()) return bound.front();
    }
    return nullptr;
}

template <typename TProvider>
auto* ContextOf(Platform::Di::Container& container) {
    TProvider* provider = TryResolve<TProvider>(container);
    return provider != nullptr ? &provider->Context() : nullptr;
}

void Fill(FsmContextsSet& set, ::Contexts& contexts, Npc::NpcContextProvider& npc,
          ::Shared::SoundContextProvider& sound, Quests::QuestContextProvider& quest,
          ::Shared::SharedContextProvider& shared, Platform::Di::Container& container) {
    set.Umpire = &contexts.umpire();
    set.Game = &contexts.game();
    set.Command = &contexts.command();
    set.Structure = &contexts.structure();
    set.Npc = &npc.Context();
    set.Incident = ContextOf<::Shared::IncidentContextProvider>(container);
    set.Sound = &sound.Context();
    set.Quest = &quest.Context();
    set.Shared = &shared.Context();
    set.MapShared = ContextOf<::Shared::MapContextProvider>(container);
}

} // namespace

FsmDependenciesProvider::FsmDependenciesProvider(::Contexts& contexts, Npc::NpcContextProvider& npc,
                                                 ::Shared::SoundContextProvider& sound,
                                                 Quests::QuestContextProvider& quest,
                                                 ::Shared::SharedContextProvider& shared,
                                                 ::Shared::OffersContextProvider& offers,
                                                 Zelk::Statistics::IStatistics& statistics,
                                                 Platform::Di::Container& container, FsmDependencies& dependencies)
    : _dependencies(dependencies) {
    FsmDependencies& d = dependencies;
    Fill(d, contexts, npc, sound, quest, shared, container);
    d.Attack = &contexts.attack();
    d.Fsm = &contexts.fsm();
    d.ScenarioFsm = &contexts.scenarioFsm();
    d.FsmState = &contexts.fsmState();
    d.Combat = &contexts.combat();
    d.Dudero = &contexts.dudero();
    d.Storekeeper = &contexts.storekeeper();
    d.Items = &contexts.items();
    d.Offers = &offers.Context();
    d.Statistics = &statistics;
    d.Random = TryResolve<Platform::IRandom>(container);
    d._container = &container;
    d._windowOpener = TryResolve<Tarvesk::Windows::IWindowOpener>(container);
    _id = d._counter++;
    d._cache.clear();
}

void FsmDependenciesProvider::Dispose() {
    FsmDependencies& d = _dependencies;
    if (d._counter - _id >= 2) return;
    // Statistics is a project service and stays.
    d.ClearScene();
}

FsmContextsProvider::FsmContextsProvider(::Contexts& contexts, Npc::NpcContextProvider& npc,
                                         ::Shared::SoundContextProvider& sound, Quests::QuestContextProvider& quest,
                                         ::Shared::SharedContextProvider& shared, Platform::Di::Container& container,
                                         FsmDependencies& dependencies)
    : _dependencies(dependencies) {
    Fill(dependencies.Contexts, contexts, npc, sound, quest, shared, container);
    _id = dependencies._contextsCounter++;
}

void FsmContextsProvider::Dispose() {
    FsmContextsSet& c = _dependencies.Contexts;
    if (_dependencies._contextsCounter - _id >= 2) return;
    c.Umpire = nullptr;
    c.Game = nullptr;
    c.Command = nullptr;
    c.Structure = nullptr;
}

} // namespace Ecs::Fsm
