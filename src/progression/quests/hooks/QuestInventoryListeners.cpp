/*
 * Writes the player's item counts into quest conditions, with one listener for each inventory
 * kind. A caller asks Apply whether a container type matters, takes the watched ids from Demand
 * and passes each with its quantity to OnInventoryChanged. The two consuming listeners write the
 * quantity they are given, while the blueprint listener counts again itself. That one is also
 * reached by storage changes and by item removals, where it goes from quest to condition instead
 * of from item to condition.
 */
#include "progression/quests/hooks/QuestInventoryListeners.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/hooks/QuestChangedListeners.h"

#include <algorithm>

namespace Ecs::Quests {

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemId;

// The types choose which container changes lead to a recount. They do not narrow the quantity,
// which is whatever the caller counted.
AQuestInventoryChangedListener::AQuestInventoryChangedListener(QuestContextProvider& quests, QuestItemsHooks& hooks,
                                                               std::initializer_list<EContainerType> types)
    : _context(quests.Context()), _hooks(hooks), _types(types) {}

bool AQuestInventoryChangedListener::Apply(EContainerType type) const {
    return std::find(_types.begin(), _types.end(), type) != _types.end();
}

// --- Consumed from inventory, chests and storage ---

QuestInventoryChangedListener::QuestInventoryChangedListener(QuestContextProvider& quests, QuestItemsHooks& hooks)
    : AQuestInventoryChangedListener(quests, hooks,
                                     {EContainerType::Backpack, EContainerType::Pockets, EContainerType::Chest}) {}

void QuestInventoryChangedListener::OnInventoryChanged(const ItemId& item, std::int32_t quantity) {
    for (QuestEntity* entity : GetEntitiesWithKey(_context, item.Value())) {
        // The lookup goes by Key alone and can return entities of other kinds, so the kind is
        // tested before anything is written.
        if (!entity->hasCondition() || entity->condition().Type != EQuestCondition::ConsumeFromInventory) continue;
        const QuestEntity* quest =
            entity->hasConditionOwner() ? GetEntityWithQuestId(_context, entity->conditionOwner().Quest) : nullptr;
        // With a Demand of 5 and a recount of 2 after the items were taken, the condition of a
        // completed quest is written as 5 and that of an open quest as 2. Without an owner, a
        // matching quest entity or a Demand, the plain quantity is used.
        const bool pinned = quest != nullptr && quest->isComplete() && entity->hasDemand();
        WriteConditionValue(*entity, pinned ? entity->demand().Value : static_cast<double>(quantity));
    }
}

// --- Consumed from what the player carries ---

QuestInventoryOnlyChangedListener::QuestInventoryOnlyChangedListener(QuestContextProvider& quests,
                                                                     QuestItemsHooks& hooks)
    : AQuestInventoryChangedListener(quests, hooks, {EContainerType::Backpack, EContainerType::Pockets}) {}

void QuestInventoryOnlyChangedListener::OnInventoryChanged(const ItemId& item, std::int32_t quantity) {
    for (QuestEntity* entity : GetEntitiesWithKey(_context, item.Value())) {
        if (!entity->hasCondition() || entity->condition().Type != EQuestCondition::ConsumeFromInventoryOnly) continue;
        WriteConditionValue(*entity, static_cast<double>(quantity));
    }
}

// --- Held: inventory, chests and storage ---

BlueprintInventoryChangedListener::BlueprintInventoryChangedListener(
    const BlueprintInventoryChangedListenerNeeds& needs, QuestContextProvider& quests, QuestItemsHooks& hooks)
    : AQuestInventoryChangedListener(quests, hooks,
                                     {EContainerType::Backpack, EContainerType::Pockets, EContainerType::Chest}),
      Keeps(needs) {}

void BlueprintInventoryChangedListener::OnInventoryChanged(const ItemId& item, std::int32_t) { RefreshCondition(item); }

void BlueprintInventoryChangedListener::RefreshCondition(const ItemId& item) {
    const auto& entities = GetEntitiesWithKey(_context, item.Value());
    // Leaving early saves a count over the containers for an item that is no entity's Key. Past
    // this point the count is taken once and shared by all matching conditions.
    if (entities.Empty()) return;
    const double count = static_cast<double>(_inventory.Count(item));
    for (QuestEntity* entity : entities) {
        if (!entity->hasCondition() || entity->condition().Type != EQuestCondition::Inventory) continue;
        WriteConditionValue(*entity, count);
    }
}

// Each test guards the read after it, and the hook set lookup comes last, so that a change of an
// unwatched item ends before any counting.
void BlueprintInventoryChangedListener::OnStorageChange(StorageEntity& entry) {
    // An entry without an item id (a trade item) is no item a condition can watch.
    if (!entry.hasItemId() || !entry.itemId().Id.HasValue() || !_hooks.HasParameter(entry.itemId().Id)) return;
    RefreshCondition(entry.itemId().Id);
}

void BlueprintInventoryChangedListener::OnItemRemoved(const ItemId&) {
    for (QuestEntity* quest : GetEntitiesWithQuestType(_context, EQuestType::Blueprint)) {
        if (!quest->hasQuestId()) continue;
        // The quest entity is marked before its conditions are visited, so a blueprint entry
        // without any conditions is refreshed as well.
        quest->isRefreshed(true);
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(_context, quest->questId().Value)) {
            // The kind is not tested here, unlike in RefreshCondition: the Key of every condition
            // owned by a blueprint is read as an item id.
            if (!condition->hasKey()) continue;
            WriteConditionValue(*condition, static_cast<double>(_inventory.Count(ItemId(condition->key().Value))));
        }
    }
}

} // namespace Ecs::Quests
