/*
 * Follows a condition's progress to the card that shows its quest. The collector wakes on
 * Progress, Filter keeps the entities that have an owner, and React goes from the owner's id to
 * the quest, from the quest's type to a kind of card, and from there to the cards with that
 * quest's id.
 */
#include "progression/quests/guidance/QuestShowHintSystem.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Quests {

QuestShowHintSystem::QuestShowHintSystem(const QuestShowHintSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Progress())), Keeps(needs),
      _quests(quests.Context()) {}

// React reads conditionOwner without a check, so entities without one must be dropped here.
bool QuestShowHintSystem::Filter(QuestEntity* entity) { return entity->hasConditionOwner(); }

void QuestShowHintSystem::React(std::vector<QuestEntity*>& entities) {
    for (const QuestEntity* condition : entities) {
        const QuestEntity* quest = GetEntityWithQuestId(_quests, condition->conditionOwner().Quest);
        // The type picks the card and the id is compared below, so a quest lacking either is
        // skipped.
        if (quest == nullptr || !quest->hasQuestType() || !quest->hasQuestId()) continue;
        Duderos::EUiType card;
        if (quest->questType().IsBlueprint())
            card = Duderos::EUiType::BlueprintTracking;
        else if (quest->questType().IsQuest())
            card = Duderos::EUiType::Task;
        else
            continue;
        // ShowHint is no part of the type index, so the walk is undisturbed.
        for (DuderoEntity* element : GetEntitiesWithUiType(_dudero, card)) {
            // Several quests can have cards of the same kind; the id picks out this quest's.
            if (element->hasQuestIdValue() && element->questIdValue().Id == quest->questId().Value)
                element->isShowHint(true);
        }
    }
}

} // namespace Ecs::Quests
