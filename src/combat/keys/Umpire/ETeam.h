/*
 * Defines teams as single bits, so that several fit into one 32-bit value, and names them through
 * a table of the single teams. A set is built by OR-ing the numbers, which takes casts or separate
 * operators, as a scoped enum has none of its own.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Umpire {

enum class ETeam : std::int32_t {
    // Has no bit set, so masking a value with Any gives 0 whatever the value is; test for it by
    // equality.
    Any = 0,
    Neutral = 1,
    Player = 2,
    Npc = 4,
    Survivors = 8,
    Military = 16,
    Mutants = 32,
    Unselectable = 64,
    Alpha = 128,
    Bravo = 256,
    Charlie = 512,
    Delta = 1024,
    Echo = 2048,
    ArenaParticipants = 4096,
    EnemyTutorial = 8192,
    Animals = 16384,
    Pet = 32768,
    LocationNpc = 65536,
    NpcUnattackable = 131072,
};

// Holds a row for single bits and 0 but none for sums: Player with Npc is 2 + 4 = 6, which matches
// no row and so comes out as "6". A new team needs the next unused bit, 262144, and a row here.
inline constexpr Ecs::Keys::EnumMember TeamMembers[] = {{0, "Any"},
                                                        {1, "Neutral"},
                                                        {2, "Player"},
                                                        {4, "Npc"},
                                                        {8, "Survivors"},
                                                        {16, "Military"},
                                                        {32, "Mutants"},
                                                        {64, "Unselectable"},
                                                        {128, "Alpha"},
                                                        {256, "Bravo"},
                                                        {512, "Charlie"},
                                                        {1024, "Delta"},
                                                        {2048, "Echo"},
                                                        {4096, "ArenaParticipants"},
                                                        {8192, "EnemyTutorial"},
                                                        {16384, "Animals"},
                                                        {32768, "Pet"},
                                                        {65536, "LocationNpc"},
                                                        {131072, "NpcUnattackable"}};

// A team's name; a combination of teams prints as its number.
inline std::string ToString(ETeam value) { return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), TeamMembers); }

} // namespace Ecs::Umpire
