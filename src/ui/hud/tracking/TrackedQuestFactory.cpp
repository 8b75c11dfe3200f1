/*
 * Turns a quest entity into the plain TrackedQuest value that a card draws. Create maps the
 * quest's kind, fills in texts and icon with fallbacks for absent components, then walks the
 * conditions owned by the quest's id and passes the visible ones to BuildCondition, which picks a
 * drawer kind and works out the counts.
 */
#include "ui/hud/tracking/TrackedQuestFactory.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Ui::Hud::Tracking {

using Ecs::Quests::EQuestType;

// The switch has no default, so a compiler can warn when EQuestType gains an enumerator; at run
// time an unlisted value drops out of the switch into the throw.
ETrackedQuestType ToTrackedQuestType(EQuestType type) {
    switch (type) {
    case EQuestType::Regular:
    case EQuestType::Daily:
    case EQuestType::Incident:
        return ETrackedQuestType::Quest;
    case EQuestType::Npc:
        return ETrackedQuestType::MainQuest;
    case EQuestType::Blueprint:
        return ETrackedQuestType::Blueprint;
    case EQuestType::Radio:
        return ETrackedQuestType::Radio;
    }
    throw Platform::ArgumentOutOfRangeException("type",
                                                "Not a quest kind: " + std::to_string(static_cast<std::int32_t>(type)));
}

namespace {

// Counts come from saves and tables: a NaN reads as 0 and anything beyond int range stops at its
// end instead of overflowing the cast.
std::int32_t Truncated(double value) {
    // Has to come first: comparisons with NaN are false, so it would slip through both range
    // checks and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int32_t>(value);
}

// The order decides: a blueprint's condition is a Resource even with a timestamp, and a timestamp
// wins over the count. After that a demand of 1.05 gives Default and 3 gives Demand; an absent
// demand arrives as 0, a full 1 away from one, so it gives Demand too.
ETackedQuestConditionDrawerType DrawerType(EQuestType questType, const QuestEntity& condition, double demand) {
    if (questType == EQuestType::Blueprint) return ETackedQuestConditionDrawerType::Resource;
    if (condition.hasTimestamp()) return ETackedQuestConditionDrawerType::Deadline;
    if (std::abs(demand - 1.0) < TrackedQuestFactory::SingleDemandTolerance)
        return ETackedQuestConditionDrawerType::Default;
    return ETackedQuestConditionDrawerType::Demand;
}

TrackedQuestCondition BuildCondition(EQuestType questType, const QuestEntity& condition) {
    const double demand = condition.hasDemand() ? condition.demand().Value : 0.0;
    const double value = condition.hasValue() ? condition.value().Value : 0.0;
    const double start = condition.hasStartValue() ? condition.startValue().Value : 0.0;
    TrackedQuestCondition made;
    made.Type = DrawerType(questType, condition, demand);
    made.Key = condition.hasKey() ? condition.key().Value : std::string();
    made.Localization = condition.hasLocalization() ? condition.localization().Key : made.Key;
    // Progress counts from the start value and stops at the demand: value 12, start 5, demand 10
    // shows 7, while value 30 shows 10 rather than 25.
    made.Current = Truncated(std::min(value - start, demand));
    made.Demand = Truncated(demand);
    made.Complete = condition.isComplete();
    // -1 stands for a condition without a timestamp.
    made.Timestamp = condition.hasTimestamp() ? condition.timestamp().Value : -1.0;
    return made;
}

} // namespace

TrackedQuestFactory::TrackedQuestFactory(Ecs::Quests::QuestContextProvider& quests) : _quests(quests.Context()) {}

TrackedQuest TrackedQuestFactory::Create(QuestEntity& quest) const {
    const EQuestType questType = quest.questType().Type;
    TrackedQuest tracked;
    // Throws for an unknown kind before the conditions are read.
    tracked.Type = ToTrackedQuestType(questType);
    tracked.Id = quest.questId().Value;
    const std::string& id = quest.questId().Value.Value();
    tracked.Key = quest.hasKey() ? quest.key().Value : id;
    tracked.Localization = quest.hasLocalization() ? quest.localization().Key : id;
    // A quest that is ready to be handed in is shown as complete already.
    tracked.IsComplete = quest.isComplete() || quest.isReadyToComplete();
    tracked.Icon = quest.hasImage() ? quest.image().Value : std::string();
    tracked.QuestGiver = quest.hasQuestClaimer() ? quest.questClaimer().Value : std::string();
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, tracked.Id)) {
        if (condition->isHidden()) continue;
        tracked.Conditions.push_back(BuildCondition(questType, *condition));
    }
    return tracked;
}

} // namespace Ui::Hud::Tracking
