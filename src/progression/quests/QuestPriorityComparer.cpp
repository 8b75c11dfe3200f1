#include "progression/quests/QuestPriorityComparer.h"

#include "ecs/Quest/QuestEntity.h"

#include <array>

namespace Ecs::Quests {

std::int32_t QuestPriorityComparer::Rank(EQuestType type) {
    static constexpr std::array<EQuestType, 6> Order = {EQuestType::Npc,   EQuestType::Incident, EQuestType::Regular,
                                                        EQuestType::Daily, EQuestType::Radio,    EQuestType::Blueprint};
    for (std::size_t i = 0; i < Order.size(); ++i)
        if (Order[i] == type) return static_cast<std::int32_t>(i);
    // A kind outside the table ranks before all, as a search that finds nothing would say.
    return -1;
}

std::int32_t QuestPriorityComparer::Compare(const QuestEntity& a, const QuestEntity& b) const {
    const std::int32_t rankA = Rank(a.questType().Type);
    const std::int32_t rankB = Rank(b.questType().Type);
    return rankA < rankB ? -1 : rankA > rankB ? 1 : 0;
}

} // namespace Ecs::Quests
