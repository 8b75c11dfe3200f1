/*
 * Defines the kinds of quest condition and turns each into text through a table that pairs its
 * number with its name. The enumeration and the table must be changed together, because ToString
 * looks only at the table for names.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Quests {

// What a quest condition watches.
enum class EQuestCondition : std::int32_t {
    Statistics = 0,
    Interaction = 1,
    Structure = 2,
    Inventory = 3,
    Floor = 4,
    Room = 5,
    ConsumeFromInventory = 6,
    DonateResources = 7,
    PlayerStats = 8,
    ConsumeFromInventoryOnly = 9,
};

// The kinds by name, as the quest table writes them.
inline constexpr Ecs::Keys::EnumMember EQuestConditionMembers[] = {{0, "Statistics"},
                                                                   {1, "Interaction"},
                                                                   {2, "Structure"},
                                                                   {3, "Inventory"},
                                                                   {4, "Floor"},
                                                                   {5, "Room"},
                                                                   {6, "ConsumeFromInventory"},
                                                                   {7, "DonateResources"},
                                                                   {8, "PlayerStats"},
                                                                   {9, "ConsumeFromInventoryOnly"}};

// The table's numbers are written by hand and not derived from the enumerators. Room, for example,
// is cast to 5, and the row with 5 holds its text.
inline std::string ToString(EQuestCondition value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EQuestConditionMembers);
}

} // namespace Ecs::Quests
