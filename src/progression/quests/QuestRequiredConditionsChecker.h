#pragma once

#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <utility>
#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Quests {

struct Quest;
struct QuestCondition;

// What QuestRequiredConditionsChecker keeps.
struct QuestRequiredConditionsCheckerNeeds {
    const Zelk::Statistics::IStatistics& _statistics;
    UmpireContext& _umpire;
};

// Whether a quest row's requirements hold: the first statistics or player-level row decides; other
// kinds are passed over. The row that failed comes back with false, null with true.
class QuestRequiredConditionsChecker : private Platform::Di::Keeps<QuestRequiredConditionsCheckerNeeds> {
public:
    using Keeps::Keeps;

    std::pair<bool, const QuestCondition*> CheckRequiredConditions(const Quest& quest) const;
    // Throws "Need to add inventory to RequiredConditionsChecker!" for an inventory row it reaches.
    std::pair<bool, const QuestCondition*> CheckRequiredConditions(const std::vector<QuestCondition>& rows) const;
};

} // namespace Ecs::Quests
