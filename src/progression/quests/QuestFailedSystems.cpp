/*
 * Winds up quests that got Fail through two separate systems: one runs the failure strategy, puts
 * out the hints and flags the quest for removal, the other passes Fail on to the conditions. Both
 * collect on Fail and use QuestId to tell quests from other entities.
 */
#include "progression/quests/QuestFailedSystems.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Quests {

// --- QuestFailedSystem ---

QuestFailedSystem::QuestFailedSystem(const QuestFailedSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Fail())), Keeps(needs) {}

// Conditions given Fail by the system below reach this collector too; without a QuestId they go no
// further.
bool QuestFailedSystem::Filter(QuestEntity* entity) { return entity->hasQuestId(); }

void QuestFailedSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // Kept aside: a failure command may take the quest apart.
        const QuestId id = quest->questId().Value;
        _strategy.Execute(*quest);
        // Clearing a flag leaves the index alone, so the set can be walked while it happens.
        for (DuderoEntity* element : GetEntitiesWithQuestIdValue(_dudero, id)) {
            if (element->isHint()) element->isHint(false);
        }
        // The strategy may already have destroyed the entity, and a disabled one must not be given
        // new components.
        if (quest->isEnabled()) quest->isDestroyed(true);
    }
}

// --- QuestFailedConditionsSystem ---

QuestFailedConditionsSystem::QuestFailedConditionsSystem(QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Fail())), _quests(quests.Context()) {}

bool QuestFailedConditionsSystem::Filter(QuestEntity* entity) { return entity->hasQuestId(); }

void QuestFailedConditionsSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // A failed condition is no longer evaluated by QuestConditionChangedSystem, apart from the
        // interaction and consume kinds.
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, quest->questId().Value))
            condition->isFail(true);
    }
}

} // namespace Ecs::Quests
