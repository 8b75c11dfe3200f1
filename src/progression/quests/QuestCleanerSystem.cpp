#include "progression/quests/QuestCleanerSystem.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Quests {

QuestCleanerSystem::QuestCleanerSystem(QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Destroyed())), _quests(quests.Context()) {}

// Also false for an entity that left the context another way since it was flagged.
bool QuestCleanerSystem::Filter(QuestEntity* entity) { return entity->isDestroyed(); }

void QuestCleanerSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* entity : entities) {
        if (entity->hasQuestId()) {
            // Setting a flag leaves the owner index alone, so the set can be walked meanwhile.
            for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, entity->questId().Value))
                condition->isDestroyed(true);
        }
        entity->Destroy();
    }
}

} // namespace Ecs::Quests
