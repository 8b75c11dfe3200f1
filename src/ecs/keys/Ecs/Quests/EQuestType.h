/*
 * Pins each quest kind to an explicit number, independent of declaration order.
 */
#pragma once

#include <cstdint>

namespace Ecs::Quests {

enum class EQuestType : std::int32_t {
    Regular = 0,
    Daily = 1,
    Npc = 2,
    Blueprint = 3,
    Radio = 4,
    Incident = 5,
};

} // namespace Ecs::Quests
