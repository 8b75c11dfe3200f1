/*
 * Five reactive systems turn quest entities flagged new or complete into counters and events. They
 * collect on the same two flags, and their filters keep them apart: Npc quests, Blueprint quests,
 * and conditions, which are completed entities without a quest id. Npc quests and conditions are
 * counted per id, blueprints under one key for all. Each filter also guarantees components that
 * its React then reads unguarded.
 */
#include "services/analytics/reporters/progression/QuestAnalytics.h"

#include "ecs/Quest/QuestMatcher.h"
#include "progression/quests/QuestContextExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Ecs::Analytics {

namespace {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestContextExtensions;

// Counter totals go out as whole numbers cut toward zero; one beyond the integer range stops at
// its end rather than wrapping.
std::int32_t TotalAsInteger(double total) {
    // 3.7 gives 3 and -3.7 gives -3.
    const double cut = std::trunc(total);
    // Catches NaN, which would slip past both range checks below and make the cast undefined.
    if (!(cut == cut)) return 0;
    if (cut >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit a 32-bit integer, and the minus
    // would only be applied to it afterwards.
    if (cut <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(cut);
}

// Asking for the quest id keeps conditions out and lets the React methods read the id without a
// check of their own.
bool IsQuestOfType(const QuestEntity& entity, EQuestType type) {
    return entity.hasQuestId() && entity.hasQuestType() && entity.questType().Type == type;
}

std::string Category(const QuestEntity& quest) { return std::string(QuestContextExtensions::GetAnalyticsType(quest)); }

} // namespace

// --- character quests ---

NewQuestAnalyticsSystem::NewQuestAnalyticsSystem(const QuestAnalyticsNeeds& needs,
                                                 Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::New())), Keeps(needs) {}

// The flag is tested again because the collector remembers an entity that changed, not that it
// still carries the flag.
bool NewQuestAnalyticsSystem::Filter(QuestEntity* entity) {
    return entity->isNew() && IsQuestOfType(*entity, EQuestType::Npc);
}

void NewQuestAnalyticsSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        const std::string id = quest->questId().Value.Value();
        _analytics.Create(Category(*quest)).SubEvent("Main").SubEvent(id).SetParameter("Progress", "Start").Flush();
        // The key ends in the quest id, so every quest has its own start counter; the event does
        // not read it, so their order does not affect what is sent.
        _statistics.IncrementValue(StartKey + id, 1);
    }
}

QuestCompleteSendAnalyticsSystem::QuestCompleteSendAnalyticsSystem(const QuestAnalyticsNeeds& needs,
                                                                   Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs) {}

bool QuestCompleteSendAnalyticsSystem::Filter(QuestEntity* entity) {
    return entity->isComplete() && IsQuestOfType(*entity, EQuestType::Npc);
}

void QuestCompleteSendAnalyticsSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        const std::string id = quest->questId().Value.Value();
        _statistics.IncrementValue(CompleteKey + id, 1);
        _analytics.Create(Category(*quest)).SubEvent("Main").SubEvent(id).SetParameter("Progress", "Done").Flush();
    }
}

// --- conditions ---

QuestConditionCompleteSendAnalyticsSystem::QuestConditionCompleteSendAnalyticsSystem(
    const QuestConditionCompleteSendAnalyticsSystemNeeds& needs)
    : AReactiveSystem(needs._quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs),
      _context(needs._quests.Context()) {}

std::string QuestConditionCompleteSendAnalyticsSystem::CounterKey(const std::string& quest,
                                                                  const std::string& condition) {
    // Quest "q1" and condition "k2" give "q1.Condition.k2.Complete".
    return quest + ".Condition." + condition + ".Complete";
}

bool QuestConditionCompleteSendAnalyticsSystem::Filter(QuestEntity* entity) {
    // The missing quest id is what marks a condition here; completed quests are left to the other
    // two completion systems.
    return !entity->hasQuestId() && entity->isComplete();
}

void QuestConditionCompleteSendAnalyticsSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) {
        // A condition without its owner or key names no counter: like one whose quest is gone,
        // it is not counted.
        if (!condition->hasConditionOwner() || !condition->hasKey()) continue;
        // The condition knows its owner only by id, so the quest entity is looked up afresh and
        // may no longer exist.
        const QuestEntity* quest = GetEntityWithQuestId(_context, condition->conditionOwner().Quest);
        if (quest == nullptr) continue;
        _statistics.IncrementValue(CounterKey(quest->questId().Value.Value(), condition->key().Value), 1);
    }
}

// --- tracked blueprints ---

NewTrackingBlueprintAnalyticsSystem::NewTrackingBlueprintAnalyticsSystem(const QuestAnalyticsNeeds& needs,
                                                                         Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::New())), Keeps(needs) {}

bool NewTrackingBlueprintAnalyticsSystem::Filter(QuestEntity* entity) {
    return entity->isNew() && IsQuestOfType(*entity, EQuestType::Blueprint);
}

void NewTrackingBlueprintAnalyticsSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // Raised before the total is read, so the first tracked blueprint sends "Start" = 1. The
        // counter is shared: two different blueprints send 1 and then 2, told apart by
        // "BlueprintId".
        _statistics.IncrementValue(StartKey, 1);
        _analytics.Create(Category(*quest))
            .SetParameter("BlueprintId", quest->questId().Value.Value())
            .SetParameter("Start", TotalAsInteger(_statistics.GetEntry(StartKey).Total))
            .Flush();
    }
}

TrackingBlueprintCompleteSendAnalyticsSystem::TrackingBlueprintCompleteSendAnalyticsSystem(
    const QuestAnalyticsNeeds& needs, Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs) {}

// Filters by type as the Npc system does, so a completed quest reaches at most one of the two.
bool TrackingBlueprintCompleteSendAnalyticsSystem::Filter(QuestEntity* entity) {
    return entity->isComplete() && IsQuestOfType(*entity, EQuestType::Blueprint);
}

void TrackingBlueprintCompleteSendAnalyticsSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // Also raised before it is read. A batch of two completions sends two events with
        // consecutive totals, and neither names its blueprint.
        _statistics.IncrementValue(CompleteKey, 1);
        _analytics.Create(Category(*quest))
            .SetParameter("Done", TotalAsInteger(_statistics.GetEntry(CompleteKey).Total))
            .Flush();
    }
}

} // namespace Ecs::Analytics
