/*
 * Publishes a scene's contexts and services into the long-lived dependencies object and withdraws
 * them when the scene goes. Each provider fills its own set on construction and takes a number
 * from that set's counter; Dispose compares the two to see whether a newer provider has taken
 * over.
 */
#include "ai/fsm/FsmDependenciesProvider.h"

#include "platform/core/Random.h"

#include <vector>

namespace Ecs::Fsm {

namespace {

// The object bound under T here or in the nearest parent that binds it, or null when none does:
// for collaborators that a scene may lack.
template <typename T>
T* TryResolve(Platform::Di::Container& container) {
    // An empty list means the type is not bound at this level, so the search moves to the parent.
    // With several bindings the first is taken.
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

// Serves both sets: the first provider passes the dependencies object itself as its base, the
// second passes the separate Contexts member.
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

FsmDependenciesProvider::FsmDependenciesProvider(const FsmDependenciesProviderNeeds& needs) : Keeps(needs) {
    FsmDependencies& d = _dependencies;
    Fill(d, _contexts, _npc, _sound, _quest, _shared, _container);
    d.Attack = &_contexts.attack();
    d.Fsm = &_contexts.fsm();
    d.ScenarioFsm = &_contexts.scenarioFsm();
    d.FsmState = &_contexts.fsmState();
    d.Combat = &_contexts.combat();
    d.Dudero = &_contexts.dudero();
    d.Storekeeper = &_contexts.storekeeper();
    d.Items = &_contexts.items();
    d.Offers = &_offers.Context();
    d.Statistics = &_statistics;
    d.OfferController = &_offerController;
    d.Inventory = &_inventory;
    d.Random = TryResolve<Platform::IRandom>(_container);
    d._container = &_container;
    d._windowOpener = TryResolve<Tarvesk::Windows::IWindowOpener>(_container);
    // The counter only grows between resets. The first provider gets 100 and leaves 101, the next
    // gets 101 and leaves 102.
    _id = d._counter++;
    // Cached objects came from an earlier scene's container, whose Dispose may not have cleared
    // them; kept, they would be returned in place of this scene's.
    d._cache.clear();
}

void FsmDependenciesProvider::Dispose() {
    FsmDependencies& d = _dependencies;
    // With ids 100 and 101 made, the counter is 102: disposing 100 gives 2 and leaves the newer
    // references alone, disposing 101 gives 1 and clears.
    if (d._counter - _id >= 2) return;
    // Statistics is a project service and stays.
    d.ClearScene();
}

FsmContextsProvider::FsmContextsProvider(const FsmContextsProviderNeeds& needs) : Keeps(needs) {
    Fill(_dependencies.Contexts, _contexts, _npc, _sound, _quest, _shared, _container);
    // Counted apart from the first set, so the making of one kind of provider never affects the
    // other's check.
    _id = _dependencies._contextsCounter++;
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
