#pragma once

#include <cstdint>

namespace Ecs::Npc {

enum class ENpcState : std::int32_t {
    None = 0,
    Other = 1,
    QuestAvailable = 2,
    QuestInProgress = 3,
    QuestDone = 4,
    Talk = 5,
    Injured = 6,
    Follow = 7,
    Stay = 8,
};

} // namespace Ecs::Npc
