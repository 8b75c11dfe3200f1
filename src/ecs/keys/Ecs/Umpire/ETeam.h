/*
 * Lists teams as distinct powers of two, so values can be joined in one mask: Player with Npc is
 * 6.
 */
#pragma once

#include <cstdint>

namespace Ecs::Umpire {

enum class ETeam : std::int32_t {
    // Has no bit, so a bitwise AND with it gives zero.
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

} // namespace Ecs::Umpire
