/*
 * Carries a quest from its last condition to its counted completion through flags on entities. A
 * decisive condition or a ready quest that completes by itself raises Complete on the quest; that
 * flag wakes the commands and the statistics count. Quests marked Delayed sit in a group until the
 * player's entity exists, and then have their Complete flag announced afresh. The systems share no
 * fields, only these flags.
 */
#include "progression/quests/QuestCompletionSystems.h"

#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Quests {

// --- Decisive condition ---

DecisiveConditionIsCompleteSystem::DecisiveConditionIsCompleteSystem(
    const DecisiveConditionIsCompleteSystemNeeds& needs)
    : AReactiveSystem(needs._quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs),
      _context(needs._quests.Context()) {}

// Quests and conditions share the Complete flag, so this lets through just the conditions marked
// decisive.
bool DecisiveConditionIsCompleteSystem::Filter(QuestEntity* entity) {
    return entity->isComplete() && entity->isDecisiveCondition();
}

void DecisiveConditionIsCompleteSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) {
        QuestEntity* quest = condition->hasConditionOwner()
                                 ? GetEntityWithQuestId(_context, condition->conditionOwner().Quest)
                                 : nullptr;
        // Covers both a condition without an owner and one whose owner id finds no quest; the rest
        // of the batch still runs.
        if (quest == nullptr) {
            D::Error("[DecisiveConditionIsCompleteSystem]",
                     "No quest " +
                         (condition->hasConditionOwner() ? condition->conditionOwner().Quest.Value()
                                                         : std::string("(none)")) +
                         " for the decisive condition" + (condition->hasKey() ? " " + condition->key().Value : ""));
            continue;
        }
        // Complete wakes the completion systems, while Destroyed hands the quest to the cleaner,
        // which takes its conditions along.
        quest->isComplete(true);
        quest->isDestroyed(true);
    }
}

// --- Completes by itself ---

QuestAutoCompleteSystem::QuestAutoCompleteSystem(QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::ReadyToComplete())) {}

// The quest id keeps condition entities out, as they carry an owner instead.
bool QuestAutoCompleteSystem::Filter(QuestEntity* entity) { return entity->hasQuestId() && entity->isAutoComplete(); }

void QuestAutoCompleteSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) quest->isComplete(true);
}

// --- Completion commands ---

QuestCompleteSystem::QuestCompleteSystem(const QuestCompleteSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs) {}

bool QuestCompleteSystem::Filter(QuestEntity* entity) { return entity->hasQuestId() && entity->isComplete(); }

void QuestCompleteSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // Built before the commands run, so the count doesn't depend on what they do to the quest.
        // An id "Q1" gives "Quest.Complete.Q1".
        const std::string key = CompleteKey + quest->questId().Value.Value();
        _strategy.Execute(*quest);
        // A delayed reward announces Complete again and counts once more: every reader asks only
        // whether the count is above 0.
        _statistics.IncrementValue(key, 1.0);
    }
}

// --- Delayed rewards ---

QuestDelayedSystem::QuestDelayedSystem(const QuestDelayedSystemNeeds& needs)
    : Keeps(needs), _delayed(needs._quests.Context().GetGroup(QuestMatcher::Delayed())) {}

void QuestDelayedSystem::Execute() {
    if (_umpire.playerEntity() == nullptr) return;
    // Clearing Delayed takes the quest out of the group: the walk goes over a copy.
    struct Clear {
        // Empties the buffer on every way out, even by an exception, so no entity pointers stay in
        // it between ticks.
        std::vector<QuestEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    for (QuestEntity* quest : _delayed.GetEntities(_buffer)) {
        // Dropped even when the quest is no longer complete; such a quest leaves the group without
        // a new announcement.
        quest->isDelayed(false);
        // The very flag object handed back: a replacement, which its watchers see as added.
        if (quest->isComplete())
            quest->ReplaceComponent(QuestComponentsLookup::Complete,
                                    quest->GetComponent(QuestComponentsLookup::Complete));
    }
}

} // namespace Ecs::Quests
