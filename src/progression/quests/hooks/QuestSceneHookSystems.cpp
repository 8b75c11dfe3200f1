/*
 * Carries the scene's state into quest conditions and takes consumed items when a quest completes.
 * Signal changes and activated rooms reach the changed listeners through reactive systems, while
 * the hook refreshes cover the opposite case, a condition registered after its structure already
 * has its state. Item counts travel by flag: a new Demand marks the player's pockets and backpack
 * as Changed, and QuestInventoryRefresh collects marked containers and hands fresh counts to the
 * inventory listeners.
 */
#include "progression/quests/hooks/QuestSceneHookSystems.h"

#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/ItemId.h"
#include "platform/ecs/EntityIndex.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Quests {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Ecs::Structures::EStructureType;

// --- Structures ---

QuestStructureRefresh::QuestStructureRefresh(const QuestStructureRefreshNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Signal())), Keeps(needs) {}

// The Has lookup keeps structures that no condition names away from the listener. Signal and name
// are tested here because either component may be absent when the system runs.
bool QuestStructureRefresh::Filter(StructureEntity* entity) {
    return entity->hasSignal() && entity->hasName() && _listener.Has(entity->name().Value);
}

void QuestStructureRefresh::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) _listener.OnSignalChanged(*structure);
}

// --- Rooms ---

QuestRoomRefresh::QuestRoomRefresh(const QuestRoomRefreshNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Active())), Keeps(needs) {}

bool QuestRoomRefresh::Filter(StructureEntity* entity) {
    if (!entity->isActive() || !entity->hasName() || !_listener.Has(entity->name().Value)) return false;
    // A watched name is not enough. An active structure of any type other than the three below is
    // turned away, even when a condition uses its name.
    if (!entity->hasStructure()) return false;
    const EStructureType type = entity->structure().Type;
    return type == EStructureType::Room || type == EStructureType::Outdoor || type == EStructureType::Floor;
}

void QuestRoomRefresh::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* room : entities) _listener.OnRoomActivate(*room);
}

// --- The player's containers ---

QuestInventoryRefresh::QuestInventoryRefresh(const QuestInventoryRefreshNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs),
      _listeners(ListenersOf(needs._container)) {}

// Collects the containers from the given one up to the root, then resolves them in reverse, so
// listeners of an outer level come before those of an inner one. The constructor calls this once
// and keeps the plain pointers, so a listener bound later is not seen and the listeners must
// outlive this system.
std::vector<IOnQuestInventoryChangedListener*> QuestInventoryRefresh::ListenersOf(Platform::Di::Container& container) {
    std::vector<Platform::Di::Container*> levels;
    for (Platform::Di::Container* at = &container; at != nullptr; at = at->Parent()) levels.push_back(at);
    std::vector<IOnQuestInventoryChangedListener*> listeners;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        for (IOnQuestInventoryChangedListener* listener : (*level)->ResolveAll<IOnQuestInventoryChangedListener>())
            listeners.push_back(listener);
    }
    return listeners;
}

bool QuestInventoryRefresh::Filter(StorekeeperEntity* entity) {
    // Ownership cannot be decided without a player entity that has an id, so until then no
    // container passes.
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasId()) return false;
    if (!entity->hasContainerType() || !entity->isSharedContainer() || !entity->hasOwner()) return false;
    const EContainerType type = entity->containerType().Value;
    if (type != EContainerType::Pockets && type != EContainerType::Backpack && type != EContainerType::Chest)
        return false;
    return entity->owner().Id == player->id().Value;
}

// A changed container does not say which item moved, so every watched id is counted again. With
// three watched ids and the three listeners bound once each, a Backpack change makes nine calls
// and a Chest change six, because the carried-only listener refuses Chest.
void QuestInventoryRefresh::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        const EContainerType type = container->containerType().Value;
        for (IOnQuestInventoryChangedListener* listener : _listeners) {
            if (!listener->Apply(type)) continue;
            for (const Zelk::Storekeeper::ItemId& item : listener->Demand())
                listener->OnInventoryChanged(item, _inventory.Count(item));
        }
    }
}

// --- Counting what a new quest watches ---

QuestStartActivateInventoryRefreshSystem::QuestStartActivateInventoryRefreshSystem(
    const QuestStartActivateInventoryRefreshSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Demand())), Keeps(needs) {}

