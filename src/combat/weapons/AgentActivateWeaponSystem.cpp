/*
 * Turns weapon requests on agents into their next weapon, loading the model when the agent's table
 * lacks it. React hands each request to Activate, which drops it, answers it from the table, or
 * passes it to StartLoad. From there a coroutine waits for the model and Arrived puts it in the
 * table, names the next weapon and removes the request. The agent's ActivatedWeapons list is
 * shared by these steps: an item is entered when its load starts and taken out when the load
 * fails. Dispose settles the loads whose coroutine has not finished.
 */
#include "combat/weapons/AgentActivateWeaponSystem.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "startup/pools/AssetReferencesDatabase.h"

#include <algorithm>
#include <utility>

namespace Ecs::Games::Weapons {

using Platform::Ecs::GroupEvent;
using Platform::Engine::SceneObject;

namespace {

constexpr const char* Tag = "[AgentActivateWeaponSystem]";

// Null when the agent has no Behaviour or when the view it refers to is gone; callers must handle
// both.
SceneObject* ObjectOf(const GameEntity& agent) {
    if (!agent.hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* view = agent.behaviour().Component.Get();
    return view != nullptr ? &view->Owner() : nullptr;
}

// Sets the layer on the object and then on its whole subtree, depth first, so nested parts of a
// model change with its root.
void SetLayerRecursively(SceneObject& object, int layer) {
    object.Layer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(object.Child(i), layer);
}

// An item without a durability component never wears out and passes; with one, 0.1 passes and 0
// does not.
bool IsUsable(const ItemsEntity& item) {
    if (!item.isEnabled() || item.isDestroyed() || item.isBroken()) return false;
    return !item.hasDurability() || item.durability().Value > 0.0f;
}

// Relies on the format containing the placeholder: if find came back empty-handed, replace would
// throw out_of_range.
std::string MissingReference(const std::string& typeId) {
    std::string text = AgentActivateWeaponSystem::MissingReferenceFormat;
    const std::size_t at = text.find("{0}");
    text.replace(at, 3, typeId);
    return text;
}

} // namespace

AgentActivateWeaponSystem::AgentActivateWeaponSystem(const AgentActivateWeaponSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::ActivateWeapon(), GroupEvent::Added)), Keeps(needs) {}

AgentActivateWeaponSystem::~AgentActivateWeaponSystem() { Dispose(); }

// Also run by the destructor; after an explicit call it finds the list of loads empty.
void AgentActivateWeaponSystem::Dispose() {
    _lifetime.Cancel();
    for (Load& load : _loads) {
        // A finished task has already handed its model over or reported its failure, so its object
        // is not touched here.
        if (!load.handle.IsValid() || load.task.IsDone()) continue;
        if (!load.handle.IsDone()) {
            load.handle.Release();
        } else if (load.handle.Succeeded()) {
            // Arrived in this frame, before its wait was resumed: nobody will claim it.
            if (SceneObject* instance = load.handle.Result().Get()) instance->Destroy();
        }
    }
    _loads.clear();
}

// Counts unfinished tasks rather than entries, because finished ones stay in the list until the
// next load starts.
std::size_t AgentActivateWeaponSystem::PendingLoads() const {
    return static_cast<std::size_t>(
        std::count_if(_loads.begin(), _loads.end(), [](const Load& load) { return !load.task.IsDone(); }));
}

void AgentActivateWeaponSystem::React(std::vector<GameEntity*>& entities) {
    // One agent's request never holds up another's: each is settled on its own.
    for (GameEntity* agent : entities) Activate(*agent);
}

// The check matters after a load, when the request may have gone in the meantime.
void AgentActivateWeaponSystem::Drop(GameEntity& agent) {
    if (agent.hasActivateWeapon()) agent.RemoveActivateWeapon();
}

void AgentActivateWeaponSystem::Activate(GameEntity& agent) {
    const Zelk::Storekeeper::ItemInstanceId id = agent.activateWeapon().Id;
    const Shared::EWeaponType type = agent.activateWeapon().Type;
    // The item first: a request for one that is gone names no kind to look up.
    const ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
    if (item == nullptr || !IsUsable(*item)) return Drop(agent);
    if (!_definitions.Has(id.Target)) {
        D::Error(Tag, "No item", id.Target.ToString(), "for", id.ToString());
        return Drop(agent);
    }
    const std::string typeId = _definitions.Get(id.Target).TypeId.Value();
    // Filter has made sure of the weapons component for requests that come through React. The
    // table is asked before the list of requested items, because an item stays in that list after
    // its model arrived; the other order would drop every later request for it.
    if (agent.weapons().Database.Contains(typeId)) {
        agent.ReplaceWeaponNext(id.Id, id.Target, type);
        return Drop(agent);
    }
    if (agent.hasActivatedWeapons()) {
        const auto& requested = agent.activatedWeapons().List;
        // Compares item instances, not kinds: two items of one kind requested before either model
        // arrives start two loads.
        if (std::find(requested.begin(), requested.end(), id) != requested.end()) return Drop(agent);
    }
    Platform::Engine::AssetReference reference;
    if (!_references.TryGet(typeId, reference)) {
        // The request stays until it is replaced; the other agents go on.
        D::Exception(MissingReference(typeId));
        return;
    }
    StartLoad(agent, Request{agent.id().Value, id, type, typeId}, reference.Key);
}

// Enters the item as requested before the load begins, so a repeated request for it is recognised
// while the model is on its way. The parent is the agent's own object unless its weapon positions
// name a living one for this kind.
void AgentActivateWeaponSystem::StartLoad(GameEntity& agent, Request request, const std::string& key) {
    std::vector<Zelk::Storekeeper::ItemInstanceId> requested;
    if (agent.hasActivatedWeapons()) requested = agent.activatedWeapons().List;
    requested.push_back(request.item);
    agent.ReplaceActivatedWeapons(requested);

    SceneObject* parent = ObjectOf(agent);
    if (agent.hasWeaponPositions()) {
        const WeaponPositionEntry* entry =
            agent.weaponPositions().Values.Find(Zelk::Storekeeper::ItemId(request.typeId));
        if (entry != nullptr && entry->Parent.Get() != nullptr) {
            parent = entry->Parent.Get();
        } else {
            // The model then hangs from the agent itself rather than from nowhere.
            D::Error(Tag, GameContextExtensions::GetAgentId(&agent), "has no weapon position for", request.typeId);
        }
    }
    // Finished loads are cleared out here, before a new one is added, which keeps the list from
    // growing with every weapon.
    std::erase_if(_loads, [](const Load& load) { return load.task.IsDone(); });
    ModelHandle handle = _assets.InstantiateAsync(key, parent, false);
    Load& load = _loads.emplace_back();
    // The handle is copied before the next line moves it into the coroutine; Dispose works on this
    // copy.
    load.handle = handle;
    load.task = Await(std::move(handle), std::move(request));
}

// Both parameters are held by value, since they must survive the suspension. The agent is known
// only by its id and looked up again afterwards, as its entity may be gone by then.
Platform::Tasks::Task<> AgentActivateWeaponSystem::Await(ModelHandle handle, Request request) {
    co_await _scheduler.Wait(handle, _lifetime.Token());
    if (!handle.IsValid()) co_return;
    SceneObject* instance = handle.Succeeded() ? handle.Result().Get() : nullptr;
    if (instance != nullptr) {
        Arrived(*instance, request);
        co_return;
    }
    // Failed, or destroyed with its parent before it was claimed.
    D::Exception(Tag, "The model of", request.typeId,
                 "did not arrive:", handle.Succeeded() ? std::string("destroyed meanwhile") : handle.Error());
    GameEntity* agent = GetEntityWithId(_game, request.agent);
    if (agent == nullptr) co_return;
    // Not on its way any more: a later request may try again.
    if (agent->hasActivatedWeapons()) {
        // The list is copied, changed and put back through Replace, the same way StartLoad extends
        // it.
        auto requested = agent->activatedWeapons().List;
        std::erase(requested, request.item);
        agent->ReplaceActivatedWeapons(requested);
    }
    Drop(*agent);
}

// Runs once the model is there. The agent may have changed during the load, so its table is read
// now, not when the load started.
void AgentActivateWeaponSystem::Arrived(SceneObject& instance, const Request& request) {
    GameEntity* agent = GetEntityWithId(_game, request.agent);
    if (agent == nullptr || !agent->isEnabled()) {
        // Its agent went while it loaded: the model goes too, and no entity hears of it.
        instance.Destroy();
        return;
    }
    // The model is put away at once; this code only names it as the next weapon and does not show
    // it.
    instance.SetActive(false);
    Platform::InsertionOrderedMap<std::string, WeaponBehaviourRef> table;
    if (agent->hasWeapons()) table = agent->weapons().Database;
    // A model of this kind that came in first keeps its place; this one stays put away.
    if (!table.Contains(request.typeId)) {
        const WeaponBehaviourRef model = instance.GetBehaviourRef<IWeaponBehaviour>();
        if (const IWeaponBehaviour* found = model.Get()) {
            bool covered = false;
            // One model can serve several names. With names A and B and a requested kind C, the
            // table gets A, B and C, all for the same model; with a requested kind B the extra
            // entry is not needed. The requested kind must be a key, or the lookup in Activate
            // would miss the model next time.
            for (const Zelk::Storekeeper::ItemId& name : found->Names()) {
                table.Set(name.Value(), model);
                covered = covered || name.Value() == request.typeId;
            }
            if (!covered) table.Set(request.typeId, model);
        } else {
            D::Error(Tag, "The model of", request.typeId, "has no weapon behaviour");
        }
    }
    // The model takes the layer of the agent's object as it is now; without such an object it
    // keeps its own.
    if (const SceneObject* own = ObjectOf(*agent)) SetLayerRecursively(instance, own->Layer());
    // The table is replaced before the next weapon is named, so whatever reads the new WeaponNext
    // already finds the added entries.
    agent->ReplaceWeapons(table);
    agent->ReplaceWeaponNext(request.item.Id, request.item.Target, request.type);
    Drop(*agent);
}

} // namespace Ecs::Games::Weapons
