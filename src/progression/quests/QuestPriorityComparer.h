#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "progression/quests/keys/EQuestType.h"

#include <cstdint>

namespace Ecs::Quests {

// Which kind of quest guidance points at first: Npc, Incident, Regular, Daily, Radio, Blueprint.
class QuestPriorityComparer {
public:
    // Below 0 when a comes first, 0 for kinds of equal rank.
    std::int32_t Compare(const QuestEntity& a, const QuestEntity& b) const;
    static std::int32_t Rank(EQuestType type);

    // For sorts: a before b.
    bool operator()(const QuestEntity* a, const QuestEntity* b) const { return Compare(*a, *b) < 0; }
};

} // namespace Ecs::Quests