bool QuestStartActivateInventoryRefreshSystem::Filter(QuestEntity* entity) {
    return _umpire.isPlayer() && entity->hasDemand();
}

// The new entities are not looked at, since any number of them calls for the same recount.
// Flagging Pockets and Backpack is enough to reach chest items too: all three inventory listeners
// accept these types, and each is then run over all its watched ids.
void QuestStartActivateInventoryRefreshSystem::React(std::vector<QuestEntity*>&) {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const ::InstanceId id = player->id().Value;
    StorekeeperContextExtension::GetContainer(_storekeeper, id, EContainerType::Pockets).isChanged(true);
    StorekeeperContextExtension::GetContainer(_storekeeper, id, EContainerType::Backpack).isChanged(true);
}

// --- Consumed on completion ---

QuestInventoryRemoveItemsSystem::QuestInventoryRemoveItemsSystem(const QuestInventoryRemoveItemsSystemNeeds& needs)
    : AReactiveSystem(needs._quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs),
      _context(needs._quests.Context()) {}

std::int32_t QuestInventoryRemoveItemsSystem::Quantity(double demand) {
    if (!(demand >= 1.0)) return 0; // also a non-number
    // The cap has to be applied before the cast, because converting a double outside the int32
    // range is undefined. A demand of 2.9 gives 2, 0.5 gives 0 and 3e9 gives 2147483647.
    constexpr double most = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return demand >= most ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(std::trunc(demand));
}

// React looks up conditions by the quest id without testing for it, so a completed entity without
// one is held back here.
bool QuestInventoryRemoveItemsSystem::Filter(QuestEntity* entity) {
    return entity->isComplete() && entity->hasQuestId();
}

void QuestInventoryRemoveItemsSystem::React(std::vector<QuestEntity*>& quests) {
    for (QuestEntity* quest : quests) {
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(_context, quest->questId().Value)) {
            if (!condition->hasCondition() || !condition->hasKey() || !condition->hasDemand()) continue;
            const EQuestCondition type = condition->condition().Type;
            // Conditions of the Inventory kind only need the items at hand, so completion takes
            // nothing for them.
            if (type != EQuestCondition::ConsumeFromInventory && type != EQuestCondition::ConsumeFromInventoryOnly)
                continue;
            // The Demand decides what is taken, not the counted Value: with 7 items held and a
            // Demand of 5, the call asks for 5. A Demand below 1 leads to no call at all.
            const std::int32_t quantity = Quantity(condition->demand().Value);
            if (quantity > 0) _inventory.Remove(Zelk::Storekeeper::ItemId(condition->key().Value), quantity);
        }
    }
}

// --- Hooks applied on start ---

template <typename TListener>
AQuestHookRefresh<TListener>::~AQuestHookRefresh() {
    // A scene torn down without its dispose must not leave the hook set calling into it.
    if (_subscribed) this->_listener.Unsubscribe();
}

template <typename TListener>
void AQuestHookRefresh<TListener>::Initialize() {
    // The callback captures this object, so it must be unsubscribed before the object goes away;
    // Dispose or the destructor does that. Subscribing before the loop below covers keys added
    // from now on.
    this->_listener.Subscribe([this](const std::string& name) { OnHooksAdded(name); });
    _subscribed = true;
    // The hook set outlives the scene, so it can already hold keys from conditions registered
    // earlier. They raise no callback and have to be applied here.
    for (const std::string& name : this->_listener.AllHooks()) OnHooksAdded(name);
}

template <typename TListener>
void AQuestHookRefresh<TListener>::Dispose() {
    // The flag makes a repeated Dispose harmless and stops the destructor from unsubscribing
    // again. Unsubscribe does not say whose callback it means, so a late second call could drop
    // one that another scene has set.
    if (!_subscribed) return;
    this->_listener.Unsubscribe();
    _subscribed = false;
}

template <typename TListener>
void AQuestHookRefresh<TListener>::OnHooksAdded(const std::string& name) {
    // Finding no structure is a normal outcome, as a condition may name one that this scene does
    // not have. Its value then stays as it was registered.
    if (const StructureEntity* structure = GetEntityWithName(this->_structures, name))
        Apply(this->_listener, *structure);
}

// The member bodies are defined in this source file, so each listener type used with the template
// needs its own instantiation here.
template class AQuestHookRefresh<QuestRoomChangedListener>;
template class AQuestHookRefresh<QuestStructureChangedListener>;

} // namespace Ecs::Quests
