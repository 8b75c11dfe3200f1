/*
 * Defines the kinds of quest and gives their names as text. ToString passes the number, such as 5
 * for Incident, to EnumText with the table, so a new kind needs a row there too.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Quests {

enum class EQuestType : std::int32_t {
    Regular = 0,
    Daily = 1,
    Npc = 2,
    Blueprint = 3,
    Radio = 4,
    Incident = 5,
};

// The kinds by name, as the quest table writes them.
inline constexpr Ecs::Keys::EnumMember EQuestTypeMembers[] = {{0, "Regular"},   {1, "Daily"}, {2, "Npc"},
                                                              {3, "Blueprint"}, {4, "Radio"}, {5, "Incident"}};

inline std::string ToString(EQuestType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EQuestTypeMembers);
}

} // namespace Ecs::Quests
