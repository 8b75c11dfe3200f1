/*
 * Replaces a quest's conditions with fresh ones built from its table row. The old ones are flagged
 * before the new ones are created: both have the same owner, so in the reverse order the new
 * conditions would be flagged too.
 */
#include "progression/quests/saves/QuestResetProcessor.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestsDatabase.h"

#include <vector>

namespace Ecs::Quests {

QuestResetProcessor::QuestResetProcessor(const QuestResetProcessorNeeds& needs, QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void QuestResetProcessor::Reset(const QuestId& questId) {
    if (GetEntityWithQuestId(_quests, questId) == nullptr) return;
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, questId).ToVector())
        condition->isDestroyed(true);
    const Quest* row = _database.Find(questId);
    if (row == nullptr) return;
    for (const QuestCondition& conditionRow : row->Conditions) {
        QuestEntity& condition = *_quests.CreateEntity();
        // The owner is set first, so CreateCondition receives an entity already tied to its quest.
        condition.AddConditionOwner(questId);
        _conditionProcessor.CreateCondition(condition, conditionRow);
    }
}

} // namespace Ecs::Quests
