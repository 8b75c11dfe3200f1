/*
 * Walks a quest's required rows in order and compares the statistics total, or the level of the
 * player's character, with the row's Demand. A pointer to a failed row points into the caller's
 * vector, so use it only while that vector lives unchanged.
 */
#include "progression/quests/QuestRequiredConditionsChecker.h"

#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "progression/quests/Quest.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Quests {

std::pair<bool, const QuestCondition*>
QuestRequiredConditionsChecker::CheckRequiredConditions(const Quest& quest) const {
    return CheckRequiredConditions(quest.RequiredConditions);
}

std::pair<bool, const QuestCondition*>
QuestRequiredConditionsChecker::CheckRequiredConditions(const std::vector<QuestCondition>& rows) const {
    for (const QuestCondition& row : rows) {
        switch (row.Type) {
        case EQuestCondition::Statistics: {
            // The demand is inclusive: with Demand 5 a total of 5 passes and 4 fails.
            const bool passed = _statistics.GetEntry(row.Key).Total >= row.Demand;
            return {passed, passed ? nullptr : &row};
        }
        case EQuestCondition::PlayerStats: {
            // Without the player's character there is no level to meet the demand.
            const UmpireEntity* player = _umpire.playerEntity();
            // Each test guards the next dereference, so a missing character or Reference counts as
            // a failed row instead of crashing.
            const bool passed = player != nullptr && player->hasCharacter() && player->character().Reference &&
                                row.Demand <= player->character().Reference->Level;
            return {passed, passed ? nullptr : &row};
        }
        case EQuestCondition::Inventory:
            throw Platform::Exception("Need to add inventory to RequiredConditionsChecker!");
        default:
            break;
        }
    }
    // An empty list ends here too, so a quest without requirements passes.
    return {true, nullptr};
}

} // namespace Ecs::Quests
